#pragma once

// The rows of a ProtocolTypeModel of one measurement type: the second choice bar of the protocol
// type selector, which picks the single container at once when `count` is 1. No row while the
// method is empty.

#include <QSortFilterProxyModel>
#include <QString>

namespace data::protocol::editing {

class ProtocolTypeContainerModel : public QSortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(QString method MEMBER method_ WRITE set_method)
    Q_PROPERTY(int count READ count NOTIFY count_changed)

public:
    explicit ProtocolTypeContainerModel(QObject* parent = nullptr);

    void set_method(QString const& method);
    [[nodiscard]] int count() const;

Q_SIGNALS:
    void count_changed();

protected:
    [[nodiscard]] bool filterAcceptsRow(int row, QModelIndex const& parent) const override;

private:
    QString method_;
    bool refiltering_ = false;
};

} // namespace data::protocol::editing
