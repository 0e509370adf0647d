/*
 * Gives the record-based plate assay its Zorvane type text, creator and plot labels, and holds the
 * one instantiation of that base.
 */
#include "data/assay/zorvane/zorvane_assay.h"

#include "data/assay/record_plate_assay_impl.h"
#include "data/assay/zorvane/zorvane_assay_type.h"

// The header declares this instantiation extern, so other units link against it; the
// implementation header above is included for it.
template class data::assay::RecordPlateAssay<data::assay::zorvane::ZorvaneAssay,
                                             data::assay::zorvane::v5::ZorvaneAssayData,
                                             data::protocol::zorvane::ZorvaneProtocol>;

namespace data::assay::zorvane {

ZorvaneAssay::ZorvaneAssay(Data&& data) : ZorvaneRecordAssay(zorvane_assay_type, std::move(data))
{
}

ZorvaneAssay::ZorvaneAssay(protocol::zorvane::ZorvaneProtocol const& protocol)
    : ZorvaneRecordAssay(zorvane_assay_type, protocol, 1, "Early Access Zorvane")
{
}

ZorvaneAssay::ZorvaneAssay(ZorvaneAssay&& other) : ZorvaneRecordAssay(std::move(other))
{
}

ZorvaneAssay& ZorvaneAssay::operator=(ZorvaneAssay&& other)
{
    // Hands over to the base's assign() rather than replacing the whole object.
    assign(std::move(other));
    return *this;
}

ZorvaneAssay::~ZorvaneAssay() = default;

QString ZorvaneAssay::kinetic_plot_y_title() const
{
    return absorbance_axis_title();
}

QString ZorvaneAssay::kinetic_plot_y_unit() const
{
    return QStringLiteral("OD");
}

} // namespace data::assay::zorvane
