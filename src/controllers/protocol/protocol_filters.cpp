#include "controllers/protocol/protocol_filters.h"

#include "data/assay/base_assay.h"
#include "data/protocol/base_protocol.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/protocol/protocol_list_model.h"
#include "data/protocol/undecided/undecided_protocol.h"
#include "data/protocol/zorvane/zorvane_protocol.h"

#include "devices/device.h"
#include "devices/fluorescence_measurement.h"

#include <QModelIndex>

#include <algorithm>

namespace detail {

namespace {

using data::protocol::BaseProtocol;
using DeviceType = device::TypedDeviceModel::DeviceType;
using osr::devices::Device;

constexpr int document_role = data::protocol::ProtocolListModel::ProtocolRole;
constexpr int name_role = data::protocol::ProtocolListModel::NameRole;

template<class Document>
Document* document_at(QModelIndex const& index)
{
    return qobject_cast<Document*>(qvariant_cast<QObject*>(index.data(document_role)));
}

// The protocol an assay row's result was measured with (the assay's own copy), or null.
BaseProtocol const* assay_protocol_at(QModelIndex const& index)
{
    auto const* assay = document_at<data::assay::BaseAssay>(index);
    return assay == nullptr ? nullptr : assay->protocol_base().get();
}

std::set<int> absorbance_wavelengths(Device const& device)
{
    auto const offered = device.descriptor(Device::DF_AbsorbanceMeasurement).value<QList<int>>();
    return {offered.begin(), offered.end()};
}

bool offers_all(std::set<int> const& offered, std::vector<int> const& needed)
{
    return std::ranges::all_of(needed, [&offered](int wavelength) { return offered.contains(wavelength); });
}

device::CompatibleDeviceModel::Compatibility pelquin_compatibility(data::protocol::pelquin::PelquinProtocol const& protocol)
{
    return [wavelength = protocol.wavelength()](Device const* reader, DeviceType type) {
        return type == DeviceType::Pelquin && absorbance_wavelengths(*reader).contains(wavelength);
    };
}

device::CompatibleDeviceModel::Compatibility zorvane_compatibility(data::protocol::zorvane::ZorvaneProtocol const& protocol)
{
    return [wavelengths = protocol.wavelengths(), reference = protocol.reference_wavelength()](Device const* reader,
                                                                                               DeviceType type) {
        if (type != DeviceType::Zorvane && type != DeviceType::ZorvaneAuto)
            return false;
        auto const offered = absorbance_wavelengths(*reader);
        return offers_all(offered, wavelengths) && (reference < 0 || offered.contains(reference));
    };
}

device::CompatibleDeviceModel::Compatibility miravex_compatibility(data::protocol::miravex::MiravexProtocol const& protocol)
{
    return [filter_sets = protocol.filter_sets()](Device const* reader, DeviceType type) {
        if (filter_sets.empty() || type != DeviceType::Miravex || !reader->hasFeature(Device::DF_FluorescenceMeasurement))
            return false;
        auto const offered = reader->descriptor(Device::DF_FluorescenceMeasurement)
                                 .value<osr::devices::FluorescenceMeasurement_descriptor>()
                                 .filterSets();
        return std::ranges::all_of(filter_sets, [&offered](auto const& needed) {
            return std::ranges::any_of(offered, [&needed](auto const& filter_set) { return needed == filter_set; });
        });
    };
}

} // namespace

bool protocol_filter_function(QString const& text, QModelIndex const& index)
{
    auto const* protocol = document_at<BaseProtocol>(index);
    if (protocol == nullptr)
        return false;
    auto const found = [&text](QString const& searched) { return searched.contains(text, Qt::CaseInsensitive); };
    return found(index.data(name_role).toString()) || found(protocol->q_description()) || found(protocol->q_supplier())
           || found(protocol->q_manual_link().toString());
}

bool assay_filter_function(QString const& text, QModelIndex const& index)
{
    return document_at<QObject>(index) != nullptr && index.data(name_role).toString().contains(text, Qt::CaseInsensitive);
}

utility::SortFilterProxyModel::FilterFunction similar_fitting_filter(std::shared_ptr<BaseProtocol> const& protocol)
{
    return [protocol](QModelIndex const& index) {
        using data::protocol::Analysis;
        using data::protocol::Evaluation;
        if (!protocol || protocol->evaluation() != Evaluation::Quantitative
            || protocol->analysis() != Analysis::Regression)
            return false;
        auto const* measured = assay_protocol_at(index);
        return measured != nullptr && measured->evaluation() == protocol->evaluation()
               && measured->analysis() == protocol->analysis()
               && measured->fitting_algorithm() == protocol->fitting_algorithm();
    };
}

utility::SortFilterProxyModel::FilterFunction device_class_filter(BaseProtocol const* protocol)
{
    std::set<DeviceType> types;
    if (qobject_cast<data::protocol::pelquin::PelquinProtocol const*>(protocol) != nullptr)
        types = {DeviceType::Pelquin};
    else if (qobject_cast<data::protocol::zorvane::ZorvaneProtocol const*>(protocol) != nullptr)
        types = {DeviceType::Zorvane, DeviceType::ZorvaneAuto};
    else if (qobject_cast<data::protocol::miravex::MiravexProtocol const*>(protocol) != nullptr)
        types = {DeviceType::Miravex};
    return device_type_filter(std::move(types));
}

utility::SortFilterProxyModel::FilterFunction device_type_filter(std::set<DeviceType> types)
{
    return [types = std::move(types)](QModelIndex const& index) {
        auto const type = index.data(device::TypedDeviceModel::TypeRole);
        return type.isValid() && types.contains(type.value<DeviceType>());
    };
}

device::CompatibleDeviceModel::Compatibility compatibility_function(BaseProtocol const* protocol)
{
    if (auto const* pelquin = qobject_cast<data::protocol::pelquin::PelquinProtocol const*>(protocol))
        return pelquin_compatibility(*pelquin);
    if (auto const* zorvane = qobject_cast<data::protocol::zorvane::ZorvaneProtocol const*>(protocol))
        return zorvane_compatibility(*zorvane);
    if (auto const* miravex = qobject_cast<data::protocol::miravex::MiravexProtocol const*>(protocol))
        return miravex_compatibility(*miravex);
    return [](Device const*, DeviceType) { return false; };
}

QString run_blocker(BaseProtocol const* protocol)
{
    if (qobject_cast<data::protocol::undecided::UndecidedProtocol const*>(protocol) != nullptr)
        //% "Choose the measurement type first"
        return QString::fromLatin1(QT_TRID_NOOP("run-blocked-no-measurement-type"));
    auto const* pelquin = qobject_cast<data::protocol::pelquin::PelquinProtocol const*>(protocol);
    auto const* zorvane = qobject_cast<data::protocol::zorvane::ZorvaneProtocol const*>(protocol);
    if ((pelquin != nullptr && pelquin->wavelength() < 1) || (zorvane != nullptr && zorvane->wavelengths().empty()))
        return QString::fromLatin1(QT_TRID_NOOP("protocol-error-no-wavelength"));
    auto const* miravex = qobject_cast<data::protocol::miravex::MiravexProtocol const*>(protocol);
    if (miravex != nullptr && miravex->filter_sets().empty())
        return QString::fromLatin1(QT_TRID_NOOP("no-filter-set-selected"));
    return {};
}

} // namespace detail
