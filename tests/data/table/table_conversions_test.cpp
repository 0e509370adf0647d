/*
 * Checks the conversions between stored result tables and what the application shows or computes
 * with: texts, display cells, points, maps for the interface, and numbers parsed from text. Small
 * tables are built in memory by the helpers below, passed through a conversion and compared with
 * the full expected result. Cells may be absent, and rows may be shorter than the list of columns,
 * so many cases probe those gaps. The tests on text and display cells derive from the English
 * catalogue fixture because number formats can refer to translated texts.
 */
#include "data/table/label_result_cell.h"
#include "data/format/parse_double.h"
#include "data/table/table_data.h"
#include "data/table/table_qvariant.h"
#include "data/table/table_text.h"
#include "data/well_data/well_data_config_conversions.h"

#include "english_catalogue.h"
#include "log_capture.h"

#include <boost/uuid/string_generator.hpp>

#include <optional>

namespace {

namespace v1 = osr::foundation::data::module::v1;
namespace v3 = osr::foundation::data::module::v3;
namespace v4 = osr::foundation::data::module::v4;
using osr::foundation::data::v2::DoubleValue;
using osr::foundation::data::v2::DoubleVectorValue;
using osr::foundation::data::v2::NumberSpec;
using osr::foundation::math::Point2D;
using Strings = std::vector<std::string>;

// A fixed id makes tables from the helper comparable as a whole. One test also expects its exact
// text, so the two literals must stay equal.
auto const some_id = boost::uuids::string_generator()("0f8fad5b-d9cb-469f-a165-70867728950e");

// Leaving out the spec gives a number without a stored format, which is different from a spec
// whose fields are all defaults.
DoubleValue number(double value, std::optional<NumberSpec> spec = std::nullopt)
{
    return {value, std::move(spec)};
}

v4::Table table_with(Strings columns, std::vector<v4::TableRow> rows = {})
{
    return {some_id, "osr.test.table", std::move(columns), std::move(rows)};
}

using TableText = EnglishTest;

// An id cell gives an empty text in a row, just as an absent cell does, yet converting that cell
// alone to a QVariant yields the id's text. The empty strings keep the positions: five cells in,
// five texts out.
TEST_F(TableText, OlderRowsGiveOneTextPerCell)
{
    v3::TableRow const row{std::nullopt, v3::TableCell(std::string("a")), v3::TableCell(std::int32_t(-7)),
                           v3::TableCell(2.5), v3::TableCell(some_id)};
    EXPECT_EQ(data::table::stringify_table_row(row), (Strings{"", "a", "-7", "2.5", ""}));
    EXPECT_EQ(data::table::to_qvariant(row[4]), QVariant(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e")));
}

TEST_F(TableText, NumbersAreWrittenWithPrefixAndUnit)
{
    // The prefix and suffix are set apart from the number by a space, which gives "~ 1.5 OD".
    NumberSpec affixed{.prefix = "~", .suffix = "OD"};
    // With truncate off, the zeros up to the precision stay, so 2 is written as 2.00. An empty
    // suffix must not leave a trailing space behind.
    NumberSpec empty_suffix{.precision = 2, .truncate = false, .suffix = ""};
    v4::TableRow const row{std::nullopt,
                           v4::TableCell(std::string("a")),
                           v4::TableCell(std::int32_t(12)),
                           v4::TableCell(number(1.5, affixed)),
                           v4::TableCell(number(2, empty_suffix)),
                           v4::TableCell(DoubleVectorValue{number(1), number(2)}),
                           v4::TableCell(DoubleVectorValue{}),
                           v4::TableCell(some_id)};
    // The values of a vector cell share one text, separated by line feeds, and an empty vector
    // gives an empty text.
    EXPECT_EQ(data::table::stringify_table_row(row), (Strings{"", "a", "12", "~ 1.5 OD", "2.00", "1\n2", "", ""}));
}

// A table with columns but no rows must convert to nothing at all, not to a header row; callers
// that want the names have to take them from the table.
TEST_F(TableText, ColumnNamesAreNeverPartOfTheRows)
{
    auto const empty = table_with({"name", "value"});
    EXPECT_TRUE(data::table::stringify_table(empty).empty());
    EXPECT_TRUE(data::table::label_result_table_from(empty).empty());

    auto const one_row = table_with({"name"}, {{v4::TableCell(std::string("S1"))}});
    EXPECT_EQ(data::table::stringify_table(one_row), std::vector<Strings>{{"S1"}});
}

TEST_F(TableText, DisplayCellsKeepValuesAndFormats)
{
    // Sets fields away from what an unformatted number gets, so a field lost on the way to the
    // display format would show up in the comparison.
    NumberSpec const stored{.format = 'g', .precision = 2, .truncate = false, .omit_group_separator = true,
                            .suffix = "RFU", .nan_text_id = "quantity-out-of-range"};
    auto const table = table_with({"a", "b", "c", "d", "e", "f"},
                                  {{std::nullopt, v4::TableCell(std::string("x")), v4::TableCell(std::int32_t(3)),
                                    v4::TableCell(number(1.5)), v4::TableCell(DoubleVectorValue{number(4, stored)}),
                                    v4::TableCell(some_id)}});
    auto const rows = data::table::label_result_table_from(table);
    // The size checks are fatal because the lines after them index into the rows and cells.
    ASSERT_EQ(rows.size(), 1u);
    auto const& cells = rows[0];
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells[0], data::table::LabelResultCell(std::string()));
    EXPECT_EQ(cells[1], data::table::LabelResultCell(std::string("x")));
    EXPECT_EQ(cells[2], data::table::LabelResultCell(std::string("3")));
    EXPECT_EQ(cells[5], data::table::LabelResultCell(std::string()));

    // Without a stored format: fixed, 3 decimals, zeros cut, groups kept, out of range for infinities.
    data::format::DisplayValue const plain{1.5, {'f', 3, true, false, {}, {}, {}, 3}};
    EXPECT_EQ(cells[3], data::table::LabelResultCell(plain));
    // The stored text id has been resolved to its English wording here, which is why this test
    // needs the catalogue.
    data::format::NumberDisplaySpec const converted{'g', 2, false, true, QStringLiteral("Out of Range"), {}, QStringLiteral("RFU"), 3};
    // A vector with a single element remains a list of values and does not collapse into a plain
    // number cell.
    EXPECT_EQ(cells[4], data::table::LabelResultCell(std::vector<data::format::DisplayValue>{{4.0, converted}}));
}

// A kinetic run's table has a few formats over many cells: each cell keeps its own, whichever
// cell came before it.
TEST_F(TableText, DisplayCellsTakeEachTheirOwnFormat)
{
    NumberSpec const rfu{.precision = 0, .suffix = "RFU"};
    NumberSpec const od{.format = 'g', .precision = 4, .suffix = "OD", .nan_text_id = "quantity-out-of-range"};
    // The formats alternate on purpose, between cells, across the row break and inside the vector
    // cell, with unformatted numbers in between. A converter that reused the previous format
    // without comparing it would give 3 or 7 the wrong one.
    auto const table = table_with({"a", "b", "c", "d"},
                                  {{v4::TableCell(number(1, rfu)), v4::TableCell(number(2, od)), v4::TableCell(number(3)),
                                    v4::TableCell(number(4, rfu))},
                                   {v4::TableCell(DoubleVectorValue{number(5, od), number(6, rfu), number(7)}),
                                    v4::TableCell(number(8, od)), std::nullopt, v4::TableCell(number(9, od))}});
    data::format::NumberDisplaySpec const as_rfu{'f', 0, true, false, {}, {}, QStringLiteral("RFU"), 3};
    data::format::NumberDisplaySpec const as_od{'g', 4, true, false, QStringLiteral("Out of Range"), {}, QStringLiteral("OD"), 3};
    // A default-constructed display format is what a number without a stored spec must get.
    data::format::NumberDisplaySpec const plain{};
    using data::table::LabelResultCell;
    using Values = std::vector<data::format::DisplayValue>;
    auto const rows = data::table::label_result_table_from(table);
    EXPECT_EQ(rows, (std::vector<data::table::LabelResultRow>{
                        {LabelResultCell(std::pair(1.0, as_rfu)), LabelResultCell(std::pair(2.0, as_od)),
                         LabelResultCell(std::pair(3.0, plain)), LabelResultCell(std::pair(4.0, as_rfu))},
                        {LabelResultCell(Values{{5.0, as_od}, {6.0, as_rfu}, {7.0, plain}}),
                         LabelResultCell(std::pair(8.0, as_od)), LabelResultCell(std::string()),
                         LabelResultCell(std::pair(9.0, as_od))}}));
}

// The table has an x column but none named y. That is one error for the whole table, not a warning
// for each row, and the result is empty.
TEST(TableToPoints, WithoutAColumnLogsOneErrorAndGivesNothing)
{
    kivo::test::LogCapture log;
    auto const table = table_with({"x", "value"}, {{v4::TableCell(number(1)), v4::TableCell(number(2))}});
    EXPECT_TRUE(data::table::table_to_points(table).empty());
    auto const lines = log.lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, spdlog::level::err);
    EXPECT_TRUE(lines[0].text.starts_with("table to points failed with: ")) << lines[0].text;
    // Only the presence of a reason after the prefix is checked, so its wording may change.
    EXPECT_GT(lines[0].text.size(), std::string_view("table to points failed with: ").size());
}

// The columns are given as y before x to prove that they are found by name: the first row becomes
// the point (1, 10). Three rows are skipped: one has text for x, even though it looks like a
// number, one is too short, and one has no y.
TEST(TableToPoints, RowsWithoutTwoNumbersAreSkippedWithAWarning)
{
    kivo::test::LogCapture log;
    double const nan = std::numeric_limits<double>::quiet_NaN();
    auto const table = table_with({"y", "x"}, {{v4::TableCell(number(10)), v4::TableCell(number(1))},
                                               {v4::TableCell(number(20)), v4::TableCell(std::string("1.0"))},
                                               {v4::TableCell(number(30))},
                                               {std::nullopt, v4::TableCell(number(3))},
                                               {v4::TableCell(number(nan, NumberSpec{})), v4::TableCell(number(4))}});
    auto const points = data::table::table_to_points(table);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], (Point2D{1, 10}));
    // NaN is a number as far as the conversion is concerned, so the last row is kept. Its fields
    // are checked one by one because NaN never compares equal to itself.
    EXPECT_EQ(points[1].x, 4);
    EXPECT_TRUE(std::isnan(points[1].y));
    EXPECT_EQ(log.count("Point table row does not have valid x and y values."), 3u);
}

TEST(SetTableData, ReplacesTheRowsAndKeepsTheRest)
{
    auto table = table_with({"x", "y"}, {{v4::TableCell(std::string("old"))}});
    // Empty data removes the old row. The comparison with a fresh table covers the id and the
    // column names too.
    data::table::set_table_data(table, std::vector<Strings>{});
    EXPECT_EQ(table, table_with({"x", "y"}));

    std::vector<Point2D> const points{{1, 2}, {-3.5, 4e-9}, {0, 0}};
    data::table::set_table_data(table, points);
    EXPECT_EQ(table.rows[1], (v4::TableRow{v4::TableCell(number(-3.5)), v4::TableCell(number(4e-9))}));
    // The round trip works because the columns are called x and y, the names the conversion back
    // looks for.
    EXPECT_EQ(data::table::table_to_points(table), points);

    // An empty text becomes a cell that is present and holds an empty string, not an absent one,
    // and an empty row stays as a row.
    data::table::set_table_data(table, std::vector<Strings>{{"a", ""}, {}});
    EXPECT_EQ(table.rows, (std::vector<v4::TableRow>{{v4::TableCell(std::string("a")), v4::TableCell(std::string())}, {}}));

    NumberSpec const spec{.suffix = "OD"};
    // The mixed cells keep their kind and the number keeps its spec. The row has three cells for
    // two columns, so the width is not adjusted to the column names.
    data::table::set_table_data(table, std::vector<std::vector<data::table::ResultTableCell>>{
                                    {std::string("S1"), number(0.5, spec), DoubleVectorValue{number(1), number(2)}}});
    EXPECT_EQ(table.rows, (std::vector<v4::TableRow>{{v4::TableCell(std::string("S1")), v4::TableCell(number(0.5, spec)),
                                                      v4::TableCell(DoubleVectorValue{number(1), number(2)})}}));
    EXPECT_EQ(table.column_names, (Strings{"x", "y"}));
    EXPECT_EQ(table.id, some_id);
}

// A text, the locale to read it in and the result; no value means that the text must be refused.
struct ParseCase {
    char const* text;
    char const* locale;
    std::optional<double> value;
    friend void PrintTo(ParseCase const& c, std::ostream* os) { *os << '"' << c.text << "\" " << c.locale; }
};

class TryParseDouble : public testing::TestWithParam<ParseCase> {};

TEST_P(TryParseDouble, ReadsAsTheLocaleDoes)
{
    EXPECT_EQ(data::format::try_parse_double(GetParam().text, QLocale(QString::fromLatin1(GetParam().locale))), GetParam().value);
}

// Group separators are refused instead of skipped. Otherwise "0,812" in US English could turn into
// 812, a thousand times what a user with a decimal comma meant. The same comma is the decimal sign
// in German, where "2,5" gives 2.5. The whole text has to be a number, so the unit in "1.5OD"
// rules it out.
INSTANTIATE_TEST_SUITE_P(Table, TryParseDouble,
                         testing::Values(ParseCase{"", "en_US", std::nullopt}, ParseCase{"2.5", "en_US", 2.5},
                                         ParseCase{"-1e3", "en_US", -1000.0}, ParseCase{"1,234.5", "en_US", std::nullopt},
                                         ParseCase{"0,812", "en_US", std::nullopt}, ParseCase{"1.234,5", "de_DE", std::nullopt},
                                         ParseCase{"2,5", "de_DE", 2.5}, ParseCase{"1.5OD", "en_US", std::nullopt},
                                         ParseCase{"abc", "en_US", std::nullopt}));

TEST(OlderTableRows, AreKeyedByColumnName)
{
    v3::Table table{some_id, "osr.test.component", {"name", "conc", "id", "extra", "more"}, {}};
    // Both rows are shorter than the five column names, and the first ends with an absent cell, so
    // the two kinds of gap can be told apart below.
    table.rows.push_back({v3::TableCell(std::string("S1")), v3::TableCell(2.5), std::nullopt});
    table.rows.push_back({v3::TableCell(std::int32_t(1)), v3::TableCell(std::int32_t(2))});

    // A row index below zero or past the end gives an empty map, not an error; with two rows, 2 is
    // the first index out of range.
    EXPECT_TRUE(data::table::to_qvariantmap(table, -1).isEmpty());
    EXPECT_TRUE(data::table::to_qvariantmap(table, 2).isEmpty());
    auto const first = data::table::to_qvariantmap(table, 0);
    // Columns beyond the end of the row get no key, while an absent cell gets its key with an
    // invalid value. The keys are in alphabetical order because QVariantMap sorts them.
    EXPECT_EQ(first.keys(), (QStringList{"conc", "id", "name"}));
    EXPECT_EQ(first.value("name"), QVariant(QStringLiteral("S1")));
    EXPECT_EQ(first.value("conc"), QVariant(2.5));
    EXPECT_FALSE(first.value("id").isValid());

    table.column_names = {"same", "same"};
    // With equal column names the later cell wins: the second row holds 1 and 2, and 2 remains.
    EXPECT_EQ(data::table::to_qvariantmap(table, 1), (QVariantMap{{"same", 2}}));
}

TEST(WellDataConfig, GivesItsKindAndItsOneOption)
{
    using Type = data::well_data::WellDataComponentConfigObject::ConfigType;
    using Config = std::optional<v1::WellDataTableConfig>;
    // The standard config carries a unit and a flag, but the map expected below has only the unit.
    Config const standard = v1::WellDataTableConfig(v1::StandardDataTableConfig{"ng/ml", true});
    Config const sample = v1::WellDataTableConfig(v1::SampleWellDataTableConfig{true});
    Config const subtract = v1::WellDataTableConfig(v1::SubtractionWellDataTableConfig{true});
    Config const b0 = v1::WellDataTableConfig(v1::B0WellDataTableConfig{false});

    EXPECT_EQ(data::well_data::type_of(std::nullopt), Type::None);
    EXPECT_EQ(data::well_data::type_of(standard), Type::Standard);
    EXPECT_EQ(data::well_data::type_of(sample), Type::Sample);
    EXPECT_EQ(data::well_data::type_of(subtract), Type::Subtraction);
    EXPECT_EQ(data::well_data::type_of(b0), Type::B0);

    // No config gives the kind None and an empty map, so callers need not test for it first.
    EXPECT_TRUE(data::well_data::to_qvariantmap(Config()).isEmpty());
    EXPECT_EQ(data::well_data::to_qvariantmap(standard), (QVariantMap{{"unit", QStringLiteral("ng/ml")}}));
    EXPECT_EQ(data::well_data::to_qvariantmap(sample), (QVariantMap{{"allow_override", true}}));
    EXPECT_EQ(data::well_data::to_qvariantmap(subtract), (QVariantMap{{"subtract", true}}));
    // The key differs with the kind of config, and an option that is false is still listed, which
    // sets it apart from a config that lacks the option.
    EXPECT_EQ(data::well_data::to_qvariantmap(b0), (QVariantMap{{"apply_b0", false}}));
}

} // namespace
