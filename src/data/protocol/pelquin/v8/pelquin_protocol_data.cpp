/*
 * Takes a version 8 protocol to version 9. The common record and four of the module members are
 * copied as they are; the regression workflow alone changes its form.
 */
#include "data/protocol/pelquin/v8/pelquin_protocol_data.h"

#include "data/protocol/pelquin/v9/pelquin_protocol_data.h"
#include "foundation/data/templates/versioned_data.h"

namespace data::protocol::pelquin::v8 {

namespace {

namespace module = osr::foundation::data::module;

module::v4::CuvetteRegressionWorkflow to_second_curve_set(module::v3::CuvetteRegressionWorkflow const& workflow)
{
    // The values are matched by position, so their order must follow that of the version 4
    // workflow. Only the fitting method is translated.
    return {workflow.id,
            workflow.urn,
            workflow.with_blank,
            workflow.with_dilution,
            module::v2::from_v1_algorithm(workflow.fitting_method),
            workflow.with_standards,
            workflow.standards,
            workflow.fitting_parameters,
            workflow.concentration_unit,
            workflow.weight_mode};
}

} // namespace

v9::PelquinProtocolData migrate_one(PelquinProtocolData const& data)
{
    auto next = osr::foundation::data::start_migration<v9::PelquinProtocolData>(data, data.common);
    next.kinetic_config = data.kinetic_config;
    next.readout_config = data.readout_config;
    next.simple_workflow = data.simple_workflow;
    next.cuvette_multi_readout_workflow = data.cuvette_multi_readout_workflow;
    // A protocol without a regression workflow stays without one.
    if (data.cuvette_regression_workflow)
        next.cuvette_regression_workflow = to_second_curve_set(*data.cuvette_regression_workflow);
    return next;
}

} // namespace data::protocol::pelquin::v8
