#pragma once

// The modules a Pelquin protocol starts from: the readout settings it reads while it has none of
// its own, and the workflow module each analysis installs. Built once per process, each with a
// random id of its own, so every protocol that takes a default module in one run carries that id.

#include "foundation/data/module/v1/annotated_formula.h"
#include "foundation/data/module/v1/pelquin_readout_config.h"
#include "foundation/data/module/v1/simple_workflow.h"
#include "foundation/data/module/v3/cuvette_multi_readout_workflow.h"
#include "foundation/data/module/v3/table.h"
#include "foundation/data/module/v4/cuvette_regression_workflow.h"

#include <string>

namespace data::protocol::pelquin {

// The type id of Pelquin protocols; every module urn begins with it.
inline constexpr char const* pelquin_type_id = "osr.plq.protocol";

struct DefaultModules {
    std::string simple_workflow_urn;     // "osr.plq.protocol.workflow.simple"
    std::string multi_workflow_urn;      // "osr.plq.protocol.workflow.multi"
    std::string regression_workflow_urn; // "osr.plq.protocol.workflow.regression"
    std::string readout_urn;             // "osr.plq.protocol.readout"
    // Wavelength 0 (none chosen), measured automatically.
    osr::foundation::data::module::v1::PelquinReadoutConfig readout_config;
    // Without blank.
    osr::foundation::data::module::v1::SimpleWorkflow simple_workflow;
    // Empty text, every flag off.
    osr::foundation::data::module::v1::AnnotatedFormula annotated_formula;
    // Two readouts, no blank, standard or dilution, no wait, the default formula, no unit.
    osr::foundation::data::module::v3::CuvetteMultiReadoutWorkflow multi_readout_workflow;
    // The columns "name", "short_name", "concentration" and no rows.
    osr::foundation::data::module::v3::Table standards_table;
    // With standards, no curve yet (None), unit weights, the default standards table.
    osr::foundation::data::module::v4::CuvetteRegressionWorkflow regression_workflow;
};

DefaultModules const& default_modules();

} // namespace data::protocol::pelquin
