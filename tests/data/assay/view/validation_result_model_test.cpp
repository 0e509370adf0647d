// The validation table of an assay: outcomes and blank corrections as texts, a formula object per
// row, tables that lack columns, and the table's CSV.

#include "assay_fixture.h"
#include "log_capture.h"
#include "result_texts.h"

#include "data/assay/view/validation_result_model.h"
#include "data/protocol/formula/formula.h"
#include "data/protocol/formula/editing/formula_variable_table_model.h"

#include <QSignalSpy>

namespace kivo::test::assay {
namespace {

using data::assay::view::ValidationResultModel;
using data::protocol::formula::Formula;
using data::protocol::formula::editing::FormulaVariableTableModel;
using kivo::test::results::ResultTextsTest;
using Rows = std::vector<std::vector<std::string>>;

// Cells are matched to these names by position, so a changed order here would shift the meaning of
// the full rows below. Tests that need a missing or moved column pass a header of their own.
std::vector<std::string> const full_header{"status", "name", "formula", "blank_correction"};

QVariant value(ValidationResultModel const& model, int row, int column, int role)
{
    return model.data(model.index(row, column), role);
}

using ValidationResultModelTest = ResultTextsTest;

TEST_F(ValidationResultModelTest, RowsShowOutcomesNamesAndFormulas)
{
    auto const assay = cuvette_assay();
    // The third row holds a status and a blank correction that the model does not know. "passed"
    // is not "pass", and "maybe" is neither "on" nor "off", so the row shows how unknown words are
    // treated.
    assay->set_validation_result(full_header, {{"fail", "Blank low", "BK[0] < 0.5", "on"},
                                               {"warning", "Std. high", "ST_1[0]>1.5", "off"},
                                               {"passed", "Odd", "1", "maybe"}});
    ValidationResultModel const model(assay);
    ASSERT_EQ(model.rowCount(), 3);
    // Four columns are stored but three are shown: the blank correction is left out of the count.
    // Its title can still be asked for as section 3, and section 4, past the table, gives an empty
    // string instead of an invalid QVariant.
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Status"));
    EXPECT_EQ(model.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Blank correction"));
    EXPECT_EQ(model.headerData(4, Qt::Horizontal, Qt::DisplayRole), QVariant(QString()));
    EXPECT_EQ(value(model, 0, 0, Qt::DisplayRole).toString(), QStringLiteral("Fail"));
    EXPECT_EQ(value(model, 0, 0, ValidationResultModel::StatusRole).toInt(), ValidationResultModel::Fail);
    EXPECT_EQ(value(model, 1, 0, Qt::DisplayRole).toString(), QStringLiteral("Warning"));
    EXPECT_EQ(value(model, 2, 0, Qt::DisplayRole).toString(), QString());
    // An unknown status has no text to show, yet its role still gives a usable value: it falls
    // back to Warning, not to Fail or a pass.
    EXPECT_EQ(value(model, 2, 0, ValidationResultModel::StatusRole).toInt(), ValidationResultModel::Warning);
    EXPECT_EQ(value(model, 0, 2, Qt::DisplayRole).toString(), QStringLiteral("BK[0] < 0.5"));
    EXPECT_TRUE(value(model, 0, 0, ValidationResultModel::IsStatusRole).toBool());
    EXPECT_TRUE(value(model, 0, 1, ValidationResultModel::IsNameRole).toBool());
    EXPECT_TRUE(value(model, 0, 2, ValidationResultModel::IsFormulaRole).toBool());
    // The comparison is with a QVariant that holds false, so an invalid QVariant, which toBool()
    // would also turn into false, does not pass.
    EXPECT_EQ(value(model, 0, 1, Qt::EditRole), QVariant(false));

    auto* formula = value(model, 0, 2, ValidationResultModel::FormulaRole).value<Formula*>();
    ASSERT_NE(formula, nullptr);
    // The cell shows the stored text with its spaces, while the Formula object gives its own form
    // without them: "BK[0] < 0.5" becomes "BK[0]<0.5".
    EXPECT_EQ(formula->text(), QStringLiteral("BK[0]<0.5"));
    EXPECT_TRUE(formula->blank_auto_processing());
    EXPECT_FALSE(value(model, 1, 2, ValidationResultModel::FormulaRole).value<Formula*>()->blank_auto_processing());
    EXPECT_NE(value(model, 1, 2, ValidationResultModel::FormulaVariablesRole).value<FormulaVariableTableModel*>(),
              nullptr);

    // Names and formulas keep their text whatever the decimal point.
    EXPECT_EQ(model.to_csv(",", ";"), QStringLiteral("Status;Name;Formula;Blank correction\n"
                                                     "Fail;Blank low;BK[0] < 0.5;On\n"
                                                     "Warning;Std. high;ST_1[0]>1.5;Off\n"
                                                     ";Odd;1;\n"));
}

// A criterion whose formula gave no outcome says why beside it, in the view and in the CSV. The
// table is stored with the reason last; results stored with the reason before the blank correction
// read the same: the view hides the blank correction, the CSV writes the reason last.
TEST_F(ValidationResultModelTest, AFailedCriterionShowsItsReason)
{
    using Header = std::vector<std::string>;
    QString const missing = QStringLiteral("A value it compares is missing: a reading, or the blank to correct it with.");
    // Both tables hold the same data with the last two columns swapped. Equal results from both
    // show that the columns are found by their header names, not by fixed positions.
    for (auto const& [header, rows] :
         {std::pair{Header{"status", "name", "formula", "blank_correction", "reason"},
                    Rows{{"fail", "Blank low", "not(BK[0] > 0.5)", "on", "validation-reason-missing-value"},
                         {"pass", "Std. high", "ST_1[0]>1.5", "off", ""}}},
          std::pair{Header{"status", "name", "formula", "reason", "blank_correction"},
                    Rows{{"fail", "Blank low", "not(BK[0] > 0.5)", "validation-reason-missing-value", "on"},
                         {"pass", "Std. high", "ST_1[0]>1.5", "", "off"}}}}) {
        // This cell is "blank_correction" in one layout and "reason" in the other, so a failure
        // names the layout it came from.
        SCOPED_TRACE(header[3]);
        auto const assay = cuvette_assay();
        assay->set_validation_result(header, rows);
        ValidationResultModel const model(assay);
        ASSERT_EQ(model.columnCount(), 4);
        EXPECT_EQ(model.headerData(3, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Reason"));
        // Section 4 lies past the four columns shown, but it still has its title in both layouts,
        // including the one that stores the blank correction at index 3.
        EXPECT_EQ(model.headerData(4, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("Blank correction"));
        EXPECT_EQ(value(model, 0, 3, Qt::DisplayRole).toString(), missing);
        EXPECT_TRUE(value(model, 0, 3, ValidationResultModel::IsReasonRole).toBool());
        EXPECT_FALSE(value(model, 0, 2, ValidationResultModel::IsReasonRole).toBool());
        EXPECT_EQ(value(model, 1, 3, Qt::DisplayRole).toString(), QString());
        EXPECT_EQ(value(model, 0, 0, ValidationResultModel::StatusRole).toInt(), ValidationResultModel::Fail);
        // The "on" stands at index 3 in one layout and at index 4 in the other. A fixed index
        // would read the reason in its place, and the formula would lose its blank correction.
        EXPECT_TRUE(value(model, 0, 2, ValidationResultModel::FormulaRole).value<Formula*>()->blank_auto_processing());
        // The reason itself contains a comma, which does not clash with the semicolon used as
        // separator. The passed row has no reason and ends in an empty cell after "Off;".
        EXPECT_EQ(model.to_csv(".", ";"), QStringLiteral("Status;Name;Formula;Blank correction;Reason\n"
                                                         "Fail;Blank low;not(BK[0] > 0.5);On;%1\n"
                                                         "Pass;Std. high;ST_1[0]>1.5;Off;\n")
                                              .arg(missing));
    }
}

TEST_F(ValidationResultModelTest, AResultWithoutCriteriaIsQuietlyEmpty)
{
    auto const assay = cuvette_assay();
    // The capture has to exist before the model does, or messages logged during construction would
    // be missed.
    LogCapture log;
    ValidationResultModel model(assay);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    // Setting the same assay again, still without a table, changes nothing, so an attached view
    // must not be reset.
    model.set_assay(assay);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
    EXPECT_TRUE(log.texts().empty());
    // Even without columns the header line is written, which leaves a single line break.
    EXPECT_EQ(model.to_csv(".", ","), QStringLiteral("\n"));
}

TEST_F(ValidationResultModelTest, ATableWithoutAColumnShowsItsRowsWithoutFormulas)
{
    auto const assay = cuvette_assay();
    LogCapture log;
    // The formula column is missing, so the blank correction moves up to index 2. Status and name
    // keep their places, and the row's single name can still be read at column 1.
    assay->set_validation_result({"status", "name", "blank_correction"}, {{"pass", "a", "on"}});
    ValidationResultModel const model(assay);
    EXPECT_TRUE(log.contains("Missing formula column in assay validation result table."));
    EXPECT_TRUE(log.contains("Incomplete assay validation table."));
    // Just the column that is really missing may be reported; status is present and must not be
    // named.
    EXPECT_EQ(log.count("Missing status column in assay validation result table."), 0U);
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(value(model, 0, 1, Qt::DisplayRole).toString(), QStringLiteral("a"));
    EXPECT_EQ(value(model, 0, 1, ValidationResultModel::FormulaRole).value<Formula*>(), nullptr);
}

TEST_F(ValidationResultModelTest, AShortRowHasNoFormulaAndLeavesTheOthersInPlace)
{
    auto const assay = cuvette_assay();
    // The first row ends after two of four cells. The second is complete and shows whether the gap
    // moves anything that follows it.
    assay->set_validation_result(full_header, {{"pass", "short"}, {"fail", "b", "ST_1[0]", "on"}});
    ValidationResultModel const model(assay);
    EXPECT_EQ(value(model, 0, 1, ValidationResultModel::FormulaRole).value<Formula*>(), nullptr);
    // A cell the row does not have reads as an empty string, not as an invalid QVariant.
    EXPECT_EQ(value(model, 0, 2, Qt::DisplayRole), QVariant(QString()));
    // Formula objects are looked up by row, so a row without one must still take up its place. If
    // it were skipped, row 1 would find no formula or that of another row.
    auto* second = value(model, 1, 2, ValidationResultModel::FormulaRole).value<Formula*>();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->text(), QStringLiteral("ST_1[0]"));
    // The short row is filled up with empty cells: "Pass,short,," has as many separators as the
    // header.
    EXPECT_EQ(model.to_csv(".", ","), QStringLiteral("Status,Name,Formula,Blank correction\nPass,short,,\nFail,b,ST_1[0],On\n"));
}

TEST_F(ValidationResultModelTest, ANewTableOfTheSameShapeKeepsTheView)
{
    auto const assay = cuvette_assay();
    assay->set_validation_result(full_header, {{"pass", "a", "1", "on"}});
    ValidationResultModel model(assay);
    // The spies are attached after construction, so the first filling of the model is not counted.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    assay->set_validation_result(full_header, {{"fail", "a", "1", "on"}});
    model.set_assay(assay);
    // Both tables have one row and four columns, and just the status differs. A reset would make
    // an attached view drop its selection and current index, so the change has to arrive as
    // dataChanged.
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(value(model, 0, 0, ValidationResultModel::StatusRole).toInt(), ValidationResultModel::Fail);
    // Taking the assay away changes the shape from one row to none, and this does need a reset.
    model.set_assay(nullptr);
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.rowCount(), 0);
}

} // namespace
} // namespace kivo::test::assay
