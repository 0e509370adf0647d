#pragma once

#include <QAbstractListModel>
#include <QStringList>

#include <vector>

namespace osr::foundation::device {

// The steps of a firmware update, one row each: a translation id as name, whether it is done,
// and its progress (maximum -1 while the amount of work cannot be told).
class FirmwareUpdateSteps : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { NameRole = Qt::UserRole + 1, DoneRole, CurrentProgressRole, MaxProgressRole };
    Q_ENUM(Role)

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(QModelIndex const& parent = {}) const override;
    [[nodiscard]] QVariant data(QModelIndex const& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // Starts over with these steps, none done, all indeterminate.
    void reset(QStringList const& names);
    void set_progress(int row, double current, double maximum);
    void set_done(int row);

private:
    struct Step {
        QString name;
        bool done = false;
        double current = 0.0;
        double maximum = -1.0;
    };
    std::vector<Step> steps_;
};

} // namespace osr::foundation::device
