#include "data/protocol/protocol_list_model.h"

#include "data/protocol/base_protocol.h"
#include "utility/language_change.h"

#include <algorithm>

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
    // Every change that may change a row's error role says so: a protocol's own change (watch),
    // content replaced in place, rows that go (their addresses may come back with other protocols).
    connect(this, &QAbstractItemModel::dataChanged, this,
            [this](QModelIndex const& top_left, QModelIndex const& bottom_right, QList<int> const& roles) {
                forget_errors(top_left.row(), bottom_right.row(), roles);
            });
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](QModelIndex const&, int first, int last) { forget_errors(first, last); });
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, [this] { errors_.clear(); });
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
        return has_error(protocol);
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
    errors_.remove(protocol);
}

bool ProtocolListModel::has_error(BaseProtocol const& protocol) const
{
    // A new protocol is not judged yet: its settings are still being made.
    if (protocol.q_is_new() || error_check == nullptr)
        return false;
    auto found = errors_.constFind(&protocol);
    if (found == errors_.cend())
        found = errors_.insert(&protocol, error_check(protocol));
    return *found;
}

void ProtocolListModel::forget_errors(int first, int last, QList<int> const& roles)
{
    if (errors_.isEmpty() || (!roles.isEmpty() && !roles.contains(ErrorRole)))
        return;
    for (int row = std::max(first, 0); row <= last && row < rowCount(); ++row)
        errors_.remove(&protocol_at(row));
}

} // namespace data::protocol
