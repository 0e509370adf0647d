/*
 * Keeps the state behind the readout page and holds its parts in step. The private struct carries
 * the reader, the protocol, the error texts and the announced job; the slots change them through
 * its helpers, which emit the controller's signals. Changes of reader or protocol end with fresh
 * error texts, and a readout starts only while that list is empty. The job manager's signals lead
 * to publish_workflow, whose signal in turn rebuilds the kinetic plot and the plate model from the
 * announced job's assay.
 */
#include "controllers/readout/readout_controller.h"

#include "data/assay/base_assay.h"
#include "data/assay/plate_assay.h"
#include "data/assay/view/kinetic_plot.h"
#include "data/assay/view/plate_result_model.h"
#include "data/document_list/document_sort_filter_model.h"
#include "data/protocol/errors/compatible_protocol_model.h"
#include "data/protocol/plate/plate_layout_model.h"
#include "data/protocol/plate/plate_protocol.h"
#include "data/protocol/errors/protocol_error.h"
#include "data/protocol/errors/protocol_error_detection.h"
#include "data/protocol/protocol_kinds.h"
#include "data/well_data/unknown_well_data_table_model.h"
#include "data/well_data/well_data_component_model.h"
#include "controllers/qml_model.h"
#include "controllers/document_sorting.h"
#include "device/typed_device_model.h"
#include "log/log_categories.h"
#include "controllers/protocol/protocol_components.h"
#include "controllers/protocol/protocol_filters.h"
#include "readout/base_workflow.h"
#include "readout/jobs/job.h"
#include "readout/jobs/job_manager.h"

#include "devices/device.h"
#include "foundation/data/registry/data_manager_registry.h"
#include "foundation/device/device_manager.h"
#include "foundation/device/device_model.h"
#include "foundation/plot/plot.h"
#include "foundation/logging/logger.h"

#include <boost/uuid/uuid_io.hpp>

#include <QTimer>

#include <chrono>
#include <utility>
#include <vector>

namespace controllers::readout {

namespace detail {

namespace {

using data::protocol::BaseProtocol;
using osr::devices::Device;

// Gives "name#serial" for a reader. Null is allowed because set_current_device logs the old and
// the new reader, and either may be missing.
std::string log_text(Device const* device)
{
    return device == nullptr ? std::string("(none)")
                             : (device->name() + QLatin1Char('#') + device->serial()).toStdString();
}

} // namespace

struct ReadoutControllerPrivate {
    // The initialisers of the models go through this->registry and this->device_manager: the
    // parameters of the same names have been moved from by then.
    ReadoutControllerPrivate(ReadoutController* controller,
                             std::shared_ptr<osr::foundation::device::DeviceManager> device_manager,
                             std::shared_ptr<osr::foundation::data::DataManagerRegistry> registry,
                             std::shared_ptr<readout::JobManager> jobs)
        : controller(controller)
        , device_manager(std::move(device_manager))
        , registry(std::move(registry))
        , jobs(std::move(jobs))
        , compatible_protocols(this->registry)
        , protocols(controllers::detail::protocol_sorting(), &controllers::protocol::detail::protocol_filter_function)
        , devices(&this->device_manager->device_model())
    {
    }

    ~ReadoutControllerPrivate()
    {
        // No event loop comes after the controller: what QML was handed goes at once.
        kinetic_plot.get_deleter().now = true;
        plate_result_model.get_deleter().now = true;
        // The protocol is shared and may outlive this struct. The slot connected in take_protocol
        // captures the struct, while the connection itself would last until the controller's
        // QObject part is destroyed, which comes later.
        if (current_protocol)
            QObject::disconnect(current_protocol.get(), nullptr, controller, nullptr);
    }

    // Runs at construction and whenever the reader list is reset or grows. A reader that is
    // already current stays, so a newly found one never displaces the user's choice.
    void pick_first_reader()
    {
        auto const& model = device_manager->device_model();
        if (current_device || model.rowCount() == 0)
            return;
        controller->set_current_device(device::device_at(model.index(0, 0)));
    }

    // Lets go of the current protocol and announces it; nothing without one.
    void drop_protocol()
    {
        if (!current_protocol)
            return;
        QObject::disconnect(current_protocol.get(), nullptr, controller, nullptr);
        current_protocol.reset();
        Q_EMIT controller->current_protocol_changed();
    }

    // Replaces the protocol and watches its edits, but leaves the error texts alone: callers
    // follow up with refresh_errors, and until then the list still describes the protocol before.
    // The same holds for drop_protocol.
    void take_protocol(std::shared_ptr<BaseProtocol> protocol)
    {
        // Must come before the assignment, which gives up the only pointer this struct has to the
        // old protocol. Otherwise edits of a protocol still held elsewhere would keep triggering
        // error checks here.
        if (current_protocol)
            QObject::disconnect(current_protocol.get(), nullptr, controller, nullptr);
        current_protocol = std::move(protocol);
        if (current_protocol)
            QObject::connect(current_protocol.get(), &BaseProtocol::storable_data_changed, controller,
                             [this] { refresh_errors(); });
        Q_EMIT controller->current_protocol_changed();
    }

    // Computes the texts anew from the current protocol and reader; without a protocol the list
    // becomes empty. It has to run after each change of either, since start_workflow looks at the
    // stored list and does not check again.
    void refresh_errors()
    {
        QStringList refreshed;
        if (current_protocol) {
            protocol_error.set_protocol(current_protocol);
            refreshed = data::protocol::errors::detect_protocol_errors(*current_protocol).values();
            refreshed += data::protocol::errors::detect_protocol_device_errors(*current_protocol, current_device).values();
        }
        // Many edits leave the findings as they were; the comparison spares QML a change signal
        // for them.
        if (refreshed == errors)
            return;
        errors = std::move(refreshed);
        Q_EMIT controller->current_protocol_errors_list_changed();
    }

    // Announces the current reader's workflow. The one announced before stays alive until QML has
    // taken in the change, even when its job has already ended.
    void publish_workflow()
    {
        // The new job is stored before the signal, so current_workflow() already answers the new
        // workflow to whoever reacts to it. The variable is read nowhere, yet it must live to the
        // end of the function: it holds the old job across the signal.
        auto const replaced = std::exchange(published_job, current_device ? jobs->job(*current_device) : nullptr);
        Q_EMIT controller->current_workflow_changed();
    }

    // Goes by the announced job, not by the job manager's present one, so that the plot and the
    // plate model match the workflow QML was told of. Null without a job or while the job has no
    // assay.
    [[nodiscard]] std::shared_ptr<data::assay::BaseAssay> published_assay() const
    {
        auto* assay = published_job ? published_job->assay() : nullptr;
        return assay == nullptr ? nullptr : assay->shared_ptr();
    }

    void refresh_kinetic_plot()
    {
        auto const assay = published_assay();
        // The release hands the new plot over to a pointer with the deferred deleter. The old plot
        // stays in the local until the signal is out, and is then deleted in a later turn of the
        // event loop.
        auto const retired = std::exchange(
            kinetic_plot,
            controllers::detail::QmlModel<osr::foundation::plot::Plot>(
                assay && assay->is_kinetic() ? data::assay::view::make_kinetic_plot(*assay).release() : nullptr));
        // Going from no plot to no plot is silent; appearing, being replaced and vanishing are all
        // announced.
        if (retired || kinetic_plot)
            Q_EMIT controller->current_kinetic_plot_changed();
    }

    void refresh_plate_result_model()
    {
        // The cast gives null for an assay that is not a plate assay, which leaves the page
        // without a plate model.
        auto const assay = std::dynamic_pointer_cast<data::assay::PlateAssay>(published_assay());
        auto const retired = std::exchange(
            plate_result_model, controllers::detail::QmlModel<data::assay::view::PlateResultModel>(
                                    assay ? new data::assay::view::PlateResultModel(assay) : nullptr));
        // Set before the signal, so that QML receives the model already in this mode.
        if (plate_result_model)
            plate_result_model->set_raw(true);
        Q_EMIT controller->plate_result_model_changed();
    }

    // A job on another reader makes that reader current. set_current_device publishes the workflow
    // as its last step, so publishing here as well would announce it twice; it also drops the
    // chosen protocol.
    void on_job_created(Device* device)
    {
        if (device == current_device.get())
            publish_workflow();
        else
            controller->set_current_device(device);
    }

    // The announced workflow ended with its job: QML learns of it at once, before the workflow
    // goes, so the job manager's ending of a job (an abort, a replaced job) still ends the workflow
    // right away. Any other ended job refreshes the page a moment later.
    void on_job_finished(Device* device)
    {
        // True only when the announced job belongs to this reader and the job manager no longer
        // names it as the reader's job. For another reader, or while the manager still names the
        // job, the delayed refresh below is used.
        if (published_job && published_job->device() == device && jobs->job(*device) != published_job) {
            publish_workflow();
            return;
        }
        // The job is looked up when the timer fires, so a job started in between is the one
        // announced. With the controller as context, the call is dropped if the controller goes
        // first.
        QTimer::singleShot(std::chrono::milliseconds(1), Qt::PreciseTimer, controller, [this] { publish_workflow(); });
    }

    ReadoutController* controller;
    // This and the registry must stay declared before the models below: members are initialised in
    // order of declaration, and the models are built from these two.
    std::shared_ptr<osr::foundation::device::DeviceManager> device_manager;
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> registry;
    std::shared_ptr<readout::JobManager> jobs;
    std::shared_ptr<Device> current_device;
    data::protocol::errors::CompatibleProtocolModel compatible_protocols;
    // Declared after compatible_protocols, its source model, and therefore destroyed before it.
    data::document_list::DocumentSortFilterModel protocols;
    controllers::detail::QmlModel<osr::foundation::plot::Plot> kinetic_plot;
    controllers::detail::QmlModel<data::assay::view::PlateResultModel> plate_result_model;
    std::shared_ptr<BaseProtocol> current_protocol;
    // The texts as of the last refresh_errors; both QML and start_workflow read them.
    QStringList errors;
    data::protocol::errors::ProtocolError protocol_error;
    device::TypedDeviceModel devices;
    // The job whose workflow QML was last told of.
    std::shared_ptr<readout::Job> published_job;
};

// Works on the first sample group only and returns without assigning wells when the plate has
// none, or when the group, the layout or the table is missing.
void fill_plate_with_unknown_labels(data::protocol::plate::PlateProtocol* protocol)
{
    auto const wells = protocol->plate_layout_well_count();
    if (wells <= 0)
        return;
    if (protocol->unknown_components().empty())
        protocol->add_unknown_component(controllers::protocol::detail::sample_component());
    auto const sample = protocol->unknown_component(0);
    auto* layout = protocol->plate_layout_model();
    auto* table = protocol->unknown_components_model()->table_model_at(0);
    if (!sample || layout == nullptr || table == nullptr)
        return;
    auto const columns = static_cast<std::size_t>(protocol->plate_layout_column_count());
    // Starts behind the rows the group already has: with 3 rows and 96 wells it appends rows 3 to
    // 95. On a plate of 12 columns, row 12 is named B1. A group with more rows than wells gets
    // none, and its surplus rows stay unassigned.
    for (auto row = table->rowCount(); row < wells; row = table->rowCount()) {
        table->append();
        // Without this exit a refused append would repeat forever. No well is assigned in that
        // case.
        if (table->rowCount() == row)
            return; // the sample list is restricted
        auto const coordinate = QString::fromStdString(data::assay::well_coordinate(static_cast<std::size_t>(row), columns));
        table->setData(table->index(row, 0), coordinate, data::well_data::UnknownWellDataTableModel::IdRole);
    }
    // Well and row carry the same number, so well 12 shows row 12.
    std::vector<std::pair<int, int>> assignments;
    for (int well = 0; well < wells; ++well)
        assignments.emplace_back(well, well);
    layout->set_assignments(QString::fromStdString(boost::uuids::to_string(sample->id)), assignments);
}

} // namespace detail

ReadoutController::ReadoutController(std::shared_ptr<osr::foundation::device::DeviceManager> device_manager,
                                     std::shared_ptr<osr::foundation::data::DataManagerRegistry> protocols,
                                     std::shared_ptr<readout::JobManager> jobs)
    : d_(std::make_unique<detail::ReadoutControllerPrivate>(this, std::move(device_manager), std::move(protocols),
                                                             std::move(jobs)))
{
    d_->protocols.setSourceModel(&d_->compatible_protocols);
    connect(d_->registry.get(), &osr::foundation::data::DataManagerRegistry::loading_changed, this,
            &ReadoutController::loading_changed);
    connect(&d_->protocol_error, &data::protocol::errors::ProtocolError::error_updated, this,
            &ReadoutController::current_protocol_error_changed);
    // Needs d_ to be set, because set_current_device works through it; the private struct's own
    // constructor could not make this call.
    d_->pick_first_reader();
    auto const* readers = &d_->device_manager->device_model();
    connect(readers, &QAbstractItemModel::modelReset, this, [this] { d_->pick_first_reader(); });
    connect(readers, &QAbstractItemModel::rowsInserted, this, [this] { d_->pick_first_reader(); });
    connect(d_->jobs.get(), &readout::JobManager::job_created, this,
            [this](osr::devices::Device* device) { d_->on_job_created(device); });
    connect(d_->jobs.get(), &readout::JobManager::job_finished, this,
            [this](osr::devices::Device* device) { d_->on_job_finished(device); });
    // Tied to the signal instead of to single callers, so that each way of publishing a workflow,
    // the delayed one included, renews both views.
    connect(this, &ReadoutController::current_workflow_changed, this, [this] {
        d_->refresh_kinetic_plot();
        d_->refresh_plate_result_model();
    });
}

// Defined here because the private struct is incomplete in the header, and the unique_ptr needs
// the full type to delete it.
ReadoutController::~ReadoutController() = default;

device::TypedDeviceModel* ReadoutController::devices() const { return &d_->devices; }
data::document_list::DocumentSortFilterModel* ReadoutController::protocols() const { return &d_->protocols; }
bool ReadoutController::loading() const { return d_->registry->loading(); }
osr::devices::Device* ReadoutController::current_device() const { return d_->current_device.get(); }

readout::BaseWorkflow* ReadoutController::current_workflow() const
{
    return d_->published_job ? d_->published_job->workflow_ptr() : nullptr;
}

data::protocol::BaseProtocol* ReadoutController::current_protocol_ptr() const { return d_->current_protocol.get(); }
QStringList ReadoutController::current_protocol_errors_list() const { return d_->errors; }
data::protocol::errors::ProtocolError* ReadoutController::current_protocol_error_ptr() const { return &d_->protocol_error; }
osr::foundation::plot::Plot* ReadoutController::current_kinetic_plot() const { return d_->kinetic_plot.get(); }
data::assay::view::PlateResultModel* ReadoutController::plate_result_model() const { return d_->plate_result_model.get(); }

void ReadoutController::set_current_device(osr::devices::Device* device)
{
    if (device == d_->current_device.get())
        return;
    app_log()->info("Currently active device changed: {} -> {}", detail::log_text(d_->current_device.get()),
                    detail::log_text(device));
    // Removes every connection from the old reader to this controller, so its later changes no
    // longer trigger error checks.
    if (d_->current_device)
        disconnect(d_->current_device.get(), nullptr, this, nullptr);
    if (device != nullptr) {
        d_->current_device = device->shared_from_this();
        d_->compatible_protocols.set_device(d_->current_device);
        connect(device, &osr::devices::Device::descriptorChanged, this, [this] { d_->refresh_errors(); });
        connect(device, &osr::devices::Device::featuresChanged, this, [this] { d_->refresh_errors(); });
    } else {
        d_->current_device.reset();
    }
    // Comes after the reader has been switched, since the compatibility is to be judged for the
    // new one.
    d_->compatible_protocols.check_compatibility();
    // The order matters: with the protocol gone, refresh_errors empties the list, so whoever
    // reacts to current_device_changed finds neither the old reader's protocol nor its errors. The
    // workflow follows last, looked up for the new reader.
    d_->drop_protocol();
    d_->refresh_errors();
    Q_EMIT current_device_changed();
    d_->publish_workflow();
}

void ReadoutController::set_current_protocol(data::protocol::BaseProtocol* protocol)
{
    // Choosing the current protocol again only repeats the error check.
    if (protocol != d_->current_protocol.get()) {
        std::shared_ptr<data::protocol::BaseProtocol> kept;
        // After a copy, current_protocol_ptr() answers the copy and not the argument: later edits
        // of the original are not seen here, and passing the original again makes another copy.
        if (protocol != nullptr)
            kept = protocol->shared_ptr() ? protocol->shared_ptr() : protocol->clone();
        d_->take_protocol(std::move(kept));
    }
    d_->refresh_errors();
}

void ReadoutController::start_workflow()
{
    if (!d_->current_protocol) {
        app_log()->error("ReadoutController::start_workflow was called with a nullptr protocol!");
        return;
    }
    if (!d_->current_device || !d_->current_device->isOpen()) {
        app_log()->info("ReadoutController::start_workflow was called while the current device is disconnected");
        return;
    }
    // Relies on the list being fresh, which holds because edits of the protocol, changes of the
    // reader's descriptor or features and both setters refresh it.
    if (!d_->errors.isEmpty()) {
        app_log()->info("ReadoutController::start_workflow was called with an error-laden protocol");
        return;
    }
    // The job manager keeps the job; its job_created announces the workflow.
    d_->jobs->create(*d_->current_protocol, d_->current_device);
}

// Each failure returns before take_protocol, so the protocol chosen so far stays current.
void ReadoutController::set_default_device_protocol()
{
    if (!d_->current_device) {
        app_log()->error("ReadoutController::set_default_device_protocol was called while current_device is a nullptr!");
        return;
    }
    auto const type = device::TypedDeviceModel::device_type(*d_->current_device);
    if (!type) {
        app_log()->error("ReadoutController::set_default_device_protocol: unsupported device type");
        return;
    }
    auto const* kind = data::protocol::protocol_kind_for(*type);
    if (kind == nullptr) {
        app_log()->error("ReadoutController::set_default_device_protocol: no protocol runs on the device type");
        return;
    }
    // A kind found by its device type has a reader model.
    auto protocol = kind->capabilities.find<data::protocol::ReaderModel>()->for_reader(*d_->current_device);
    if (!protocol) {
        app_log()->error("ReadoutController::set_default_device_protocol: device has no wavelengths!");
        return;
    }
    // Every well of a plate is a sample.
    if (auto* plate = dynamic_cast<data::protocol::plate::PlateProtocol*>(protocol.get()))
        detail::fill_plate_with_unknown_labels(plate);
    // Taken only once the plate is filled: the filling happens before edits are watched, and the
    // errors are checked once for the finished protocol.
    d_->take_protocol(std::move(protocol));
    d_->refresh_errors();
}

// Without a reader, or when the job manager answers that it aborted nothing, the current protocol
// and its errors stay as they are.
void ReadoutController::abort_current_workflow()
{
    // The job manager's job_finished has announced the ended workflow by the time abort returns.
    if (!d_->current_device || !d_->jobs->abort(*d_->current_device))
        return;
    d_->drop_protocol();
    d_->refresh_errors();
}

// Only passes the request on as a signal; the current reader does not change.
void ReadoutController::request_device_manager(osr::devices::Device* device)
{
    Q_EMIT device_manager_requested(device);
}

} // namespace controllers::readout
