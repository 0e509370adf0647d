#pragma once

// A table of the older kind: named columns and rows of optional plain cells (text, 32-bit integer,
// double, uuid). Component input tables and plate layouts still use it.

#include "foundation/data/module/detail/table_of.h"
#include "foundation/json/codec_fwd.h"

#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace osr::foundation::data::module::v3 {

using TableCell = std::variant<std::string, std::int32_t, double, boost::uuids::uuid>;
using TableRow = std::vector<std::optional<TableCell>>;

using Table = detail::TableOf<TableCell>;

} // namespace osr::foundation::data::module::v3

// A cell keeps its kind through JSON: a text is a string, an integer a number, a double
// {"double": "1.5"} (the stored-double text, so NaN survives) and a uuid {"uuid": "..."}.
template<>
struct osr::foundation::json::Codec<osr::foundation::data::module::v3::TableCell> {
    using Cell = osr::foundation::data::module::v3::TableCell;
    static constexpr unsigned kinds = kind_string | kind_number | kind_object;

    // Defined for nlohmann::json, nlohmann::ordered_json and json::TreeValue.
    template<class Json>
    static void write(Cell const& value, Json& out);
    template<class Json>
    static bool read(Json const& in, Cell& value, ReadError& error);
};
