/*
 * Holds the state behind a ProtocolController: the services it was given, the current protocol and
 * the models shown for it. A switch enters through request_switch, which stores the wish in
 * `requested` and queues run_requested_switches; that calls switch_to for the actual change. Some
 * models live as long as this object and are pointed at the new protocol, others are replaced with
 * each switch.
 */
#pragma once

#include "data/document_list/document_sort_filter_model.h"
#include "data/fitting/fitting_parameter_model.h"
#include "data/protocol/formula/editing/formula_variable_table_model.h"
#include "data/protocol/errors/protocol_error.h"
#include "data/protocol/editing/protocol_type_container_model.h"
#include "data/protocol/editing/protocol_type_method_model.h"
#include "data/protocol/editing/protocol_type_model.h"
#include "data/protocol/editing/standards_model.h"
#include "data/protocol/editing/steps_model.h"
#include "data/protocol/editing/validation_model.h"
#include "device/compatible_device_model.h"
#include "controllers/qml_model.h"
#include "device/typed_device_model.h"
#include "controllers/protocol/protocol_controller.h"
#include "controllers/protocol/readout_jobs.h"
#include "utility/sort_filter_proxy_model.h"

#include <memory>
#include <optional>

namespace controllers::protocol {

namespace detail {

// Members are initialised in the order they are declared, and the constructor relies on it:
// typed_devices needs device_manager, and compatible_devices needs readout_jobs. Keep that order
// when adding or moving members.
struct ProtocolControllerPrivate {
    ProtocolControllerPrivate(ProtocolController* controller,
                              std::shared_ptr<osr::foundation::device::DeviceManager> device_manager,
                              std::shared_ptr<osr::foundation::data::DataManagerRegistry> protocols,
                              std::shared_ptr<osr::foundation::data::DataManagerRegistry> assays,
                              ReadoutJobs readout_jobs, std::shared_ptr<ProtocolController::ProtocolFiles> protocol_files,
                              data::settings::ApplicationSettings* settings);
    ~ProtocolControllerPrivate();

    // The switch of the current protocol: requested, then carried out in a later turn.
    void request_switch(std::shared_ptr<data::protocol::BaseProtocol> protocol);
    void run_requested_switches();
    // Does not compare with current_protocol itself; the caller does, as a switch to the same
    // protocol would replace its models for nothing.
    void switch_to(std::shared_ptr<data::protocol::BaseProtocol> const& protocol);
    void set_ui_updating(bool updating);

    void follow(std::shared_ptr<data::protocol::BaseProtocol> const& protocol);
    void set_compatible_device_function(data::protocol::BaseProtocol const* protocol);

    // Not owned: the controller creates this object and serves as receiver of its connections.
    ProtocolController* controller;
    std::shared_ptr<osr::foundation::device::DeviceManager> device_manager;
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> protocol_registry;
    std::shared_ptr<osr::foundation::data::DataManagerRegistry> assay_registry;
    ReadoutJobs readout_jobs;
    std::shared_ptr<ProtocolController::ProtocolFiles> protocol_files;
    // Why the last export or import failed, as the user reads it; empty when it did not fail.
    QString last_file_error;
    // Null while no protocol is current. During a switch it holds the old protocol until the
    // models are ready.
    std::shared_ptr<data::protocol::BaseProtocol> current_protocol;
    // The first of two filter stages: similar_assays takes this proxy as its source.
    utility::SortFilterProxyModel all_assays;
    device::TypedDeviceModel typed_devices;
    utility::SortFilterProxyModel filtered_devices;
    device::CompatibleDeviceModel compatible_devices;
    data::document_list::DocumentSortFilterModel similar_assays;
    data::protocol::ProtocolError protocol_error;
    data::document_list::DocumentSortFilterModel protocols;
    // Null until the first switch, then kept for good.
    std::unique_ptr<data::protocol::StepsModel> workflow_steps_model;
    std::unique_ptr<data::fitting::FittingParameterModel> fitting_parameter_model;
    // Shows only the base and limit rows of fitting_parameter_model; it has no source until the
    // first switch.
    utility::SortFilterProxyModel fitting_parameter_rows;
    // Null unless the current protocol offers the cuvette evaluation.
    std::shared_ptr<data::protocol::formula::editing::FormulaVariableTableModel> evaluation_variable_model;
    controllers::detail::QmlModel<data::protocol::ValidationModel> validation_model;
    controllers::detail::QmlModel<data::protocol::StandardsModel> standards_model;
    data::protocol::ProtocolTypeModel protocol_type_model;
    data::protocol::ProtocolTypeMethodModel protocol_method_model;
    data::protocol::ProtocolTypeContainerModel protocol_container_model;
    data::settings::ApplicationSettings* settings;
    bool ui_updating = false;
    // While a switch is requested or carried out, later requests replace the requested one.
    bool switching = false;
    // True only inside the loop that carries out switches, while `switching` is true from the
    // request on; together they tell a waiting switch from a running one.
    bool running_switches = false;
    // Null is a valid request, hence the optional: no value means nothing was asked for, a null
    // pointer inside means that no protocol shall be current.
    std::optional<std::shared_ptr<data::protocol::BaseProtocol>> requested;
};

} // namespace detail

} // namespace controllers::protocol
