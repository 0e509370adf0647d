#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace osr::foundation::data::module::detail {

// Position of the first column called `name`; throws std::out_of_range naming the column and the
// table when there is none.
std::size_t column_index(std::vector<std::string> const& column_names, std::string_view name, std::string_view urn);
// Position of the first column called `name`, or nothing: for readers to whom a missing column is
// an ordinary case, not a fault.
std::optional<std::size_t> find_column(std::vector<std::string> const& column_names, std::string_view name);

} // namespace osr::foundation::data::module::detail
