#pragma once

// The oldest way an assay kept its labels and readings: one module per label kind whose rows are
// the labels (the first cell an integer label number), with one measurement table per readout
// lined up row by row with the labels (cell 0 the value, cell 1 its time stamp as text).

#include "foundation/data/module/v3/table.h"

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace osr::foundation::data::module::v1 {

struct LabelTableModule {
    static constexpr std::string_view json_tag = "LabelTable";

    boost::uuids::uuid id{};
    std::string urn;
    std::vector<std::string> column_names;
    std::vector<v3::TableRow> rows;
    std::vector<v3::Table> measurement_tables;

    bool operator==(LabelTableModule const&) const = default;
};
BOOST_DESCRIBE_STRUCT(LabelTableModule, (), (id, urn, column_names, rows, measurement_tables))

} // namespace osr::foundation::data::module::v1
