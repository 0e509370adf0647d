#pragma once

// Parts of a stored plate protocol record (Zorvane, Miravex) for the tests of its versions: a
// component with a one-cell input table, a layout of one well and one fitting parameter.

#include "foundation/data/module/v1/well_data_table_component.h"
#include "foundation/data/module/v2/fitting_parameter.h"
#include "foundation/data/module/v3/table.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kivo::test::stored {

// "<label> name" labelled `label`, colour "#112233", subtraction on, concentration 1.5.
inline std::shared_ptr<osr::foundation::data::module::v1::WellDataTableComponent> component(std::string label)
{
    namespace module = osr::foundation::data::module;
    return std::make_shared<module::v1::WellDataTableComponent>(module::v1::WellDataTableComponent{
        {}, label + " name", label, "#112233", module::v1::SubtractionWellDataTableConfig{true},
        module::v3::Table{{}, {}, {"concentration"}, {{module::v3::TableCell{1.5}}}}});
}

// A layout of the given urn whose one well has no component and row 0.
inline osr::foundation::data::module::v3::Table layout(std::string urn)
{
    using osr::foundation::data::module::v3::TableCell;
    return {{}, std::move(urn), {"component_id", "row"}, {{std::nullopt, TableCell{0}}}};
}

// One parameter "a" bounded below by 0.
inline std::vector<osr::foundation::data::module::v2::FittingParameter> parameters()
{
    osr::foundation::data::module::v2::FittingParameter slope;
    slope.name = "a";
    slope.lower_bound = 0.0;
    return {slope};
}

} // namespace kivo::test::stored
