/*
 * Decides which rows the controller's lists show and which readers suit a protocol. The searches
 * and the fitting filter read the document behind a row through its model role, while the reader
 * filters compare the row's device type with a set taken from the protocol kinds' ReaderModel
 * capability. The filter makers return callables that carry their own data, so nothing is shared
 * between them. A protocol without that capability yields an empty set and a predicate that
 * refuses each reader.
 */
#include "controllers/protocol/protocol_filters.h"

#include "data/assay/base_assay.h"
#include "data/protocol/base_protocol.h"
#include "data/protocol/protocol_list_model.h"
#include "data/protocol/protocol_kinds.h"

#include "devices/device.h"

#include <QModelIndex>

#include <algorithm>

namespace controllers::protocol {

namespace detail {

namespace {

using data::protocol::BaseProtocol;
using DeviceType = device::TypedDeviceModel::DeviceType;
using osr::devices::Device;

// Assay rows are read with these same role numbers, so the assay list has to answer them as the
// protocol list does.
constexpr int document_role = data::protocol::ProtocolListModel::ProtocolRole;
constexpr int name_role = data::protocol::ProtocolListModel::NameRole;

// Null when the row holds no object or one of another class, which lets callers use a single null
// test for both.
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

} // namespace

bool protocol_filter_function(QString const& text, QModelIndex const& index)
{
    auto const* protocol = document_at<BaseProtocol>(index);
    if (protocol == nullptr)
        return false;
    // An empty text is contained in every string, so a cleared search shows each row that has a
    // protocol.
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
    // The shared pointer is captured by value and keeps the protocol alive as long as the filter;
    // its values are read anew for each row tested.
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

utility::SortFilterProxyModel::FilterFunction without_protocol_device_filter()
{
    std::set<DeviceType> types;
    for (auto const* kind : data::protocol::protocol_kinds())
        if (auto const* model = kind->capabilities.find<data::protocol::ReaderModel>(); model != nullptr && model->lists_readers_without_protocol)
            types.insert(model->device_types.begin(), model->device_types.end());
    return device_type_filter(std::move(types));
}

utility::SortFilterProxyModel::FilterFunction device_class_filter(BaseProtocol const* protocol)
{
    auto const* model = data::protocol::capability_of<data::protocol::ReaderModel>(protocol);
    auto types = model == nullptr ? std::set<DeviceType>{} : model->device_types;
    // Only the copied set goes into the filter, so the filter may outlive the protocol.
    return device_type_filter(std::move(types));
}

utility::SortFilterProxyModel::FilterFunction device_type_filter(std::set<DeviceType> types)
{
    return [types = std::move(types)](QModelIndex const& index) {
        auto const type = index.data(device::TypedDeviceModel::TypeRole);
        // An invalid variant would convert to a default DeviceType, value 0, and could match by
        // accident; hence the validity test first.
        return type.isValid() && types.contains(type.value<DeviceType>());
    };
}

device::CompatibleDeviceModel::Compatibility compatibility_function(BaseProtocol const* protocol)
{
    if (auto const* model = data::protocol::capability_of<data::protocol::ReaderModel>(protocol))
        return model->compatibility(*protocol);
    return [](Device const*, DeviceType) { return false; };
}

QString run_blocker(BaseProtocol const* protocol)
{
    if (auto const* kind = data::protocol::protocol_kind(protocol))
        if (auto const* blocker = kind->run_blocker(*protocol))
            return QString::fromLatin1(blocker);
    return {};
}

} // namespace detail

} // namespace controllers::protocol
