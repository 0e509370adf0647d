#pragma once

// The list of a protocol's workflow steps (readout, timer and custom steps) for the setup page,
// which edits names, texts, wait times and pictures and adds and deletes custom steps, and for
// the readout page, which only shows them. The model keeps no copy of the steps: it reads the
// protocol on every call, writes every change through the protocol and follows the protocol's
// signals. Only the decoded pictures are cached.
//
// GUI thread only: the picture cache changes under const calls.

#include "foundation/data/module/v1/workflow_steps.h"

#include <QAbstractListModel>
#include <QImage>
#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace data::protocol {
class BaseProtocol;
}

namespace data::protocol::editing {

namespace detail {
class StepsModelPrivate;
}

class StepsModel : public QAbstractListModel {
    Q_OBJECT
    // No step can be added: the protocol holds as many steps, or custom steps, as a protocol may.
    Q_PROPERTY(bool full READ full NOTIFY full_changed FINAL)
    Q_PROPERTY(int max_custom_steps READ max_custom_steps CONSTANT FINAL)

public:
    using Step = osr::foundation::data::module::v1::WorkflowSteps::Step;

    // The order of the stored step's alternatives.
    enum StepType { ReadoutStep = 0, TimerStep = 1, CustomStep = 2 };
    Q_ENUM(StepType)

    // The roles start at 0, so role 0 (Qt's display role) is the step type, not the name.
    enum DataRoles {
        Type = 0,
        Name,
        Description,
        WaitTimeInSec,
        WaitTimeEnabled,
        WaitTimeUnit,
        Image,
        ImageEnabled,
        Removable,
    };
    Q_ENUM(DataRoles)

    // Read-only: shows the steps, changes nothing.
    explicit StepsModel(std::shared_ptr<BaseProtocol const> protocol);
    // Editable.
    explicit StepsModel(std::shared_ptr<BaseProtocol> protocol);
    ~StepsModel() override;

    // Edits another protocol (or none) from now on; nothing happens for the protocol already edited.
    void set_protocol(std::shared_ptr<BaseProtocol> protocol);

    // The custom step's picture, decoded once per row until the step changes; a null image for
    // other steps and rows outside the list.
    [[nodiscard]] QImage decoded_image(int row) const;

    [[nodiscard]] bool full() const;
    [[nodiscard]] static int max_custom_steps();

    [[nodiscard]] int rowCount(QModelIndex const& parent = {}) const override;
    [[nodiscard]] QVariant data(QModelIndex const& index, int role) const override;
    // False for roles the step does not have, for a wait-time unit outside seconds, minutes and
    // hours, and when the protocol refuses the change.
    bool setData(QModelIndex const& index, QVariant const& value, int role) override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
    [[nodiscard]] Qt::ItemFlags flags(QModelIndex const& index) const override;
    bool moveRows(QModelIndex const& source_parent, int source_row, int count, QModelIndex const& destination_parent,
                  int destination_child) override;
    [[nodiscard]] Qt::DropActions supportedDropActions() const override;

public Q_SLOTS:
    // A new default step of the type; an index beyond the list appends. False when the protocol
    // refuses it: it is read-only, or full.
    bool add_step(data::protocol::editing::StepsModel::StepType type, std::size_t index);
    void remove_step(std::size_t index);
    // The picture of a local file (a null picture when it cannot be read) for a custom step.
    void set_custom_image(QUrl const& url, std::size_t index);

Q_SIGNALS:
    void full_changed();

private:
    friend class detail::StepsModelPrivate;
    std::unique_ptr<detail::StepsModelPrivate> d;
};

// A new step of the type: empty texts; a timer waits 0 s shown in minutes; a custom step waits
// 300 s shown in minutes, with its wait and picture switched off and an empty picture of its own id.
// Any type other than TimerStep and CustomStep gives a readout step.
[[nodiscard]] StepsModel::Step default_step(StepsModel::StepType type);
[[nodiscard]] StepsModel::StepType type(StepsModel::Step const& step);
// 1, 60 or 3600; throws std::runtime_error for any other unit.
[[nodiscard]] std::int64_t time_unit_in_sec(osr::foundation::data::module::v1::WorkflowSteps::TimeUnit unit);

} // namespace data::protocol::editing
