#pragma once

// The measurement types of a ProtocolTypeModel, each once, at the place of its first row: the
// first choice bar of the protocol type selector.

#include <QSortFilterProxyModel>

namespace data::protocol::editing {

class ProtocolTypeMethodModel : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit ProtocolTypeMethodModel(QObject* parent = nullptr);

protected:
    [[nodiscard]] bool filterAcceptsRow(int row, QModelIndex const& parent) const override;
};

} // namespace data::protocol::editing
