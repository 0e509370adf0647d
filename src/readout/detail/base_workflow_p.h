#pragma once

#include "readout/base_workflow.h"
#include "readout/detail/base_signal_helper.h"

#include <QDateTime>
#include <QPointer>
#include <QStateMachine>
#include <QTimer>

#include <memory>

namespace data::protocol {
class BaseProtocol;
}

namespace readout::detail {

class BaseWorkflowPrivate {
public:
    BaseWorkflowPrivate(BaseWorkflow* workflow, osr::devices::Device& device, std::shared_ptr<data::assay::BaseAssay> assay);
    ~BaseWorkflowPrivate();

    // The assay's protocol; throws std::runtime_error when it is missing.
    [[nodiscard]] std::shared_ptr<data::protocol::BaseProtocol> protocol() const;
    // Connects the reader's signals to posted events of the machine, after configuring the reader.
    void create_device_connections();
    // Posts to the machine only while it runs, answers and failures of the reader too: Qt's machine
    // refuses an event while it is stopped, with a warning, and never frees it, and one posted
    // while it starts is dropped as it starts.
    void post(int type, int feature, QVariant const& value);
    void write_meta_data();
    // Starts the single-shot step timer towards the timer end time. QTimer takes int milliseconds:
    // a longer wait runs as a chain of shots of a day at most, and only the one that reaches the end
    // time counts.
    void start_timer_towards_end();

    BaseWorkflow* workflow;
    QPointer<osr::devices::Device> device;
    std::shared_ptr<data::assay::BaseAssay> assay;
    BaseSignalHelper signal_helper;
    std::unique_ptr<QStateMachine> machine;
    std::unique_ptr<data::protocol::editing::StepsModel> steps_model;
    int step = -1;
    int current_sub_step = -1;
    bool next_step_available = false;
    float progress = 0.0F;
    bool readout_with_progress = false;
    bool needs_confirmation = false;
    QDateTime timer_end_time;
    QDateTime timer_start_time;
    qulonglong timer_total_seconds = 0;
    bool timer_infinite = false;
    QDateTime sub_timer_end_time;
    QDateTime sub_timer_start_time;
    qulonglong sub_timer_total_seconds = 0;
    bool kinetic_startable = false;
    bool error = false;
    QString error_title;
    QString error_description;
    bool error_recoverable = false;
    bool skip_measurements = false;
    bool start_time_written = false;
    QStringList sub_steps;
    QString current_sub_step_description;
    QTimer* timer; // a child of the workflow, so tests find it by its name "step timer"
    QList<QMetaObject::Connection> device_connections;
};

} // namespace readout::detail
