/*
 * Builds the settings a plate protocol's new regression starts from; a type id "abc" gives the urn
 * "abc.workflow.regression".
 */
#include "data/protocol/plate/plate_regression_defaults.h"

#include "foundation/data/common/detail/record_defaults.h"

#include <fmt/format.h>

namespace data::protocol::plate {

namespace module = osr::foundation::data::module;

module::v3::RegressionConfig make_plate_regression_config(std::string_view type_id)
{
    // Designated initialisers must follow the order in which RegressionConfig declares its
    // members, or this does not compile.
    return {
        .id = osr::foundation::data::common::detail::new_document_id(),
        .urn = fmt::format("{}.workflow.regression", type_id),
        .fitting_algorithm = module::v2::FittingAlgorithm::None,
        .fitting_parameters = {},
        .predefined_parameters = false,
        .weight_mode = module::v1::FittingWeightMode::Unit,
    };
}

} // namespace data::protocol::plate
