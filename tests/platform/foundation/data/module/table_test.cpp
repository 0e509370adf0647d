/*
 * Checks how data tables of format versions 3 and 4 travel through JSON and how they look up
 * columns by name. Each format test builds a table with one cell of each kind it covers, sends it
 * through expect_round_trip for equality, then inspects the returned JSON, so that both the values
 * and the stored form are pinned. The last test needs no JSON and covers the lookup alone.
 */
#include "foundation/data/module/v3/table.h"
#include "foundation/data/module/v4/table.h"
#include "round_trip.h"

#include <boost/uuid/string_generator.hpp>

#include <cmath>
#include <limits>

namespace module = osr::foundation::data::module;
namespace v2data = osr::foundation::data::v2;
using kivo::test::expect_round_trip;
using nlohmann::ordered_json;

namespace {

auto const table_id = boost::uuids::string_generator()("0f0e0d0c-0b0a-4908-8706-050403020100");
std::string const table_id_text = "0f0e0d0c-0b0a-4908-8706-050403020100";

} // namespace

TEST(TableV3Json, KeepsTheKindOfEveryCell)
{
    double const nan = std::numeric_limits<double>::quiet_NaN();
    // 2 and 2.0 sit side by side because both could be written as 2; the stored row tells them
    // apart as 2 and {"double": "2"}.
    module::v3::Table const table{table_id, "osr.mvx.protocol.layout", {"text", "int", "double", "uuid", "absent"},
                                  {{std::string(table_id_text), 2, 2.0, table_id, std::nullopt}, {std::string(), -1, 1.5}}};
    auto const stored = expect_round_trip(table);
    EXPECT_EQ(stored["rows"][0], ordered_json::parse(R"([")" + table_id_text + R"(", 2, {"double": "2"}, {"uuid": ")"
                                                     + table_id_text + R"("}, null])"));

    // NaN never equals itself, so expect_round_trip would fail here; the value is read back and
    // tested with isnan instead.
    module::v3::Table with_nan{.rows = {{nan}}};
    auto const back = osr::foundation::json::read<module::v3::Table>(osr::foundation::json::write(with_nan));
    EXPECT_TRUE(std::isnan(std::get<double>(*back.rows[0][0])));
}

TEST(TableV4Json, KeepsTheKindOfEveryCell)
{
    v2data::DoubleValue const value{0.812, v2data::NumberSpec{.format = 'f', .precision = 3, .suffix = "OD"}};
    module::v4::Table const table{
        table_id, "osr.plq.data.assay.assay.samples_result", {"name", "count", "value", "values", "id"},
        {{std::string(table_id_text), 3, value, v2data::DoubleVectorValue{{1.0}, {2.0}}, table_id}, {std::nullopt}}};
    auto const stored = expect_round_trip(table);
    auto const& row = stored["rows"][0];
    EXPECT_EQ(row[0], table_id_text);
    EXPECT_EQ(row[1], 3);
    EXPECT_EQ(row[2]["value"], "0.812");
    EXPECT_EQ(row[3][1]["value"], "2");
    EXPECT_EQ(row[4], ordered_json({{"uuid", table_id_text}}));
    // The formatted value must sit in the third alternative of the cell's variant.
    EXPECT_EQ(table.rows[0][2]->index(), 2U);
}

TEST(Table, ColumnIndexNamesTheMissingColumn)
{
    // With "x" at 0 and 2, the lookup yields the first, 0.
    module::v4::Table const table{.urn = "t", .column_names = {"x", "y", "x"}};
    EXPECT_EQ(table.col_index("y"), 1U);
    EXPECT_EQ(table.col_index("x"), 0U);
    try {
        (void)table.col_index("z");
        FAIL() << "no exception";
    } catch (std::exception const& error) {
        EXPECT_STREQ(error.what(), "Table 't' has no column 'z'.");
    }
    EXPECT_THROW((void)module::v3::Table{}.col_index("x"), std::out_of_range);
}
