/*
 * Gathers the settings of a cuvette regression as plain data: the flags for the extra
 * measurements, the curve model with its parameters and weighting, and the table of standards with
 * the concentration unit. Its parts come from several earlier module versions, so a change to one
 * of those types also changes this one.
 */
#pragma once

// The single-cuvette workflow of a regression analysis with the second set of curve models.

#include "foundation/data/module/v1/fitting_weight_mode.h"
#include "foundation/data/module/v2/fitting_algorithm.h"
#include "foundation/data/module/v2/fitting_parameter.h"
#include "foundation/data/module/v3/table.h"

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <string>
#include <vector>

namespace osr::foundation::data::module::v4 {

struct CuvetteRegressionWorkflow {
    boost::uuids::uuid id{};
    std::string urn;
    bool with_blank = false;
    bool with_dilution = false;
    v2::FittingAlgorithm fitting_method = v2::FittingAlgorithm::None;
    // Separate from the table, so neither an empty table nor a filled one says by itself whether
    // standards are used.
    bool with_standards = false;
    // A table of the older kind: its cells hold plain doubles, without a display format.
    v3::Table standards;
    std::vector<v2::FittingParameter> fitting_parameters;
    std::string concentration_unit;
    // Unit is the same as fitting without weights.
    v1::FittingWeightMode weight_mode = v1::FittingWeightMode::Unit;

    bool operator==(CuvetteRegressionWorkflow const&) const = default;
};
BOOST_DESCRIBE_STRUCT(CuvetteRegressionWorkflow, (),
                      (id, urn, with_blank, with_dilution, fitting_method, with_standards, standards,
                       fitting_parameters, concentration_unit, weight_mode))

} // namespace osr::foundation::data::module::v4
