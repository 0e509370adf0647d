#pragma once

// The tables of an assay's stored record, made and found by their urn: the base and the derived
// documents add their tables alike.

#include "foundation/data/module/v4/table.h"

#include <optional>
#include <string>
#include <vector>

namespace data::assay {

// A table ready to be added under `urn`: a fresh id, the urn and the given column names.
osr::foundation::data::module::v4::Table prepared_table(std::string const& urn,
                                                        std::vector<std::string> columns = {});

// The first table of the record under `urn`, or a prepared table with the given column names
// appended to the list (engaged when absent). The table and its fresh id are only made when
// missing.
osr::foundation::data::module::v4::Table& find_or_add_table(
    std::optional<std::vector<osr::foundation::data::module::v4::Table>>& tables, std::string const& urn,
    std::vector<std::string> columns = {});

} // namespace data::assay
