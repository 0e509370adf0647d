#pragma once

// The module union of the older common records: every module of a document in one list, told
// apart in JSON by "module_type" and in code by position. Positions 0 to 10 are the same in every
// form; what follows them changed: forms 1 and 2 keep the older tables and the label-table
// modules, forms 3 to 6 the older tables, forms 7 and 8 the current tables.

#include "foundation/data/module/v1/assay_validation.h"
#include "foundation/data/module/v1/blob.h"
#include "foundation/data/module/v1/kinetic_config.h"
#include "foundation/data/module/v1/label_table_module.h"
#include "foundation/data/module/v1/pelquin_readout_config.h"
#include "foundation/data/module/v1/restriction_policy.h"
#include "foundation/data/module/v1/simple_workflow.h"
#include "foundation/data/module/v1/workflow_steps.h"
#include "foundation/data/module/v1/zorvane_readout_config.h"
#include "foundation/data/module/v2/fitting_parameters.h"
#include "foundation/data/module/v3/cuvette_multi_readout_workflow.h"
#include "foundation/data/module/v3/cuvette_regression_workflow.h"
#include "foundation/data/module/v3/table.h"
#include "foundation/data/module/v4/table.h"
#include "foundation/json/attributes.h"

namespace osr::foundation::data::common::commondata {

template<class... FormModules>
using ModuleUnion = json::TaggedUnion<"module_type",
                                      module::v1::PelquinReadoutConfig,           // 0
                                      module::v1::ZorvaneReadoutConfig,           // 1
                                      module::v1::WorkflowSteps,                  // 2
                                      module::v1::AssayValidation,                // 3
                                      module::v3::CuvetteMultiReadoutWorkflow,    // 4
                                      module::v3::CuvetteRegressionWorkflow,      // 5
                                      module::v2::FittingParameters,              // 6
                                      module::v1::KineticConfig,                  // 7
                                      module::v1::RestrictionPolicy,              // 8
                                      module::v1::Blob,                           // 9
                                      module::v1::SimpleWorkflow,                 // 10
                                      FormModules...>;

// Forms 1 and 2.
using LabelTableFormModule = ModuleUnion<module::v3::Table, module::v1::LabelTableModule>;
// Forms 3 to 6.
using TableV3FormModule = ModuleUnion<module::v3::Table>;
// Forms 7 and 8.
using TableV4FormModule = ModuleUnion<module::v4::Table>;

} // namespace osr::foundation::data::common::commondata
