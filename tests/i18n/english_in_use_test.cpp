/*
 * Checks the formula variable table's texts with the English catalogue installed in the
 * application. The fixture loads and installs the catalogue, then diverts Qt's messages into a
 * shared list; the test sets up a protocol with two readouts, reads the table's header and display
 * names, and finally requires that no warning was collected. Teardown undoes both installations,
 * since they are process-wide.
 */
#include "frame/translation.h"

#include "data/protocol/formula/formula.h"
#include "data/protocol/formula/editing/formula_variable_table_model.h"
#include "data/protocol/pelquin/pelquin_protocol.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

using frame::load_translation;

namespace {

using data::protocol::Analysis;
using data::protocol::formula::Formula;
using data::protocol::formula::editing::FormulaVariableTableModel;
using data::protocol::pelquin::PelquinProtocol;

QStringList warnings;

// Takes the place of Qt's message output while a test runs: warnings are kept for the final check,
// other messages are dropped. A handler is a plain function pointer without context, so the list
// has namespace scope.
void collect(QtMsgType type, QMessageLogContext const&, QString const& message)
{
    if (type == QtWarningMsg)
        warnings.append(message);
}

// The application's own English catalogue, installed as start-up installs it.
class EnglishInUse : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(load_translation(english_, QLocale(QStringLiteral("en"))));
        QCoreApplication::installTranslator(&english_);
        warnings.clear();
        // Installed last, so that messages from loading and installing the catalogue are not
        // collected.
        previous_ = qInstallMessageHandler(collect);
    }
    void TearDown() override
    {
        qInstallMessageHandler(previous_);
        QCoreApplication::removeTranslator(&english_);
    }

private:
    QTranslator english_;
    QtMessageHandler previous_ = nullptr;
};

// Numbered titles and names fill their ids' texts with arg(): each text needs its placeholders.
TEST_F(EnglishInUse, FormulaVariablesOfTwoReadoutsReadAsEnglish)
{
    auto protocol = std::make_shared<PelquinProtocol>();
    protocol->set_analysis(Analysis::Direct);
    protocol->set_readout_count(2);
    protocol->set_with_blank(true);
    protocol->set_with_standard(true);
    auto formula = std::make_shared<Formula>();
    formula->set_blank_auto_processing(false);
    auto const table = std::make_shared<FormulaVariableTableModel>(FormulaVariableTableModel::EvaluationFormula,
                                                                   protocol, formula);

    // Sections count from 0 and titles from 1, so section 1 is the second readout.
    EXPECT_EQ(table->headerData(1, Qt::Horizontal, FormulaVariableTableModel::NameRole).toString(),
              QStringLiteral("2. Readout"));
    QStringList names;
    for (auto const& formula_name : table->vector_variables())
        names.append(table->display_name(formula_name));
    EXPECT_EQ(names, (QStringList{"1. Blank", "1. Standard", "1. Sample", "2. Blank", "2. Standard", "2. Sample"}));
    EXPECT_EQ(table->display_name(QStringLiteral("DILUTION[0]")), QStringLiteral("Dilution"));
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(QLatin1Char('\n')).toStdString();
}

} // namespace
