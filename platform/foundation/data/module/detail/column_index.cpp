/*
 * Finds columns by a linear, case-sensitive search. The throwing form calls the optional one, so
 * both agree on which column a name means.
 */
#include "foundation/data/module/detail/column_index.h"

#include <algorithm>
#include <stdexcept>

namespace osr::foundation::data::module::detail {

std::size_t column_index(std::vector<std::string> const& column_names, std::string_view name, std::string_view urn)
{
    auto const found = find_column(column_names, name);
    if (!found)
        throw std::out_of_range("Table '" + std::string(urn) + "' has no column '" + std::string(name) + "'.");
    return *found;
}

std::optional<std::size_t> find_column(std::vector<std::string> const& column_names, std::string_view name)
{
    auto const found = std::ranges::find(column_names, name);
    if (found == column_names.end())
        return std::nullopt;
    // In the columns "id", "value", "value", the name "value" gives 1.
    return static_cast<std::size_t>(found - column_names.begin());
}

} // namespace osr::foundation::data::module::detail
