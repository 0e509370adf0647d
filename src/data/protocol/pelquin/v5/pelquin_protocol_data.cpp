#include "data/protocol/pelquin/v5/pelquin_protocol_data.h"

#include "data/protocol/pelquin/detail/formula_migration.h"
#include "data/protocol/pelquin/v6/pelquin_protocol_data.h"
#include "foundation/data/templates/versioned_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <variant>

namespace data::protocol::pelquin::v5 {

namespace {

namespace module = osr::foundation::data::module;

// Version 6 labels every standard with a short name; the standards keep their order, so the
// n-th standard is "ST_n", as the renamed formulas call it.
void add_short_names(module::v3::Table& standards)
{
    auto& columns = standards.column_names;
    auto const name = std::ranges::find(columns, "name");
    if (name == columns.end() || std::ranges::find(columns, "short_name") != columns.end())
        return;
    auto const position = static_cast<std::size_t>(name - columns.begin()) + 1;
    columns.insert(columns.begin() + static_cast<std::ptrdiff_t>(position), "short_name");
    for (std::size_t index = 0; index < standards.rows.size(); ++index) {
        auto& row = standards.rows[index];
        // A row shorter than its columns gets empty cells up to the new one, so the short name
        // lands in its column and no cell after it moves into the wrong one.
        if (row.size() < position)
            row.resize(position);
        row.emplace(row.begin() + static_cast<std::ptrdiff_t>(position), std::in_place,
                    std::in_place_type<std::string>, fmt::format("ST_{}", index));
    }
}

void migrate_module(module::v3::CuvetteRegressionWorkflow& workflow)
{
    add_short_names(workflow.standards);
}

void migrate_module(module::v3::CuvetteMultiReadoutWorkflow& workflow)
{
    detail::shorten_blank_and_standards(workflow.evaluation_formula.text);
}

void migrate_module(module::v1::AssayValidation& validation)
{
    for (auto& criterion : validation.criteria)
        detail::shorten_blank_and_standards(criterion.formula.text);
}

template<class Other>
void migrate_module(Other&)
{
}

} // namespace

v6::PelquinProtocolData migrate_one(PelquinProtocolData const& data)
{
    using namespace osr::foundation::data::common;
    auto next = osr::foundation::data::start_migration<v6::PelquinProtocolData>(
        data, commondata::v6::migrate_one(commondata::v5::migrate_one(data.common)));
    for (auto& module : next.common.modules)
        std::visit([](auto& held) { migrate_module(held); }, module.as_variant());
    return next;
}

} // namespace data::protocol::pelquin::v5
