#pragma once

// The typed modules that documents of the older common form keep in its one module list. The
// schema step that turns that form into the current common record calls one of these first and
// moves the modules into typed members of the document, since the current common record has no
// place for them. Each module is copied whole; when the list holds several of one kind, the last
// one is the one returned.

#include "foundation/data/common/commondata/common_data_v8.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace data::modules {

struct PelquinProtocolModules {
    std::optional<osr::foundation::data::module::v1::KineticConfig> kinetic_config;
    std::optional<osr::foundation::data::module::v1::PelquinReadoutConfig> readout_config;
    std::optional<osr::foundation::data::module::v1::SimpleWorkflow> simple_workflow;
    std::optional<osr::foundation::data::module::v3::CuvetteMultiReadoutWorkflow> cuvette_multi_readout_workflow;
    std::optional<osr::foundation::data::module::v3::CuvetteRegressionWorkflow> cuvette_regression_workflow;
};

struct ZorvaneProtocolModules {
    std::optional<osr::foundation::data::module::v1::KineticConfig> kinetic_config;
    std::optional<osr::foundation::data::module::v1::ZorvaneReadoutConfig> readout_config;
};

struct BaseProtocolModules {
    std::optional<osr::foundation::data::module::v1::KineticConfig> kinetic_config;
};

struct AssayModules {
    std::optional<osr::foundation::data::module::v2::FittingParameters> fitting_parameters;
};

PelquinProtocolModules extract_pelquin_protocol_modules(
    osr::foundation::data::common::commondata::v8::CommonData const& data);
ZorvaneProtocolModules extract_zorvane_protocol_modules(
    osr::foundation::data::common::commondata::v8::CommonData const& data);
BaseProtocolModules extract_base_protocol_modules(
    osr::foundation::data::common::commondata::v8::CommonData const& data);
AssayModules extract_assay_modules(osr::foundation::data::common::commondata::v8::CommonData const& data);

// What a protocol step from the older common form loses: the kinds (the modules' JSON tags) of the
// modules that neither the current common protocol record takes nor the step extracts, one entry
// per module. `extracted` are the union positions the step extracts; of those only the last
// module of each position survives, so earlier ones of the same position are listed too.
std::vector<std::string_view> protocol_modules_left_behind(
    osr::foundation::data::common::commondata::v8::CommonData const& data,
    std::initializer_list<std::size_t> extracted);

} // namespace data::modules
