/*
 * Ties the shared record-based plate assay to one device's data record and protocol. Storage,
 * moving and summaries are handed on to that base together with this assay type; what is set here
 * is the heatmap gradient of a new assay and the fluorescence labelling of its kinetic plot.
 */
#include "data/assay/miravex/miravex_assay.h"

#include "data/assay/record_plate_assay_impl.h"
#include "data/assay/miravex/miravex_assay_type.h"

// Instantiates the base's members in this source, where the implementation header is included.
template class data::assay::RecordPlateAssay<data::assay::miravex::MiravexAssay,
                                             data::assay::miravex::v4::MiravexAssayData,
                                             data::protocol::miravex::MiravexProtocol>;

namespace data::assay::miravex {

MiravexAssay::MiravexAssay(Data&& data) : MiravexRecordAssay(miravex_assay_type, std::move(data))
{
}

MiravexAssay::MiravexAssay(protocol::miravex::MiravexProtocol const& protocol)
    : MiravexRecordAssay(miravex_assay_type, protocol, 4, "Miravex")
{
    // Set only when building from a protocol; the constructor that takes a stored record leaves
    // the gradient alone.
    set_heatmap_gradient_type(std::string_view("Radon"));
}

MiravexAssay::MiravexAssay(MiravexAssay&& other) : MiravexRecordAssay(std::move(other))
{
}

MiravexAssay& MiravexAssay::operator=(MiravexAssay&& other)
{
    assign(std::move(other));
    return *this;
}

MiravexAssay::~MiravexAssay() = default;

void MiravexAssay::keep_summary(Data& record)
{
    // The qualified name is needed, as this class's function of the same name hides the base's
    // two-argument one.
    MiravexRecordAssay::keep_summary(record, miravex_assay_type);
}

std::optional<std::string> MiravexAssay::summary_text(std::string const& stored)
{
    return MiravexRecordAssay::summary_text(stored, miravex_assay_type);
}

QString MiravexAssay::kinetic_plot_y_title() const
{
    return fluorescence_axis_title();
}

QString MiravexAssay::kinetic_plot_y_unit() const
{
    return QStringLiteral("RFU");
}

bool MiravexAssay::reads_fluorescence() const
{
    return true;
}

} // namespace data::assay::miravex
