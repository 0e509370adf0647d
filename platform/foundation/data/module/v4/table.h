#pragma once

// A table of the current kind: named columns and rows of optional cells holding a text, a 32-bit
// integer, a number with its display format, a list of such numbers, or a uuid (in this order).

#include "foundation/data/v2/double_value.h"
#include "foundation/data/v2/double_vector_value.h"
#include "foundation/data/module/detail/table_of.h"
#include "foundation/json/codec_fwd.h"

#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace osr::foundation::data::module::v4 {

using TableCell = std::variant<std::string, std::int32_t, data::v2::DoubleValue, data::v2::DoubleVectorValue,
                               boost::uuids::uuid>;
using TableRow = std::vector<std::optional<TableCell>>;

using Table = detail::TableOf<TableCell>;

} // namespace osr::foundation::data::module::v4

// A cell keeps its kind through JSON: a text is a string, an integer a number, a DoubleValue its
// object, a DoubleVectorValue an array of those, and a uuid {"uuid": "..."}.
template<>
struct osr::foundation::json::Codec<osr::foundation::data::module::v4::TableCell> {
    using Cell = osr::foundation::data::module::v4::TableCell;
    static constexpr unsigned kinds = kind_string | kind_number | kind_object | kind_array;

    // Defined for nlohmann::json, nlohmann::ordered_json and json::TreeValue.
    template<class Json>
    static void write(Cell const& value, Json& out);
    template<class Json>
    static bool read(Json const& in, Cell& value, ReadError& error);
};
