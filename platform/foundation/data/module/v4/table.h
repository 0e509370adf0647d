#pragma once

// A table of the current kind: named columns and rows of optional cells holding a text, a 32-bit
// integer, a number with its display format, a list of such numbers, or a uuid (in this order).

#include "foundation/data/v2/double_value.h"
#include "foundation/data/v2/double_vector_value.h"
#include "foundation/json/codec_fwd.h"

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace osr::foundation::data::module::v4 {

using TableCell = std::variant<std::string, std::int32_t, data::v2::DoubleValue, data::v2::DoubleVectorValue,
                               boost::uuids::uuid>;
using TableRow = std::vector<std::optional<TableCell>>;

struct Table {
    static constexpr std::string_view json_tag = "Table";

    boost::uuids::uuid id{};
    std::string urn;
    std::vector<std::string> column_names;
    std::vector<TableRow> rows;

    // Position of the column called `name`; throws std::out_of_range when there is none.
    [[nodiscard]] std::size_t col_index(std::string_view name) const;

    bool operator==(Table const&) const = default;
};
BOOST_DESCRIBE_STRUCT(Table, (), (id, urn, column_names, rows))

} // namespace osr::foundation::data::module::v4

// A cell keeps its kind through JSON: a text is a string, an integer a number, a DoubleValue its
// object, a DoubleVectorValue an array of those, and a uuid {"uuid": "..."}.
template<>
struct osr::foundation::json::Codec<osr::foundation::data::module::v4::TableCell> {
    using Cell = osr::foundation::data::module::v4::TableCell;
    static constexpr unsigned kinds = kind_string | kind_number | kind_object | kind_array;

    static void write(Cell const& value, nlohmann::json& out);
    static void write(Cell const& value, nlohmann::ordered_json& out);
    static bool read(nlohmann::json const& in, Cell& value, ReadError& error);
    static bool read(nlohmann::ordered_json const& in, Cell& value, ReadError& error);
};
