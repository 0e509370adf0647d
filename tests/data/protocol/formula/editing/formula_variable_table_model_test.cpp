/*
 * Checks which variables a protocol and a formula's settings offer, and how
 * FormulaVariableTableModel orders, names and colours them. A table is built from a set, a
 * protocol and a formula; several tests then change one of these and watch the table rebuild. For
 * cuvette protocols each column is a readout and each row a kind of well, and vector_variables()
 * reads the table column by column. After a rebuild removed_variable_names lists what is no longer
 * offered, and the list can be empty. The plate tests build their protocols from records instead
 * of setters.
 */
#include "data/protocol/formula/editing/formula_variable_table_model.h"

#include "../../plate_components.h"
#include "data/well_data/labels.h"
#include "data/protocol/formula/formula.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "wait_for.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>
#include <QTest>

#include <limits>
#include <memory>

namespace {

using data::protocol::Analysis;
using data::protocol::BaseProtocol;
using data::protocol::formula::Formula;
using data::protocol::formula::editing::FormulaVariableTableModel;
using data::protocol::pelquin::PelquinProtocol;
using Table = FormulaVariableTableModel;
namespace plate = kivo::test::plate;

// Blanks are offered only while they are not corrected automatically, so tests that expect BK
// start from this formula.
std::shared_ptr<Formula> formula_without_auto_blank()
{
    auto formula = std::make_shared<Formula>();
    formula->set_blank_auto_processing(false);
    return formula;
}

// Quantitative, Direct, two readouts, blank and standard measured.
std::shared_ptr<PelquinProtocol> two_readouts()
{
    auto protocol = std::make_shared<PelquinProtocol>();
    protocol->set_analysis(Analysis::Direct);
    protocol->set_readout_count(2);
    protocol->set_with_blank(true);
    protocol->set_with_standard(true);
    return protocol;
}

// The table does not keep the protocol alive, so a test that changes or rebuilds the table later
// has to hold the pointer itself.
std::shared_ptr<Table> table_of(std::shared_ptr<BaseProtocol const> const& protocol, Table::VariableSet set,
                                std::shared_ptr<Formula> formula)
{
    return std::make_shared<Table>(set, protocol, std::move(formula));
}

// Columns form the outer loop, so the values come in the same order as vector_variables() and the
// two lists can be compared position by position.
QStringList cells(Table const& table, int role)
{
    QStringList values;
    for (int column = 0; column < table.columnCount(); ++column)
        for (int row = 0; row < table.rowCount(); ++row)
            values.append(table.data(table.index(row, column), role).toString());
    return values;
}

// Looks the names up by formula name, the way a formula's text is shown, instead of reading them
// from the cells.
QStringList display_names(Table const& table)
{
    QStringList names;
    for (auto const& formula_name : table.vector_variables())
        names.append(table.display_name(formula_name));
    return names;
}

TEST(FormulaVariableTable, TwoReadoutsGiveTwoTitledColumns)
{
    auto const table = table_of(two_readouts(), Table::EvaluationFormula, formula_without_auto_blank());

    ASSERT_EQ(table->columnCount(), 2);
    auto const title = table->headerData(0, Qt::Horizontal, Table::NameRole);
    EXPECT_EQ(title.toString(), "formula-variable-column-title-readout");
    // The index in brackets is the readout counted from 0, while the display names below count
    // from 1: BK[1] is "2. well-label-blank".
    EXPECT_EQ(table->vector_variables(), (QStringList{"BK[0]", "ST_0[0]", "OD[0]", "BK[1]", "ST_0[1]", "OD[1]"}));
    EXPECT_EQ(cells(*table, Table::NameRole),
              (QStringList{"well-label-blank", "well-label-standard", "well-label-sample", "well-label-blank",
                           "well-label-standard", "well-label-sample"}));
    EXPECT_EQ(display_names(*table),
              (QStringList{"1. well-label-blank", "1. well-label-standard", "1. well-label-sample",
                           "2. well-label-blank", "2. well-label-standard", "2. well-label-sample"}));
    // The standard display role is left empty; views must ask for NameRole.
    EXPECT_FALSE(table->data(table->index(0, 0), Qt::DisplayRole).isValid());
    // These numbers overlap with FormulaModel's, where 257 is "span", so a role of one model must
    // not be used on the other.
    EXPECT_EQ(table->roleNames(), (QHash<int, QByteArray>{{257, "name"},
                                                          {258, "formulaName"},
                                                          {259, "foreground"},
                                                          {260, "background"}}));
}

TEST(FormulaVariableTable, AValidationCriterionHasNoSample)
{
    auto const table = table_of(two_readouts(), Table::ValidationCriterion, formula_without_auto_blank());

    // The same protocol without OD: two kinds in each of two readouts leave four names.
    EXPECT_EQ(table->vector_variables(), (QStringList{"BK[0]", "ST_0[0]", "BK[1]", "ST_0[1]"}));
}

TEST(FormulaVariableTable, AutomaticBlankCorrectionTakesTheBlanksAway)
{
    auto const formula = formula_without_auto_blank();
    auto const protocol = two_readouts();
    auto const table = table_of(protocol, Table::EvaluationFormula, formula);
    // Attached after the table exists, so only the change below is counted.
    QSignalSpy const removed(table.get(), &Table::removed_variable_names);

    formula->set_blank_auto_processing(true);

    ASSERT_EQ(removed.count(), 1);
    auto names = removed.first().at(0).toStringList();
    // Sorted because the order of the removed names is not part of what is checked.
    names.sort();
    EXPECT_EQ(names, (QStringList{"BK[0]", "BK[1]"}));
    // One of three rows goes, the blank, in both columns at once.
    EXPECT_EQ(table->rowCount(), 2);
}

TEST(FormulaVariableTable, ARegressionListsEveryStandardInOneUntitledColumn)
{
    auto protocol = std::make_shared<PelquinProtocol>();
    protocol->set_analysis(Analysis::Regression);
    protocol->set_with_blank(true);
    protocol->set_with_standard(true);
    // The three standards share a name and differ in concentration; their variables are numbered
    // by position, ST_0 to ST_2.
    for (auto const concentration : {1.0F, 2.0F, 3.0F})
        protocol->add_new_standard(data::well_data::KnownLabel{.name = "S", .concentration = concentration});
    auto const table = table_of(protocol, Table::EvaluationFormula, formula_without_auto_blank());

    EXPECT_EQ(table->columnCount(), 1);
    EXPECT_FALSE(table->headerData(0, Qt::Horizontal, Table::NameRole).isValid());
    EXPECT_EQ(table->vector_variables(), (QStringList{"BK[0]", "ST_0[0]", "ST_1[0]", "ST_2[0]", "OD[0]"}));
    // Skips the blank in row 0 and takes the three standards. The leading number counts standards
    // here, not readouts as in the table with two columns.
    EXPECT_EQ(cells(*table, Table::NameRole).mid(1, 3),
              (QStringList{"1. well-label-standard", "2. well-label-standard", "3. well-label-standard"}));

    QSignalSpy const reset(table.get(), &QAbstractItemModel::modelReset);
    protocol->remove_last_standard();
    // Exactly one reset: a second one would make views rebuild twice for a single change. The rows
    // go from 5 to 4.
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(table->rowCount(), 4);
}

TEST(FormulaVariableTable, AReplacedRecordRebuildsTheTable)
{
    auto protocol = std::make_shared<PelquinProtocol>();
    protocol->set_analysis(Analysis::Regression);
    protocol->set_with_standard(true);
    for (auto const concentration : {1.0F, 2.0F, 3.0F})
        protocol->add_new_standard(data::well_data::KnownLabel{.name = "S", .concentration = concentration});
    auto const table = table_of(protocol, Table::EvaluationFormula, std::make_shared<Formula>());
    QSignalSpy const removed(table.get(), &Table::removed_variable_names);
    // A second protocol made from the same record, with one standard fewer. Assigning it over the
    // shared object swaps the content while the object stays the one the table follows.
    auto stored = PelquinProtocol(protocol->data());
    stored.remove_last_standard();

    *protocol = std::move(stored);

    EXPECT_EQ(table->vector_variables(), (QStringList{"ST_0[0]", "ST_1[0]", "OD[0]"}));
    // The replacement is reported as one change that names only the lost standard, not as every
    // name going and coming back.
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed.first().at(0).toStringList(), QStringList{"ST_2[0]"});
}

TEST(FormulaVariableTable, AStoredReadoutCountGivesNoColumnsBelowOneAndNoMoreThanAProtocolMayHave)
{
    auto const most = PelquinProtocol::max_readout_count;
    struct Case {
        int count;
        int columns;
    };
    // Zero and a negative count give no columns, and anything above the maximum is cut to it. The
    // largest int shows that the cap applies before the columns are made.
    for (auto const [count, columns] : {Case{0, 0}, Case{-3, 0}, Case{most + 1, most},
                                        Case{std::numeric_limits<int>::max(), most}}) {
        // Makes a copy, which outlives the temporary protocol it is taken from.
        auto stored = two_readouts()->data();
        // Writes the count straight into the record, as loading a stored one would, and so goes
        // around set_readout_count.
        stored.cuvette_multi_readout_workflow->readout_count = count;
        auto const protocol = std::make_shared<PelquinProtocol>(stored);

        auto const table = table_of(protocol, Table::EvaluationFormula, formula_without_auto_blank());

        EXPECT_EQ(table->columnCount(), columns) << count;
        // Without columns there are no rows either; otherwise the rows are blank, standard and
        // sample.
        EXPECT_EQ(table->rowCount(), columns == 0 ? 0 : 3) << count;
    }
}

TEST(FormulaVariableTable, WithoutEvaluationThereAreNoStandards)
{
    auto protocol = std::make_shared<PelquinProtocol>();
    protocol->set_analysis(Analysis::NoAnalysis);

    auto const table = table_of(protocol, Table::EvaluationFormula, std::make_shared<Formula>());

    // Only the sample is left, and with a single readout its display name carries no leading
    // number.
    EXPECT_EQ(table->vector_variables(), QStringList{"OD[0]"});
    EXPECT_EQ(display_names(*table), QStringList{"well-label-sample"});
}

TEST(FormulaVariableTable, PlateStandardsAreNumberedByTheirTableRows)
{
    // Three concentrations make three table rows and so three variables, S_0 to S_2. The variable
    // is built from the label S, while the display name uses the name and counts from 1.
    auto standard = plate::standard({1.0, 2.0, 3.0});
    standard.name = "Std";
    standard.label = "S";
    standard.color_hex = "#ff0000";
    // A single concentration still gets an index in its variable, T_0, but no number in its
    // display name.
    auto single = plate::standard({5.0});
    single.name = "";
    single.label = "T";
    single.color_hex = "not a colour";
    auto const protocol = std::make_shared<data::protocol::miravex::MiravexProtocol>(
        plate::record_of({.known = {standard, single}, .unknown = {plate::samples({"a"})}, .control = {}}));

    auto const table = table_of(protocol, Table::ValidationCriterion, std::make_shared<Formula>());

    EXPECT_EQ(table->vector_variables(), (QStringList{"S_0", "S_1", "S_2", "T_0"}));
    EXPECT_EQ(display_names(*table), (QStringList{"Std 1", "Std 2", "Std 3", "T"}));
    // Every row of a standard shares its colour, so the second row is asked here.
    EXPECT_EQ(table->background_color("S_1", {}), QColor(Qt::red));
    EXPECT_NE(table->background_color("T_0", {}), QColor(Qt::red));
    // The caller's fallback is an invalid colour, so a valid one must come from the table itself,
    // even though the stored text is no colour.
    EXPECT_TRUE(table->background_color("T_0", {}).isValid());
}

TEST(FormulaVariableTable, ThePlateBlankIsOfferedUnlessItIsCorrectedAutomatically)
{
    struct Case {
        bool subtract;
        bool auto_blank;
        QStringList variables;
    };
    // The blank goes only when both flags are set. The control named "bk" stays in each case, and
    // although it differs from "BK" only in case, the two are listed separately.
    for (auto const& [subtract, auto_blank, variables] :
         {Case{true, true, {"bk"}}, Case{true, false, {"BK", "bk"}}, Case{false, true, {"BK", "bk"}}}) {
        auto const protocol = std::make_shared<data::protocol::miravex::MiravexProtocol>(
            plate::record_of({.known = {}, .unknown = {}, .control = {plate::blank("BK", subtract), plate::b0("bk")}}));
        auto formula = std::make_shared<Formula>();
        formula->set_blank_auto_processing(auto_blank);

        auto const table = table_of(protocol, Table::EvaluationFormula, formula);

        EXPECT_EQ(table->vector_variables(), variables) << subtract << auto_blank;
    }
}

TEST(FormulaVariableTable, LookupsIgnoreCaseAndKnowTheDilution)
{
    auto const table = table_of(two_readouts(), Table::EvaluationFormula, formula_without_auto_blank());

    // The name is found in lower case too, as a formula may be typed that way.
    EXPECT_EQ(table->display_name("bk[0]"), "1. well-label-blank");
    EXPECT_EQ(table->display_name("DILUTION[0]"), "formula-variable-dilution");
    // An unknown name is returned unchanged, so a caller always has something to show.
    EXPECT_EQ(table->display_name("XYZ"), "XYZ");
    // The dilution is in no column, yet it has fixed colours. Red as the fallback would show up if
    // the lookup missed.
    EXPECT_EQ(table->background_color("dilution[0]", Qt::red), QColor(Qt::white));
    EXPECT_EQ(table->foreground_color("Dilution[0]", Qt::red), QColor(Qt::black));
    EXPECT_EQ(table->background_color("XYZ", Qt::red), QColor(Qt::red));
}

TEST(FormulaVariableTable, ALanguageChangeRebuildsAndRemovesNothing)
{
    auto const protocol = two_readouts();
    auto const table = table_of(protocol, Table::EvaluationFormula, formula_without_auto_blank());
    QSignalSpy const removed(table.get(), &Table::removed_variable_names);

    // Sent to the application object, as Qt does when a translator is installed or removed.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);

    // The rebuild is not expected to be done when sendEvent returns, so the test waits up to five
    // seconds for its signal.
    ASSERT_TRUE(kivo::test::wait_for([&] { return removed.count() == 1; }, 5000));
    // The names were only translated anew. An empty list tells listeners that no formula has lost
    // a variable.
    EXPECT_TRUE(removed.first().at(0).toStringList().isEmpty());
    EXPECT_EQ(table->vector_variables().size(), 6);
}

TEST(FormulaVariableTable, AGoneProtocolLeavesAnEmptyTable)
{
    auto protocol = two_readouts();
    auto const table = table_of(protocol, Table::EvaluationFormula, formula_without_auto_blank());
    QSignalSpy const removed(table.get(), &Table::removed_variable_names);
    // Drops the only owner. The table still exists and must cope with a protocol that is gone.
    protocol.reset();

    // Used here to trigger a rebuild; the table is checked only after that.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);

    ASSERT_TRUE(kivo::test::wait_for([&] { return removed.count() == 1; }, 5000));
    EXPECT_EQ(table->columnCount(), 0);
    EXPECT_EQ(table->rowCount(), 0);
    // All six names, three kinds in two readouts, are reported as removed.
    EXPECT_EQ(removed.first().at(0).toStringList().size(), 6);
}

} // namespace
