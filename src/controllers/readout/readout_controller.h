#pragma once

#include "utility/qml_singleton.h"

#include <QObject>
#include <QStringList>

#include <memory>

namespace data::assay::view {
class PlateResultModel;
}
namespace data::document_list {
class DocumentSortFilterModel;
}
namespace data::protocol {
class BaseProtocol;
class PlateProtocol;
class ProtocolError;
} // namespace data::protocol
namespace device {
class TypedDeviceModel;
}
namespace osr::devices {
class Device;
}
namespace osr::foundation::data {
class DataManagerRegistry;
}
namespace osr::foundation::device {
class DeviceManager;
}
namespace osr::foundation::plot {
class Plot;
}
namespace readout {
class BaseWorkflow;
class JobManager;
} // namespace readout

namespace controllers::readout {

// `readout::` here names the readout layer, as it does outside this module: moc and the QML tools
// take a property's type as it is spelled.
namespace readout = ::readout;

namespace detail {
struct ReadoutControllerPrivate;

// Makes every well of the plate a sample: the first sample group (a "Sample" group is added when
// the protocol has none) gets a row per well, named by its coordinate (A1, A2, ... row by row),
// and well i shows row i. Rows the group already had keep their identifiers.
void fill_plate_with_unknown_labels(data::protocol::PlateProtocol* protocol);
} // namespace detail

// The readout page's controller. It keeps the reader the user works with (the current reader),
// lists the protocols that reader can run, holds the protocol chosen to run with its error
// messages, makes a ready-to-run protocol for the reader when the user has none, starts and
// aborts the reader's readout, and publishes what the running readout produces: its workflow, the
// kinetic plot of a kinetic assay and the heat map of a plate assay.
//
// It follows the job manager: a readout started for another reader (from the setup page) makes
// that reader current, and an ended readout refreshes what the page shows. The workflow handed to
// QML is kept alive until QML has been told of its successor, and replaced models and plots are
// deleted only in a later turn of the event loop. Published to QML as the singleton
// "ReadoutController". GUI thread only.
class ReadoutController : public QObject, public utility::QmlSingleton<ReadoutController> {
    Q_OBJECT
    Q_MOC_INCLUDE("data/assay/view/plate_result_model.h")
    Q_MOC_INCLUDE("data/document_list/document_sort_filter_model.h")
    Q_MOC_INCLUDE("data/protocol/base_protocol.h")
    Q_MOC_INCLUDE("data/protocol/errors/protocol_error.h")
    Q_MOC_INCLUDE("device/typed_device_model.h")
    Q_MOC_INCLUDE("devices/device.h")
    Q_MOC_INCLUDE("foundation/plot/plot.h")
    Q_MOC_INCLUDE("readout/base_workflow.h")
    Q_PROPERTY(device::TypedDeviceModel* devices READ devices CONSTANT FINAL)
    Q_PROPERTY(data::document_list::DocumentSortFilterModel* protocols READ protocols CONSTANT FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY loading_changed FINAL)
    Q_PROPERTY(osr::devices::Device* current_device READ current_device WRITE set_current_device NOTIFY
                   current_device_changed FINAL)
    Q_PROPERTY(readout::BaseWorkflow* current_workflow READ current_workflow NOTIFY current_workflow_changed FINAL)
    Q_PROPERTY(data::protocol::BaseProtocol* current_protocol READ current_protocol_ptr NOTIFY current_protocol_changed
                   FINAL)
    Q_PROPERTY(QStringList currentProtocolErrorsList READ current_protocol_errors_list NOTIFY
                   current_protocol_errors_list_changed FINAL)
    Q_PROPERTY(data::protocol::ProtocolError* currentProtocolError READ current_protocol_error_ptr NOTIFY
                   current_protocol_error_changed FINAL)
    Q_PROPERTY(osr::foundation::plot::Plot* currentKineticPlot READ current_kinetic_plot NOTIFY
                   current_kinetic_plot_changed FINAL)
    Q_PROPERTY(data::assay::view::PlateResultModel* plate_result_model READ plate_result_model NOTIFY
                   plate_result_model_changed FINAL)

public:
    // `protocols` holds the protocol data managers.
    ReadoutController(std::shared_ptr<osr::foundation::device::DeviceManager> device_manager,
                      std::shared_ptr<osr::foundation::data::DataManagerRegistry> protocols,
                      std::shared_ptr<readout::JobManager> jobs);
    ~ReadoutController() override;

    [[nodiscard]] device::TypedDeviceModel* devices() const;
    [[nodiscard]] data::document_list::DocumentSortFilterModel* protocols() const;
    // True while protocol documents are still being loaded.
    [[nodiscard]] bool loading() const;
    [[nodiscard]] osr::devices::Device* current_device() const;
    // The workflow of the current reader's readout as last announced; null without one.
    [[nodiscard]] readout::BaseWorkflow* current_workflow() const;
    [[nodiscard]] data::protocol::BaseProtocol* current_protocol_ptr() const;
    // The protocol's own findings first, then those against the current reader.
    [[nodiscard]] QStringList current_protocol_errors_list() const;
    [[nodiscard]] data::protocol::ProtocolError* current_protocol_error_ptr() const;
    [[nodiscard]] osr::foundation::plot::Plot* current_kinetic_plot() const;
    [[nodiscard]] data::assay::view::PlateResultModel* plate_result_model() const;

public Q_SLOTS:
    // A reader not held by a shared pointer is a programming error (std::bad_weak_ptr). The
    // current protocol is dropped: a protocol chosen for one reader is never kept for another.
    void set_current_device(osr::devices::Device* device);
    // A protocol not held by a shared pointer (made by QML) is copied.
    void set_current_protocol(data::protocol::BaseProtocol* protocol);
    // Starts the current protocol on the current reader, unless one is missing, the reader is
    // closed or the protocol has errors (each logged).
    void start_workflow();
    // Makes a protocol of the current reader's device model current, set up to run at once on it:
    // its first wavelength or filter set, and on a plate every well a sample. Not stored.
    void set_default_device_protocol();
    // Ends the current reader's readout and drops the current protocol.
    void abort_current_workflow();
    void request_device_manager(osr::devices::Device* device);

Q_SIGNALS:
    void current_device_changed();
    void current_workflow_changed();
    void current_kinetic_plot_changed();
    void device_manager_requested(osr::devices::Device* device);
    void current_protocol_changed();
    void current_protocol_errors_list_changed();
    void current_protocol_error_changed();
    void plate_result_model_changed();
    void loading_changed();

private:
    friend struct detail::ReadoutControllerPrivate;
    std::unique_ptr<detail::ReadoutControllerPrivate> d_;
};

} // namespace controllers::readout
