// A result table of an assay: column titles by key, cell texts, the formula column of a direct
// single-cuvette evaluation, renamed rows and the table's CSV.

#include "assay_fixture.h"
#include "result_texts.h"

#include "data/assay/view/result_model.h"
#include "data/protocol/formula/formula.h"
#include "wait_for.h"

#include <QFontMetricsF>
#include <QSignalSpy>
#include <QTextOption>

#include <boost/uuid/random_generator.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace kivo::test::assay {
namespace {

using data::assay::view::ResultModel;
using data::protocol::pelquin::PelquinProtocol;
using data::well_data::LabelType;
using kivo::test::results::ResultTextsTest;
using Cell = data::table::ResultTableCell;
using Number = osr::foundation::data::v2::DoubleValue;
using Numbers = osr::foundation::data::v2::DoubleVectorValue;
using Spec = osr::foundation::data::v2::NumberSpec;

// Tests the table model that presents one label type's results of an assay. A test stores a header
// of column keys and rows of cells with set_result; the model derives titles, texts, roles, line
// counts and column widths from them and writes the same table as CSV. Display and CSV
// deliberately differ in units, group separators and hidden columns, so both are compared. Later
// tests change the assay under a living model and count its signals.
Cell number(double value, Spec spec = {})
{
    return Number{value, spec};
}

// Reads the titles through headerData, as a view does, so columns the model adds or blanks out by
// itself are included.
QStringList titles(ResultModel const& model)
{
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts.append(model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    return texts;
}

// An index outside the table or an invalid variant comes back as an empty string, so an empty
// result alone does not prove that the cell exists.
QString text(ResultModel const& model, int row, int column, int role = Qt::DisplayRole)
{
    return model.data(model.index(row, column), role).toString();
}

// A quantitative, direct evaluation with a formula, which is what gives the cuvette's sample table
// its extra formula column. Each call builds a new protocol, so a test can change one without
// touching another.
std::shared_ptr<PelquinProtocol> direct_formula_protocol()
{
    auto protocol = std::make_shared<PelquinProtocol>();
    protocol->set_evaluation(data::protocol::Evaluation::Quantitative);
    protocol->set_analysis(data::protocol::Analysis::Direct);
    protocol->set_evaluation_formula("OD[0]*2");
    protocol->set_evaluation_unit("mg/L");
    return protocol;
}

using ResultModelTest = ResultTextsTest;

// The name of a blank is kept as a column but shown without title or text, so column indices still
// match the header. The CSV leaves that column out altogether: three fields instead of four.
TEST_F(ResultModelTest, BlanksShowWhereAndWhatWasRead)
{
    auto const assay = cuvette_assay();
    assay->set_result(LabelType::Blanks, {"name", "well", "readout", "value"},
                      {{std::string("Blank"), std::string("A1"), std::string("1"), number(0.05)}});
    ResultModel const model(assay, LabelType::Blanks);
    EXPECT_EQ(titles(model), (QStringList{"", "Position(s)", "Readout", "OD Values"}));
    EXPECT_EQ(text(model, 0, 0), QString());
    EXPECT_EQ(text(model, 0, 3), QStringLiteral("0.05"));
    EXPECT_EQ(model.to_csv(".", ","), QStringLiteral("Position(s),Readout,OD Values\nA1,1,0.05\n"));
    EXPECT_EQ(model.measured_quantity_unit(), QStringLiteral("OD"));
    // The comparison is with a variant holding an empty string; an invalid variant would not be
    // equal to it.
    EXPECT_EQ(model.headerData(0, Qt::Vertical, Qt::DisplayRole), QVariant(QString()));
}

TEST_F(ResultModelTest, ADirectFormulaGetsALastColumnUnlessItsMethodIsHidden)
{
    auto const protocol = direct_formula_protocol();
    auto const assay = std::make_shared<TestCuvetteAssay>(protocol);
    assay->set_result(LabelType::Samples, {"name", "result"}, {{std::string("S1"), number(4)}});
    ResultModel const model(assay, LabelType::Samples);
    EXPECT_TRUE(model.has_formula());
    EXPECT_EQ(model.result_unit(), QStringLiteral("mg/L"));
    // The result has two columns; the third is added by the model and has no cell behind it in the
    // assay.
    ASSERT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.data(model.index(0, 2), ResultModel::TypeRole).toInt(), ResultModel::Formula);
    EXPECT_EQ(model.data(model.index(0, 1), ResultModel::TypeRole).toInt(), ResultModel::Value);
    // Compares pointers: the model hands out the protocol's own formula object, not a copy, so the
    // pointer depends on the protocol staying alive.
    EXPECT_EQ(model.data(model.index(0, 2), ResultModel::FormulaRole).value<data::protocol::formula::Formula*>(),
              protocol->q_evaluation_formula_ptr());
    // The formula column stays in the CSV with an empty title and empty fields, hence the
    // separator at the end of both lines.
    EXPECT_EQ(model.to_csv(".", ","), QStringLiteral("Name,Result,\nS1,4,\n"));

    auto const hidden = direct_formula_protocol();
    // Hiding the evaluation method is the only difference from the first protocol, so it alone
    // decides that the formula column goes away.
    hidden->set_hidden_restriction(data::protocol::RestrictionKey::EvaluationMethod, true);
    auto const other = std::make_shared<TestCuvetteAssay>(hidden);
    other->set_result(LabelType::Samples, {"name", "result"}, {{std::string("S1"), number(4)}});
    EXPECT_FALSE(ResultModel(other, LabelType::Samples).has_formula());
}

// A title depends on more than its key: the kind of assay, the label type and the other columns
// decide whether a number is added.
TEST_F(ResultModelTest, ReadingColumnsAreTitledByTheirKey)
{
    struct Case {
        std::vector<std::string> header;
        // Chooses the assay as well as the evaluation: true gives a quantitative cuvette assay,
        // false the default plate assay, which does not use the protocol made in the loop.
        bool quantitative_cuvette;
        LabelType label;
        QStringList expected;
    };
    // In a quantitative cuvette, readout_1 becomes "Readout #1" beside a second readout but plain
    // "Readout" alone. Wavelength keys drop the part up to the @, and abs@450|620 reads "450
    // (620)". Keys of no known form, such as x, fall back to "Readout". For blanks the first
    // column stays untitled whatever its key.
    std::vector<Case> const cases{
        {{"readout_1", "readout_2"}, true, LabelType::Samples, {"Readout #1", "Readout #2"}},
        {{"readout_1"}, true, LabelType::Samples, {"Readout"}},
        {{"readout_1", "readout_2"}, false, LabelType::Samples, {"Readout", "Readout"}},
        {{"abs@450|620", "450|620"}, false, LabelType::Samples, {"450 (620)", "450 (620)"}},
        {{"corrected_3", "x", "y"}, false, LabelType::Standards, {"Corrected #3", "Readout", "Readout"}},
        {{"corrected_3", "x", "y"}, false, LabelType::Blanks, {"", "Readout", "Readout"}},
        {{"corrected_3", "x"}, false, LabelType::Standards, {"Corrected", "Readout"}},
    };
    for (auto const& c : cases) {
        auto const protocol = std::make_shared<PelquinProtocol>();
        if (c.quantitative_cuvette)
            protocol->set_evaluation(data::protocol::Evaluation::Quantitative);
        auto const assay = c.quantitative_cuvette ? std::shared_ptr<data::assay::BaseAssay>(
                                                        std::make_shared<TestCuvetteAssay>(protocol))
                                                  : plate_assay();
        // No rows are needed, as the titles must follow from the header even while the table is
        // empty.
        assay->set_result(c.label, c.header, {});
        EXPECT_EQ(titles(ResultModel(assay, c.label)), c.expected) << c.header.front();
    }
}

// One table shows the three forms of a number: on screen with group separators, prefix and suffix,
// for editing without the suffix, and in the CSV without suffix or group separators.
TEST_F(ResultModelTest, CellsAndTheirCsvFields)
{
    auto const assay = cuvette_assay();
    Spec unit;
    unit.prefix = "~";
    unit.suffix = "mg";
    assay->set_result(LabelType::Standards, {"name", "value", "concentration"},
                      {{std::string("Std. 1"), Numbers{Number{0.1, {}}, Number{0.25, {}}, Number{1234.5, {}}}, number(1.5, unit)}});
    ResultModel const model(assay, LabelType::Standards);
    // A list puts each number on a line of its own within one cell. The CSV spreads the same list
    // over three lines and leaves the other columns empty after the first.
    EXPECT_EQ(text(model, 0, 1), QStringLiteral("0.1\n0.25\n1,234.5"));
    EXPECT_EQ(text(model, 0, 2), QStringLiteral("~ 1.5 mg"));
    // The edit text drops the unit but keeps the prefix, which qualifies the value itself; the CSV
    // field does the same.
    EXPECT_EQ(text(model, 0, 2, Qt::EditRole), QStringLiteral("~ 1.5"));
    EXPECT_TRUE(model.data(model.index(0, 0), ResultModel::IsNameRole).toBool());
    // Row 1 does not exist, and asking for it must give an empty text.
    EXPECT_EQ(text(model, 1, 0), QString());
    // Numbers carry the CSV decimal point and no group separators; names keep their text.
    EXPECT_EQ(model.to_csv(",", ";"),
              QStringLiteral("Name;OD Values;Concentration\nStd. 1;0,1;~ 1,5\n;0,25;\n;1234,5;\n"));
}

// A kinetic run's many columns are shared out among the measuring threads: every column, the
// last ones included, gets a width its title and each line of its cells fit in on one line.
TEST_F(ResultModelTest, MeasuredColumnsFitTheirTitlesAndTheLinesOfTheirCells)
{
    // Makes 39 columns: the name, 37 cycles and the value list at the end. The last one is of a
    // different kind, so a column skipped at the end of the work would be noticed.
    constexpr int cycles = 37;
    auto const assay = cuvette_assay();
    Spec unit;
    unit.suffix = "mg/L";
    std::vector<std::string> header{"name"};
    for (int cycle = 1; cycle <= cycles; ++cycle)
        header.push_back("corrected_" + std::to_string(cycle));
    header.push_back("value");
    std::vector<std::vector<Cell>> rows;
    for (int row = 0; row < 5; ++row) {
        std::vector<Cell> cells{std::string("Sample ") + std::to_string(row)};
        for (int cycle = 1; cycle <= cycles; ++cycle)
            cells.push_back(number(std::pow(10.0, (row + cycle) % 7) + cycle / 8.0, unit));
        cells.push_back(Numbers{Number{0.5, {}}, Number{12345.625, {}}, Number{row * 3.0, {}}});
        rows.push_back(std::move(cells));
    }
    assay->set_result(LabelType::Samples, header, rows);
    ResultModel model(assay, LabelType::Samples);
    QSignalSpy measured(&model, &ResultModel::columns_measured);
    QFont title_font;
    title_font.setPointSize(8);
    QFont const cell_font;
    model.measure_columns(title_font, cell_font);
    // Measuring finishes in the background and reports by signal, so the test waits up to 30
    // seconds. It must stop here on a timeout, since the next line reads the first signal's
    // argument.
    ASSERT_TRUE(kivo::test::wait_for([&] { return !measured.isEmpty(); }, 30000));
    auto const widths = measured.first().first().value<QList<qreal>>();
    // One width per model column, in column order; the loop below indexes the list with the column
    // number.
    ASSERT_EQ(widths.size(), model.columnCount());
    QTextOption layout;
    // Cell text is measured with design metrics, while the titles below use the plain advance. A
    // different setting here could give widths that are off by fractions.
    layout.setUseDesignMetrics(true);
    QFontMetricsF const titles(title_font);
    QFontMetricsF const cells(cell_font);
    for (int column = 0; column < model.columnCount(); ++column) {
        auto const title = model.headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        // A lower bound: the model may add padding, but a title must not be wider than its column.
        EXPECT_GE(widths[column], titles.horizontalAdvance(title)) << column;
        for (int row = 0; row < model.rowCount(); ++row)
            for (auto const& line : text(model, row, column).split(QLatin1Char('\n')))
                EXPECT_GE(widths[column], cells.horizontalAdvance(line, layout)) << column << " " << line.toStdString();
    }
}

// The new name equals the old one on purpose: being renamed is a stored fact, not the result of
// comparing texts. Even so, the CSV marks the row with "(renamed)".
TEST_F(ResultModelTest, ARenamedRowSaysSoInTheCsv)
{
    auto const assay = cuvette_assay();
    auto const id = boost::uuids::random_generator()();
    assay->labelled = {labelled(standard("Std", id, 0))};
    assay->set_result(LabelType::Standards, {"name", "value"}, {{std::string("Std"), number(0.5)}});
    ResultModel const model(assay, LabelType::Standards);
    // The model already exists at this point and must notice the rename without being rebuilt.
    assay->set_result_row_name(LabelType::Standards, 0, "Std");
    EXPECT_TRUE(model.data(model.index(0, 0), ResultModel::IsNameOverriddenRole).toBool());
    // The flag belongs to the name cell; other cells of the same row do not carry it.
    EXPECT_FALSE(model.data(model.index(0, 1), ResultModel::IsNameOverriddenRole).toBool());
    EXPECT_EQ(model.to_csv(".", ","), QStringLiteral("Name,OD Values\nStd (renamed),0.5\n"));
}

// Line k of every column goes on output line k: a replicate group's positions stand beside their
// readings, the blanks' positions beside theirs; a name's own line break stays inside its field.
TEST_F(ResultModelTest, MultiLineCellsOfTheEvaluationSpreadOverTheRowsLines)
{
    struct Case {
        LabelType label;
        data::assay::BaseAssay::ResultRows rows;
        QString expected;
    };
    // Builds a list cell even for a single value, so the one reading in the second case takes the
    // path for lists and not the one for plain numbers.
    auto const readings = [](std::vector<double> const& values) {
        Numbers numbers;
        for (auto const value : values)
            numbers.push_back(Number{value, {}});
        return Cell(numbers);
    };
    // In the second case three positions meet one reading: the row takes three lines, and the
    // reading's field is empty on the last two. In the third case the name's line break is quoted
    // and adds no line to the spreading, so B4 still stands beside 0.7.
    std::vector<Case> const cases{
        {LabelType::Samples,
         {{std::string("Sample 1"), std::string("A4\nB4"), readings({0.5, 0.7})}},
         "Name,Position(s),OD Values\nSample 1,A4,0.5\n,B4,0.7\n"},
        {LabelType::Samples,
         {{std::string("Sample 1"), std::string("A4\nB4\nC4"), readings({0.5})}},
         "Name,Position(s),OD Values\nSample 1,A4,0.5\n,B4,\n,C4,\n"},
        {LabelType::Samples,
         {{std::string("Two\nlines"), std::string("A4\nB4"), readings({0.5, 0.7})}},
         "Name,Position(s),OD Values\n\"Two\nlines\",A4,0.5\n,B4,0.7\n"},
        {LabelType::Blanks,
         {{std::string("Blank"), std::string("A1\nB1\nC1"), readings({0.05, 0.06, 0.04})}},
         "Position(s),OD Values\nA1,0.05\nB1,0.06\nC1,0.04\n"},
    };
    for (auto const& c : cases) {
        auto const assay = cuvette_assay();
        assay->set_result(c.label, {"name", "well", "value"}, c.rows);
        EXPECT_EQ(ResultModel(assay, c.label).to_csv(".", ","), c.expected);
    }
}

// A row is as high as the most lines one of its cells shows, whichever columns the view made:
// a text's line breaks, a list's numbers; a blank's name, shown empty, has none.
TEST_F(ResultModelTest, EachRowKnowsTheMostLinesOfItsCells)
{
    struct Case {
        LabelType label;
        std::vector<Cell> row;
        int expected;
    };
    // A count of 0 gives an empty list, not a missing cell; such a row must still be one line
    // high.
    auto const readings = [](int count) {
        Numbers numbers;
        for (int value = 0; value < count; ++value)
            numbers.push_back(Number{value * 0.1, {}});
        return Cell(numbers);
    };
    // The largest count wins, not the sum: three positions and one reading make 3, one position
    // and four readings make 4. The four-line name of the blank is ignored, which leaves the 2
    // lines of its positions.
    std::vector<Case> const cases{
        {LabelType::Samples, {std::string("Sample 1"), std::string("A4"), number(0.5)}, 1},
        {LabelType::Samples, {std::string("Sample 1"), std::string("A4\nB4\nC4"), readings(1)}, 3},
        {LabelType::Samples, {std::string("Sample 1"), std::string("A4"), readings(4)}, 4},
        {LabelType::Samples, {std::string("Two\nlines"), std::string("A4"), number(0.5)}, 2},
        {LabelType::Samples, {std::string("Sample 1"), std::string("A4"), readings(0)}, 1},
        {LabelType::Blanks, {std::string("Blank\nof\nfour\nlines"), std::string("A1\nB1"), number(0.05)}, 2},
    };
    for (auto const& c : cases) {
        auto const assay = cuvette_assay();
        assay->set_result(c.label, {"name", "well", "value"}, {c.row});
        ResultModel const model(assay, c.label);
        EXPECT_EQ(model.row_lines(0), c.expected) << text(model, 0, 1).toStdString();
        // The height of a row outside the table is 1 rather than 0 or an error, so a view that
        // asks too early still gets a usable height.
        EXPECT_EQ(model.row_lines(1), 1) << "a row beyond the table";
    }
}

// A result with the same number of rows and columns is announced as changed data, which lets a
// view keep its state. Only a change of shape needs a reset.
TEST_F(ResultModelTest, ARefreshOfTheSameShapeKeepsTheViewAndUnitsFollowNewAssays)
{
    auto const assay = cuvette_assay();
    assay->set_result(LabelType::Samples, {"name", "value"}, {{std::string("S"), number(1)}});
    ResultModel model(assay, LabelType::Samples);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy units(&model, &ResultModel::units_changed);
    assay->set_result(LabelType::Samples, {"name", "value"}, {{std::string("S"), number(2)}});
    // Results of another label type are none of this model's business: the count of changes below
    // stays at 1.
    assay->set_result(LabelType::Blanks, {"value"}, {{number(2)}});
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(text(model, 0, 1), QStringLiteral("2"));
    // Setting the assay the model already has is no change, so the units are not announced again.
    model.set_assay(assay);
    EXPECT_EQ(units.count(), 0);
    // The new assay has no results, so the table shrinks to nothing and a reset is due. It is the
    // first one since the spy was attached.
    model.set_assay(cuvette_assay());
    EXPECT_EQ(units.count(), 1);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.rowCount(), 0);
    // Null is accepted and leaves a table without columns.
    model.set_assay(nullptr);
    EXPECT_EQ(model.columnCount(), 0);
}

// Reading the CSV with another parser checks the quoting against an independent reading of the
// format, where comparing with a fixed string would only repeat the writer's own idea of it.
TEST_F(ResultModelTest, CsvFieldsReadBackIntactByAnOutsideParser)
{
    auto const assay = cuvette_assay();
    // One name each for the separator, quotation marks, a line break and a leading equals sign,
    // plus a plain one to compare with. Each must come back character for character.
    std::vector<std::string> const names{"a;b", "say \"hi\"", "two\nlines", "=1+2", "plain"};
    data::assay::BaseAssay::ResultRows rows;
    for (auto const& name : names)
        rows.push_back({name, number(1.25)});
    assay->set_result(LabelType::Samples, {"name", "value"}, rows);
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ResultModel const model(assay, LabelType::Samples);
    auto const read = results::read_back_by_python(model.to_csv(",", ";"), QStringLiteral(";"));
    // Five names and the heading make 6 records. An unquoted line break in "two\nlines" would add
    // another, and the indices below would no longer match.
    ASSERT_EQ(read.size(), names.size() + 1);
    // Record 0 is the heading, hence the offset of 1. The value reads 1,25 because the comma was
    // passed as the decimal point.
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(read[i + 1], (QStringList{QString::fromStdString(names[i]), "1,25"}));
}

} // namespace
} // namespace kivo::test::assay
