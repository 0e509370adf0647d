#pragma once

#include "controllers/protocol/readout_jobs.h"
#include "utility/qml_singleton.h"

#include "foundation/data/common/v1/common_base.h"

#include <QAbstractItemModel>
#include <QAbstractListModel>
#include <QObject>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace data::assay {
class BaseAssay;
}
namespace device {
class CompatibleDeviceModel;
}
namespace data::document_list {
class DocumentSortFilterModel;
}
namespace data::settings {
class ApplicationSettings;
}
namespace data::persistence {
template<class T>
class PersistenceManager;
}
namespace data::protocol {
class BaseProtocol;
} // namespace data::protocol
namespace data::protocol::editing {
class StepsModel;
}
namespace data::protocol::errors {
class ProtocolError;
}
namespace data::protocol::formula::editing {
class FormulaVariableTableModel;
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

namespace controllers::protocol {

namespace detail {
struct ProtocolControllerPrivate;
}

// The protocol setup page's controller. It holds the protocol the user works on (the current
// protocol) and publishes the lists the page binds to: all protocols, the readers that suit the
// current protocol, the results whose fitting matches it, and the current protocol's editing
// models, rebuilt on every switch. Its document actions create, duplicate, delete, import,
// export and run protocols and give an undecided protocol its device model; each action that
// produces a protocol for the user ends by making it current.
//
// Making a protocol current is announced at once (protocolUiUpdating turns true, so the page can
// put its sections aside) and done in a later turn of the event loop; requests that come before
// then are coalesced into the last one. Published to QML as the singleton "ProtocolController".
// GUI thread only.
class ProtocolController : public QObject, public utility::QmlSingleton<ProtocolController> {
    Q_OBJECT
    Q_MOC_INCLUDE("data/assay/base_assay.h")
    Q_MOC_INCLUDE("data/document_list/document_sort_filter_model.h")
    Q_MOC_INCLUDE("data/protocol/base_protocol.h")
    Q_MOC_INCLUDE("data/protocol/formula/editing/formula_variable_table_model.h")
    Q_MOC_INCLUDE("data/protocol/errors/protocol_error.h")
    Q_MOC_INCLUDE("data/protocol/editing/steps_model.h")
    Q_MOC_INCLUDE("device/compatible_device_model.h")
    Q_MOC_INCLUDE("devices/device.h")
    Q_PROPERTY(QAbstractItemModel* filteredDevices READ filtered_devices CONSTANT FINAL)
    Q_PROPERTY(data::document_list::DocumentSortFilterModel* protocols READ protocols CONSTANT FINAL)
    Q_PROPERTY(data::protocol::BaseProtocol* current_protocol READ current_protocol WRITE set_current_protocol NOTIFY
                   current_protocol_changed FINAL)
    Q_PROPERTY(device::CompatibleDeviceModel* current_compatible_devices READ current_compatible_devices CONSTANT FINAL)
    Q_PROPERTY(data::document_list::DocumentSortFilterModel* assays_similar_to_current_protocol READ assays_similar_to_current_protocol
                   CONSTANT FINAL)
    Q_PROPERTY(data::protocol::editing::StepsModel* workflow_steps_model READ workflow_steps_model_ptr NOTIFY
                   workflow_steps_model_changed FINAL)
    Q_PROPERTY(QAbstractItemModel* fitting_parameter_model READ fitting_parameter_model_ptr NOTIFY
                   fitting_parameter_model_changed FINAL)
    Q_PROPERTY(data::protocol::errors::ProtocolError* currentProtocolError READ protocol_error_ptr NOTIFY protocol_error_changed
                   FINAL)
    Q_PROPERTY(data::protocol::formula::editing::FormulaVariableTableModel* evaluationVariableModel READ
                   evaluation_variable_model_ptr NOTIFY evaluation_variable_model_changed FINAL)
    Q_PROPERTY(QAbstractListModel* validationModel READ validation_model_ptr NOTIFY validation_model_changed FINAL)
    Q_PROPERTY(QAbstractItemModel* standardsModel READ standards_model_ptr NOTIFY standards_model_changed FINAL)
    Q_PROPERTY(QAbstractItemModel* protocolMethodModel READ protocol_method_model CONSTANT FINAL)
    Q_PROPERTY(QAbstractItemModel* protocolContainerModel READ protocol_container_model CONSTANT FINAL)
    Q_PROPERTY(QString protocolFileExtension READ protocol_file_extension CONSTANT FINAL)
    Q_PROPERTY(bool protocolUiUpdating READ protocol_ui_updating NOTIFY protocol_ui_updating_changed FINAL)
    Q_PROPERTY(bool loading READ loading NOTIFY loading_changed FINAL)

public:
    using Type = osr::foundation::data::common::v1::CommonBase::Type;
    using ProtocolFiles = data::persistence::PersistenceManager<data::protocol::BaseProtocol>;

    // `settings` may be null: every new protocol is then undecided.
    ProtocolController(std::shared_ptr<osr::foundation::device::DeviceManager> device_manager,
                       std::shared_ptr<osr::foundation::data::DataManagerRegistry> protocols,
                       std::shared_ptr<osr::foundation::data::DataManagerRegistry> assays, ReadoutJobs readout_jobs,
                       std::shared_ptr<ProtocolFiles> protocol_files, data::settings::ApplicationSettings* settings);
    ~ProtocolController() override;

    [[nodiscard]] QAbstractItemModel* filtered_devices() const;
    [[nodiscard]] data::document_list::DocumentSortFilterModel* protocols() const;
    [[nodiscard]] data::protocol::BaseProtocol* current_protocol() const;
    [[nodiscard]] std::shared_ptr<data::protocol::BaseProtocol> current_protocol_ptr() const;
    [[nodiscard]] device::CompatibleDeviceModel* current_compatible_devices() const;
    [[nodiscard]] data::document_list::DocumentSortFilterModel* assays_similar_to_current_protocol() const;
    [[nodiscard]] data::protocol::editing::StepsModel* workflow_steps_model_ptr() const;
    [[nodiscard]] QAbstractItemModel* fitting_parameter_model_ptr() const;
    [[nodiscard]] data::protocol::errors::ProtocolError* protocol_error_ptr() const;
    [[nodiscard]] data::protocol::formula::editing::FormulaVariableTableModel* evaluation_variable_model_ptr() const;
    [[nodiscard]] QAbstractListModel* validation_model_ptr() const;
    [[nodiscard]] QAbstractItemModel* standards_model_ptr() const;
    [[nodiscard]] QAbstractItemModel* protocol_method_model() const;
    [[nodiscard]] QAbstractItemModel* protocol_container_model() const;
    [[nodiscard]] QString protocol_file_extension() const;
    [[nodiscard]] bool protocol_ui_updating() const;
    [[nodiscard]] bool loading() const;
    // Why the last export or import failed, in the user's language; empty after a success.
    Q_INVOKABLE QString last_file_error() const;

    // Makes the protocol current (an empty pointer: none), in a later turn of the event loop.
    void set_current_protocol(std::shared_ptr<data::protocol::BaseProtocol> protocol);
    // Turns the current undecided protocol into a protocol of the device model `type`.
    void set_current_protocol_type(Type type);
    // As the slot import_protocol, with its end told to `told` instead of protocol_import_failed:
    // nothing once the protocol is current, the reason when it was not imported.
    void import_protocol(QUrl const& filename, std::function<void(std::optional<QString> const& failure)> told);

public Q_SLOTS:
    void set_current_protocol(data::protocol::BaseProtocol* protocol);
    // A new protocol of the one device model the user registered, else an undecided one.
    void create_protocol();
    // Removes the current protocol's document from the list it was loaded from; no protocol is
    // current afterwards. One that takes nothing from the database (no list holds it, or another
    // program removed it) is logged and told: protocol_not_deleted.
    void delete_current_protocol();
    // A copy named "Copy of " and the name. With `unlock` the copy loses the lock, its hidden
    // content and its restrictions; of a locked protocol only with its password (without one the
    // copy stays locked). False when nothing was copied (no current protocol, a wrong password,
    // no data manager for its type).
    bool duplicate_current_protocol(bool unlock, QString const& password = {});
    // Writes the current protocol to the local file the URL names (a URL without a scheme may
    // hold an absolute path), ".kvp" appended unless the name ends in exactly it; false without a
    // current protocol or when writing fails, with the reason kept.
    bool export_current_protocol(QUrl const& filename);
    // Reads a protocol file as a new protocol, off the GUI thread, and makes it current: then
    // protocol_imported(), or protocol_import_failed() with the reason, which is kept as well.
    void import_protocol(QUrl const& filename);
    // Starts a readout of the current protocol on the reader.
    void run_current_protocol(osr::devices::Device* device = nullptr);
    void set_current_protocol_type(int protocol_type);
    // Copies the assay's fitting parameters into the current protocol's predefined parameters.
    void load_fitting_parameters_into_current_protocol(data::assay::BaseAssay* assay);
    // A reader got or lost its readout job (the job manager tells): the readers' busy state is
    // read again.
    void on_readout_jobs_changed();

Q_SIGNALS:
    void current_protocol_changed();
    void protocol_imported();
    // The protocol file the URL names was not imported; `reason` in the user's language, empty
    // when the file gave none.
    void protocol_import_failed(QUrl const& filename, QString const& reason);
    // The protocol named `name` the user deleted was not: no list of protocols holds it, or the
    // database no longer did.
    void protocol_not_deleted(QString const& name);
    // A readout started for the current protocol; the job manager keeps the job.
    void job_started(QObject* job);
    void workflow_steps_model_changed();
    void fitting_parameter_model_changed();
    void protocol_error_changed();
    void evaluation_variable_model_changed();
    void validation_model_changed();
    void standards_model_changed();
    void protocol_ui_updating_changed();
    void loading_changed();

private:
    friend struct detail::ProtocolControllerPrivate;
    std::unique_ptr<detail::ProtocolControllerPrivate> d_;
};

} // namespace controllers::protocol
