/*
 * Narrows a ProtocolTypeModel to the rows whose measurement type equals the chosen method, and
 * reports how many remain. Changes of the source and of the method both end in count_changed.
 */
#include "data/protocol/editing/protocol_type_container_model.h"

#include "data/protocol/editing/protocol_type_model.h"

namespace data::protocol::editing {

ProtocolTypeContainerModel::ProtocolTypeContainerModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    auto const changed = [this] {
        if (!refiltering_)
            Q_EMIT count_changed();
    };
    connect(this, &QAbstractItemModel::rowsInserted, this, changed);
    connect(this, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(this, &QAbstractItemModel::modelReset, this, changed);
}

void ProtocolTypeContainerModel::set_method(QString const& method)
{
    if (method == method_)
        return;
    method_ = method;
    // One notification for the new method, not one per row range the filter adds or drops.
    refiltering_ = true;
    // Emits the row signals before it returns, so the flag has to be set around this call.
    invalidateFilter();
    refiltering_ = false;
    Q_EMIT count_changed();
}

int ProtocolTypeContainerModel::count() const
{
    return rowCount();
}

bool ProtocolTypeContainerModel::filterAcceptsRow(int row, QModelIndex const& parent) const
{
    if (parent.isValid() || method_.isEmpty())
        return false;
    // Null without a source or with one of another type; no row is shown then.
    auto const* source = qobject_cast<ProtocolTypeModel const*>(sourceModel());
    if (source == nullptr)
        return false;
    // Compares the displayed text exactly, so the method must be a text taken from the source.
    return source->data(source->index(row), ProtocolTypeModel::MeasurementTypeRole).toString() == method_;
}

} // namespace data::protocol::editing
