#pragma once

// The readers that can run the protocol being edited. An identity proxy over a typed reader list
// (a TypedDeviceModel somewhere below it) that adds "compatible", answered by the predicate of the
// current protocol, and "busy", answered by the readout jobs, and names the first compatible row,
// which the run button preselects. That row is recomputed one event-loop turn after whatever may
// move it (rows, a reader's state, a new predicate), so it may lag the rows by one turn. GUI
// thread only.

#include "device/typed_device_model.h"

#include <QIdentityProxyModel>

#include <functional>

namespace device {

class CompatibleDeviceModel : public QIdentityProxyModel {
    Q_OBJECT
    Q_PROPERTY(int firstCompatibleRowIndex READ first_compatible_row_index NOTIFY first_compatible_row_index_changed)
    Q_PROPERTY(QString blockerTrId READ blocker_tr_id NOTIFY blocker_tr_id_changed)

public:
    enum Role {
        CompatibleRole = Qt::UserRole + 101, // 357 "compatible": bool
        BusyRole,                            // 358 "busy": bool
    };
    Q_ENUM(Role)

    using Compatibility = std::function<bool(osr::devices::Device const*, TypedDeviceModel::DeviceType)>;
    // Whether a readout runs on the reader; the readout job manager answers it.
    using Busy = std::function<bool(osr::devices::Device const&)>;

    // Without a busy function no reader is busy.
    CompatibleDeviceModel(QAbstractItemModel* source, Busy busy, QObject* parent = nullptr);
    ~CompatibleDeviceModel() override;

    // An empty predicate makes every reader incompatible. `blocker_tr_id` names why no reader can
    // run the protocol, whatever is connected (a translation id); empty when the readers decide.
    void set_compatibility_function(Compatibility&& predicate, QString blocker_tr_id = {});
    [[nodiscard]] int first_compatible_row_index() const;
    [[nodiscard]] QString blocker_tr_id() const;

    [[nodiscard]] QVariant data(QModelIndex const& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

public Q_SLOTS:
    // A reader got or lost its readout job: every row's "busy" is read again.
    void on_busy_changed();

Q_SIGNALS:
    void first_compatible_row_index_changed(int idx);
    void blocker_tr_id_changed();

private:
    void post_first_compatible_row_update();
    void update_first_compatible_row();

    Busy busy_;
    Compatibility compatible_;
    QString blocker_tr_id_;
    int first_compatible_row_ = -1;
};

} // namespace device
