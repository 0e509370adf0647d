#include "data/protocol/protocol_list_model.h"

#include "data/protocol/base_protocol.h"
#include "utility/language_change.h"

namespace data::protocol {

namespace {

ProtocolListModel::ErrorCheck error_check = nullptr;

} // namespace

void ProtocolListModel::set_error_check(ErrorCheck check)
{
    error_check = check;
}

ProtocolListModel::ProtocolListModel()
{
    utility::on_language_change(this, [this] {
        if (auto const count = rowCount(); count > 0)
            Q_EMIT dataChanged(index(0), index(count - 1), {NameRole});
    });
}

ProtocolListModel::~ProtocolListModel() = default;

QHash<int, QByteArray> ProtocolListModel::roleNames() const
{
    return {{IdRole, "id"},       {ProtocolRole, "protocol"}, {LastModifiedRole, "last_modified"},
            {NameRole, "name"},   {StarredRole, "starred"},   {ErrorRole, "error"},
            {TypeRole, "type"}};
}

QVariant ProtocolListModel::data(QModelIndex const& index, int role) const
{
    if (!index.isValid() || !hasIndex(index.row(), index.column(), index.parent()))
        return {};
    auto const& protocol = protocol_at(index.row());
    switch (role) {
    case IdRole:
        return protocol.q_id();
    case ProtocolRole:
        return protocol_value(index.row());
    case LastModifiedRole:
        return protocol.q_last_modified();
    case NameRole: {
        auto name = protocol.q_name();
        return name.isEmpty() ? qtTrId("untitled-protocol-name") : name;
    }
    case StarredRole:
        return protocol.starred();
    case ErrorRole:
        // A new protocol is not judged yet: its settings are still being made.
        return !protocol.q_is_new() && error_check != nullptr && error_check(protocol);
    case TypeRole:
        return QVariant::fromValue(protocol.type());
    default:
        return {};
    }
}

void ProtocolListModel::watch(BaseProtocol* protocol)
{
    // Two connections a row, for lists of thousands: a changed name or a touched last-modified
    // time always comes with a storable change, and every storable change may add or clear a
    // finding of the error check. Only is-new changes without being stored.
    auto const id = protocol->id();
    auto const refresh = [this, id](QList<int> const& roles) {
        if (auto const row = protocol_row(id); row >= 0)
            Q_EMIT dataChanged(index(row), index(row), roles);
    };
    connect(protocol, &BaseProtocol::storable_data_changed, this, [this, id, refresh] {
        if (auto const row = protocol_row(id); row >= 0)
            Q_EMIT storable_data_changed(row);
        refresh({NameRole, LastModifiedRole, ErrorRole});
    });
    connect(protocol, &BaseProtocol::is_new_changed, this, [refresh] { refresh({ErrorRole}); });
}

void ProtocolListModel::unwatch(BaseProtocol* protocol)
{
    disconnect(protocol, nullptr, this, nullptr);
}

} // namespace data::protocol
