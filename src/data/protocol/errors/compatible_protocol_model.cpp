/*
 * Presents one source list of protocols, chosen by the reader's device model, and answers its
 * error role with a verdict computed on each read. Setting a reader swaps the signal connections,
 * picks the list through the protocol kind and the registry, and then announces the error role as
 * changed. Later changes of the reader's features or measurement descriptors repeat only that
 * announcement; the list itself is chosen again only when a reader is set. No verdict is stored,
 * so a view sees a new one only after such an announcement makes it read the role again.
 */
#include "data/protocol/errors/compatible_protocol_model.h"

#include "data/protocol/errors/protocol_error_detection.h"
#include "data/protocol/protocol_list_actions.h"
#include "data/protocol/protocol_list_model.h"
#include "data/protocol/protocol_kinds.h"
#include "device/typed_device_model.h"
#include "log/log_categories.h"

#include "devices/device.h"
#include "foundation/data/registry/data_manager_registry.h"
#include "foundation/logging/logger.h"

namespace data::protocol::errors {

namespace {

using osr::devices::Device;

} // namespace

CompatibleProtocolModel::CompatibleProtocolModel(std::shared_ptr<osr::foundation::data::DataManagerRegistry> protocols,
                                                 QObject* parent)
    : QIdentityProxyModel(parent)
    , protocols_(std::move(protocols))
{
}

CompatibleProtocolModel::~CompatibleProtocolModel() = default;

void CompatibleProtocolModel::set_device(std::shared_ptr<Device> device)
{
    // Drops both connections made by follow() while the old reader is still held. Setting the same
    // reader twice therefore does not connect it twice.
    if (device_)
        disconnect(device_.get(), nullptr, this, nullptr);
    device_ = std::move(device);
    if (device_) {
        follow(*device_);
        // A null list is passed on as well: the proxy then has no source and shows no rows,
        // instead of keeping the previous reader's protocols.
        setSourceModel(protocol_list_of(*device_));
    }
    // Needed above all for a null reader, where no source model is set and so no reset tells the
    // views that the verdicts changed.
    check_compatibility();
}

void CompatibleProtocolModel::check_compatibility()
{
    // With no rows, rowCount() - 1 would be -1 and the range would consist of invalid indexes.
    if (rowCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, 0), {ProtocolListModel::ErrorRole});
}

QVariant CompatibleProtocolModel::data(QModelIndex const& index, int role) const
{
    auto const source_index = mapToSource(index);
    auto const* protocol = source_index.model() == nullptr
                               ? nullptr
                               : qobject_cast<BaseProtocol*>(
                                     qvariant_cast<QObject*>(source_index.data(ProtocolListModel::ProtocolRole)));
    if (protocol == nullptr) {
        app_log()->warn("Backing protocol model returned a nullptr");
        return {};
    }
    if (role != ProtocolListModel::ErrorRole)
        return source_index.data(role);
    // The protocol's own findings come first, and the device checks run only when there are none.
    // The device checks receive a null pointer while no reader is set.
    return !detect_protocol_errors(*protocol).empty() || !detect_protocol_device_errors(*protocol, device_).empty();
}

// The measurement descriptors of the reader are what a protocol is judged against.
void CompatibleProtocolModel::follow(Device& device)
{
    connect(&device, &Device::featuresChanged, this, &CompatibleProtocolModel::check_compatibility);
    connect(&device, &Device::descriptorChanged, this, [this](Device::DeviceFeature feature) {
        // Other descriptors are ignored, as each announcement makes the views run the checks again
        // for the rows they show.
        if (feature == Device::DF_AbsorbanceMeasurement || feature == Device::DF_FluorescenceMeasurement)
            check_compatibility();
    });
}

// A reader of no known model is never read as one: it lists nothing.
QAbstractItemModel* CompatibleProtocolModel::protocol_list_of(Device const& device) const
{
    auto const type = device::TypedDeviceModel::device_type(device);
    if (!type) {
        app_log()->warn("The reader {} is of no known device model and runs no protocol",
                                device.serial().toStdString());
        return nullptr;
    }
    auto const* kind = protocol_kind_for(*type);
    // Null both for a device model without a protocol kind and for a kind whose list yields no
    // model from this registry; the two cases share the warning below.
    auto* const list = kind == nullptr ? nullptr : kind->list->list_model(*protocols_);
    if (list == nullptr)
        app_log()->warn("No protocols are registered for the reader's device model {}", static_cast<int>(*type));
    return list;
}

} // namespace data::protocol::errors
