/*
 * Builds the default modules once and hands out the same constant set from then on. Protocols copy
 * single modules from it, so a copy keeps the id drawn here until something replaces it.
 */
#include "data/protocol/pelquin/default_modules.h"

#include "foundation/data/common/detail/record_defaults.h"

#include <fmt/format.h>

namespace data::protocol::pelquin {

namespace {

namespace module = osr::foundation::data::module;
using osr::foundation::data::common::detail::new_document_id;

// In the order the ids are drawn.
DefaultModules make_default_modules()
{
    // The statements run in the order the ids are drawn, and the urns come first because the
    // modules below copy them.
    DefaultModules modules;
    modules.simple_workflow_urn = fmt::format("{}.workflow.simple", pelquin_type_id);
    modules.multi_workflow_urn = fmt::format("{}.workflow.multi", pelquin_type_id);
    modules.regression_workflow_urn = fmt::format("{}.workflow.regression", pelquin_type_id);
    modules.readout_urn = fmt::format("{}.readout", pelquin_type_id);
    modules.readout_config = {.id = new_document_id(), .urn = modules.readout_urn, .wavelength = 0, .autostart = true};
    modules.simple_workflow = {.id = new_document_id(), .urn = modules.simple_workflow_urn, .with_blank = false};
    // Built before the multi-readout workflow, which embeds a copy; both therefore carry the same
    // id.
    modules.annotated_formula = {.id = new_document_id()};
    modules.multi_readout_workflow = {.id = new_document_id(),
                                      .urn = modules.multi_workflow_urn,
                                      .readout_count = 2,
                                      .wait_time_seconds = 0,
                                      .evaluation_formula = modules.annotated_formula};
    // Likewise built ahead of the regression workflow, whose standards are a copy with this id.
    modules.standards_table = {.id = new_document_id(), .column_names = {"name", "short_name", "concentration"}};
    modules.regression_workflow = {.id = new_document_id(),
                                   .urn = modules.regression_workflow_urn,
                                   .fitting_method = module::v2::FittingAlgorithm::None,
                                   .with_standards = true,
                                   .standards = modules.standards_table,
                                   .weight_mode = module::v1::FittingWeightMode::Unit};
    return modules;
}

} // namespace

DefaultModules const& default_modules()
{
    // Initialized on the first call, which the language guards against concurrent callers, and
    // constant afterwards.
    static DefaultModules const modules = make_default_modules();
    return modules;
}

} // namespace data::protocol::pelquin
