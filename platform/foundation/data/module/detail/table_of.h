#pragma once

// What every stored table form shares: an id, a urn, named columns and rows of optional cells.
// The forms differ only in their cell (module/v3/table.h, module/v4/table.h).

#include "foundation/data/module/detail/column_index.h"

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace osr::foundation::data::module::detail {

template<class Cell>
struct TableOf {
    static constexpr std::string_view json_tag = "Table";

    boost::uuids::uuid id{};
    std::string urn;
    std::vector<std::string> column_names;
    std::vector<std::vector<std::optional<Cell>>> rows;

    // Position of the column called `name`; throws std::out_of_range when there is none.
    [[nodiscard]] std::size_t col_index(std::string_view name) const { return column_index(column_names, name, urn); }
    // Position of the column called `name`, or nothing when there is none.
    [[nodiscard]] std::optional<std::size_t> find_col(std::string_view name) const { return find_column(column_names, name); }

    bool operator==(TableOf const&) const = default;

    BOOST_DESCRIBE_CLASS(TableOf, (), (id, urn, column_names, rows), (), ())
};

} // namespace osr::foundation::data::module::detail
