/*
 * Exercises a Qt item model over a protocol's validation criteria from both sides: edits made
 * through the model must reach the protocol, and changes made to the protocol must show up as
 * rows. A row hands out a Formula object whose changes are written back to that row's criterion,
 * and a variable table that a caller-supplied factory builds from the protocol and that formula.
 * Signal spies are attached only after the model is built, so they count just what the tested step
 * causes. Results are read from the protocol as well as from the model, since the two can drift
 * apart.
 */
#include "data/protocol/editing/validation_model.h"

#include "data/protocol/formula/formula.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "test_protocol.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QStandardItemModel>

#include <memory>
#include <string>
#include <vector>

namespace {

using data::protocol::editing::ValidationModel;
using data::protocol::formula::Formula;
using kivo::test::protocol::TestProtocol;
using Criterion = data::protocol::BaseProtocol::Criterion;

// The variable table the caller makes for a row, holding what it was made for.
class RowVariables : public QStandardItemModel {
public:
    // In the initialisers the outer name is the member and the inner one the parameter, so the
    // arguments are moved into the fields; inside a constructor body the plain names would mean
    // the moved-from parameters.
    RowVariables(std::shared_ptr<data::protocol::BaseProtocol const> protocol, std::shared_ptr<Formula> formula)
        : protocol(std::move(protocol)), formula(std::move(formula))
    {
    }

    std::shared_ptr<data::protocol::BaseProtocol const> protocol;
    // Shared with the row, so its address can be compared with the pointer that FormulaRole
    // returns.
    std::shared_ptr<Formula> formula;
};

// Factory passed to the models under test. It returns the base type, so a test that wants the two
// recorded pointers back has to cast down to RowVariables.
std::shared_ptr<QAbstractItemModel> make_variables(std::shared_ptr<data::protocol::BaseProtocol const> const& protocol,
                                                   std::shared_ptr<Formula> const& formula)
{
    return std::make_shared<RowVariables>(protocol, formula);
}

// Names follow the index, so the second formula belongs to "c1". Each criterion is added at the
// index equal to the current count, which keeps the order of `formulas` and leaves no gap.
std::shared_ptr<TestProtocol> with_criteria(std::vector<std::string> const& formulas)
{
    auto protocol = std::make_shared<TestProtocol>();
    for (std::size_t i = 0; i < formulas.size(); ++i)
        protocol->add_validation_criteria(
            i, Criterion{.enabled = true, .name = "c" + std::to_string(i), .formula = {.text = formulas[i]}});
    return protocol;
}

// QVariant::value gives a null pointer when the variant holds no Formula*, and the callers
// dereference the result unchecked, so `row` must exist.
Formula* formula_at(ValidationModel const& model, int row)
{
    return model.data(model.index(row), ValidationModel::FormulaRole).value<Formula*>();
}

// Reads the texts from the protocol and not from the model, so a comparison proves that an edit
// was really stored.
std::vector<std::string> stored_formulas(TestProtocol const& protocol)
{
    std::vector<std::string> texts;
    for (auto const& criterion : protocol.validation_criteria())
        texts.push_back(criterion.formula.text);
    return texts;
}

TEST(ValidationModel, WithoutAProtocolThereIsNothingToEdit)
{
    ValidationModel model(nullptr, &make_variables);

    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.insertRows(0, 1));
    EXPECT_FALSE(model.removeRows(0, 1));
    EXPECT_FALSE(model.data(model.index(0), ValidationModel::NameRole).isValid());
}

TEST(ValidationModel, RowsShowTheCriteriaWithRoleZeroAsTheName)
{
    auto protocol = with_criteria({"BK[0]<1", "ST_0[0]>2"});
    ValidationModel model(protocol, &make_variables);

    // The numbers are written out on purpose: 0 is Qt::DisplayRole, and 257 is the first value
    // after Qt::UserRole (256). Reordering the role enum therefore fails here.
    EXPECT_EQ(model.roleNames(), (QHash<int, QByteArray>{{0, "name"},
                                                         {257, "enabled"},
                                                         {258, "formula"},
                                                         {259, "formulaVariables"}}));
    EXPECT_EQ(model.data(model.index(1), 0).toString(), "c1");
    EXPECT_EQ(model.data(model.index(1), ValidationModel::EnabledRole), QVariant(true));
    EXPECT_EQ(formula_at(model, 1)->text(), "ST_0[0]>2");
    // The cast gives null if the variables were not built by make_variables, hence the assertion
    // before the fields are read.
    auto const* variables = dynamic_cast<RowVariables const*>(
        model.data(model.index(1), ValidationModel::FormulaVariablesRole).value<QAbstractItemModel*>());
    ASSERT_NE(variables, nullptr);
    EXPECT_EQ(variables->protocol, protocol) << "the row's variables are the protocol's";
    EXPECT_EQ(variables->formula.get(), formula_at(model, 1)) << "and belong to the row's formula";
    EXPECT_FALSE(model.data(model.index(2), 0).isValid());
}

TEST(ValidationModel, AnAppendedRowIsEnabledUnnamedAndCorrectsTheBlankAsTheProtocolDoes)
{
    // Both settings are tried, so a fixed default in the new row cannot pass by luck.
    for (auto const blank_correction : {false, true}) {
        auto protocol = with_criteria({"1>0"});
        protocol->with_blank = blank_correction;
        ValidationModel model(protocol, &make_variables);
        QSignalSpy const inserted(&model, &QAbstractItemModel::rowsInserted);

        ASSERT_TRUE(model.insertRow(model.rowCount()));

        ASSERT_EQ(inserted.count(), 1);
        // Argument 1 of rowsInserted is the first new row: one criterion existed, so the appended
        // one is row 1.
        EXPECT_EQ(inserted.first().at(1).toInt(), 1);
        auto const criterion = protocol->validation_criteria(1);
        ASSERT_TRUE(criterion);
        EXPECT_TRUE(criterion->enabled);
        EXPECT_EQ(criterion->name, "");
        EXPECT_EQ(criterion->formula.text, "");
        EXPECT_FALSE(criterion->id.is_nil());
        EXPECT_EQ(criterion->formula.use_blank_correction, blank_correction);
        EXPECT_EQ(formula_at(model, 1)->blank_auto_processing(), blank_correction);
    }
}

TEST(ValidationModel, ARowPastTheEndIsAppended)
{
    auto protocol = with_criteria({"a", "b"});
    ValidationModel model(protocol, &make_variables);

    // Position 5 lies beyond the two existing rows. It is accepted and moved back to the end, so
    // the new blank criteria land at 2 and 3 with no gap before them.
    ASSERT_TRUE(model.insertRows(5, 2));

    EXPECT_EQ(model.rowCount(), 4);
    EXPECT_EQ(stored_formulas(*protocol), (std::vector<std::string>{"a", "b", "", ""}));
}

TEST(ValidationModel, TypingIntoARowsFormulaStoresItAndRefreshesTheRow)
{
    auto protocol = with_criteria({"a", "b"});
    ValidationModel model(protocol, &make_variables);
    QSignalSpy const changed(&model, &QAbstractItemModel::dataChanged);

    formula_at(model, 1)->set_text("OD[0] > 1");
    formula_at(model, 1)->set_blank_auto_processing(true);

    // The spaces typed around ">" are gone in the stored text.
    EXPECT_EQ(protocol->validation_criteria(1)->formula.text, "OD[0]>1");
    EXPECT_TRUE(protocol->validation_criteria(1)->formula.use_blank_correction);
    // One announcement for each of the two setters; argument 0 is the top left index, which names
    // the edited row.
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.first().at(0).toModelIndex().row(), 1);
}

TEST(ValidationModel, NameAndEnabledAreEditedButTheFormulaOnlyThroughItsObject)
{
    auto protocol = with_criteria({"a"});
    ValidationModel model(protocol, &make_variables);

    EXPECT_TRUE(model.setData(model.index(0), "Blank low", ValidationModel::NameRole));
    EXPECT_TRUE(model.setData(model.index(0), false, ValidationModel::EnabledRole));
    // The formula role is refused here because the Formula object is the only way to edit it. The
    // next two calls fail for other reasons: EditRole is not among the model's roles, and row 1
    // does not exist.
    EXPECT_FALSE(model.setData(model.index(0), "b", ValidationModel::FormulaRole));
    EXPECT_FALSE(model.setData(model.index(0), "b", Qt::EditRole));
    EXPECT_FALSE(model.setData(model.index(1), "b", ValidationModel::NameRole));

    EXPECT_EQ(protocol->validation_criteria(0)->name, "Blank low");
    EXPECT_FALSE(protocol->validation_criteria(0)->enabled);
    EXPECT_EQ(protocol->validation_criteria(0)->formula.text, "a");
}

TEST(ValidationModel, RemovingSeveralRowsTakesTheCriteriaThatStoodThere)
{
    auto protocol = with_criteria({"a", "b", "c", "d", "e"});
    ValidationModel model(protocol, &make_variables);
    QSignalSpy const removed(&model, &QAbstractItemModel::rowsRemoved);

    // Rows 3 to 5 are asked for but the last is 4, so the whole request is refused and not cut
    // down to the rows that exist.
    EXPECT_FALSE(model.removeRows(3, 3));
    EXPECT_FALSE(model.removeRows(-1, 1));
    // Takes b, c and d. Removing at 1, 2 and 3 in turn would go wrong, as later rows move up:
    // after b goes, index 2 holds d and c would survive.
    ASSERT_TRUE(model.removeRows(1, 3));

    EXPECT_EQ(stored_formulas(*protocol), (std::vector<std::string>{"a", "e"}));
    // The rows are announced one by one, not as a single range.
    EXPECT_EQ(removed.count(), 3);
    EXPECT_EQ(formula_at(model, 1)->text(), "e");
}

TEST(ValidationModel, ACriterionAddedInTheMiddleGetsItsRowThere)
{
    auto protocol = with_criteria({"a", "b"});
    ValidationModel model(protocol, &make_variables);

    protocol->add_validation_criteria(0, Criterion{.enabled = true, .formula = {.text = "new"}});

    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(formula_at(model, 0)->text(), "new");
    EXPECT_EQ(formula_at(model, 1)->text(), "a");
    EXPECT_EQ(formula_at(model, 2)->text(), "b");
    // This formula was made for row 1 and now stands at row 2. Writing to its former index would
    // overwrite "a".
    formula_at(model, 2)->set_text("b2");
    EXPECT_EQ(stored_formulas(*protocol), (std::vector<std::string>{"new", "a", "b2"}));
}

TEST(ValidationModel, AGapFilledByTheProtocolBringsTheRowsBackInStep)
{
    auto protocol = with_criteria({"a"});
    ValidationModel model(protocol, &make_variables);
    QSignalSpy const reset(&model, &QAbstractItemModel::modelReset);

    // Index 3 with one criterion stored leaves 1 and 2 to be filled by the protocol, so several
    // rows appear at once and the model answers with a reset.
    protocol->add_validation_criteria(3, Criterion{.enabled = true, .formula = {.text = "last"}});

    EXPECT_EQ(reset.count(), 1);
    ASSERT_EQ(model.rowCount(), 4);
    EXPECT_EQ(formula_at(model, 3)->text(), "last");
    formula_at(model, 3)->set_text("end");
    EXPECT_EQ(protocol->validation_criteria(3)->formula.text, "end");
}

TEST(ValidationModel, AReplacedRecordBringsTheRowsBackInStep)
{
    using data::protocol::pelquin::PelquinProtocol;
    auto const with_formulas = [](std::vector<std::string> const& formulas) {
        PelquinProtocol protocol;
        for (std::size_t i = 0; i < formulas.size(); ++i)
            protocol.add_validation_criteria(i, Criterion{.enabled = true, .formula = {.text = formulas[i]}});
        return protocol;
    };
    auto const replacement = with_formulas({"OD[0]>5"});
    // Copy and move assignment are separate operators, and each has to tell the model that the
    // criteria were replaced.
    for (auto const move : {false, true}) {
        auto protocol = std::make_shared<PelquinProtocol>(with_formulas({"OD[0]>1", "OD[0]>2"}));
        ValidationModel model(protocol, &make_variables);
        QSignalSpy const reset(&model, &QAbstractItemModel::modelReset);

        // A fresh copy per round, because the move would leave `replacement` unusable for a later
        // one.
        auto source = replacement;
        if (move)
            *protocol = std::move(source);
        else
            *protocol = source;

        EXPECT_EQ(reset.count(), 1) << move;
        ASSERT_EQ(model.rowCount(), 1) << move;
        EXPECT_EQ(formula_at(model, 0)->text(), "OD[0]>5") << move;
        // An edit of a row's formula builds on the criterion now stored.
        formula_at(model, 0)->set_text(formula_at(model, 0)->text() + "&OD[0]<9");
        EXPECT_EQ(protocol->validation_criteria(0)->formula.text, "OD[0]>5&OD[0]<9") << move;
    }
}

} // namespace
