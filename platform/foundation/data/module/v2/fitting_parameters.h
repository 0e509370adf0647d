#pragma once

// The fitting parameters of an assay as a module of their own.

#include "foundation/data/module/v2/fitting_parameter.h"

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace osr::foundation::data::module::v2 {

struct FittingParameters {
    static constexpr std::string_view json_tag = "FittingParameters";

    boost::uuids::uuid id{};
    std::string urn;
    std::vector<FittingParameter> parameters;

    bool operator==(FittingParameters const&) const = default;
};
BOOST_DESCRIBE_STRUCT(FittingParameters, (), (id, urn, parameters))

} // namespace osr::foundation::data::module::v2
