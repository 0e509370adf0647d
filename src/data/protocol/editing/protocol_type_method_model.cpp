/*
 * Filters a ProtocolTypeModel down to the first row of each measurement type, by comparing a row
 * with those before it.
 */
#include "data/protocol/editing/protocol_type_method_model.h"

#include "data/protocol/editing/protocol_type_model.h"

namespace data::protocol::editing {

ProtocolTypeMethodModel::ProtocolTypeMethodModel(QObject* parent) : QSortFilterProxyModel(parent) {}

bool ProtocolTypeMethodModel::filterAcceptsRow(int row, QModelIndex const& parent) const
{
    auto const* source = qobject_cast<ProtocolTypeModel const*>(sourceModel());
    if (parent.isValid() || source == nullptr)
        return false;
    auto const method_of = [source](int at) {
        return source->data(source->index(at), ProtocolTypeModel::MeasurementTypeRole).toString();
    };
    auto const method = method_of(row);
    // For the types A, B, A the third row meets A at row 0 and is dropped, which leaves A, B.
    for (int earlier = 0; earlier < row; ++earlier)
        if (method_of(earlier) == method)
            return false;
    return true;
}

} // namespace data::protocol::editing
