/*
 * Pins how Formula stores a text, a unit and two processing flags and reports changes to them. A
 * QSignalSpy records only what is sent after its construction, so it is attached before the first
 * setter call. The setters compare the new value with the stored one and stay silent when they are
 * equal; for the text, that comparison comes after whitespace has been removed.
 */
#include "data/protocol/formula/formula.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace {

using data::protocol::formula::Formula;

TEST(Formula, StartsEmptyWithAutomaticBlankAndNoManualDilution)
{
    Formula const formula;
    EXPECT_TRUE(formula.text().isEmpty());
    EXPECT_TRUE(formula.blank_auto_processing());
    EXPECT_FALSE(formula.dilution_manual_processing());
    EXPECT_TRUE(formula.unit().isEmpty());
}

TEST(Formula, TextLosesEveryWhitespaceAndSignalsOnlyRealChanges)
{
    Formula formula;
    QSignalSpy const changed(&formula, &Formula::text_changed);

    // Mixes plain spaces, a tab and a line feed with U+00A0 and U+2003, so stripping ASCII blanks
    // alone would not pass.
    formula.set_text(QStringLiteral(" BK[0] +\t2 *\nOD[1]\u00A0-\u20031 "));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), QStringLiteral("BK[0]+2*OD[1]-1"));
    EXPECT_EQ(formula.text(), QStringLiteral("BK[0]+2*OD[1]-1"));

    // Differs from the stored text only in spaces, so it reduces to the same string and the count
    // stays at 1.
    formula.set_text(QStringLiteral("BK[0]  +  2*OD[1]-1"));
    EXPECT_EQ(changed.count(), 1);

    // A loaded text keeps whatever characters it has; only whitespace goes.
    formula.set_text(QStringLiteral("a;b"));
    EXPECT_EQ(formula.text(), QStringLiteral("a;b"));
    EXPECT_EQ(changed.count(), 2);
}

TEST(Formula, EmptyTextOnEmptyFormulaSignalsNothing)
{
    Formula formula;
    QSignalSpy const changed(&formula, &Formula::text_changed);
    formula.set_text(QString());
    // Blanks reduce to an empty text, which equals the initial one.
    formula.set_text(QStringLiteral(" \t"));
    EXPECT_EQ(changed.count(), 0);
}

TEST(Formula, FlagsAndUnitSignalOnlyWhenTheyChange)
{
    Formula formula;
    QSignalSpy const blank(&formula, &Formula::blank_auto_processing_changed);
    QSignalSpy const dilution(&formula, &Formula::dilution_manual_processing_changed);
    QSignalSpy const unit(&formula, &Formula::unit_changed);

    // These are the values a new Formula already has, so none of the three calls may signal.
    formula.set_blank_auto_processing(true);
    formula.set_dilution_manual_processing(false);
    formula.set_unit(QString());
    EXPECT_EQ(blank.count() + dilution.count() + unit.count(), 0);

    formula.set_blank_auto_processing(false);
    formula.set_dilution_manual_processing(true);
    formula.set_unit(QStringLiteral("mg/l"));
    formula.set_unit(QStringLiteral("mg/l"));
    EXPECT_EQ(blank.count(), 1);
    EXPECT_EQ(dilution.count(), 1);
    EXPECT_EQ(unit.count(), 1);
    EXPECT_FALSE(formula.blank_auto_processing());
    EXPECT_TRUE(formula.dilution_manual_processing());
    EXPECT_EQ(formula.unit(), QStringLiteral("mg/l"));
}

TEST(Formula, SharedOwnerIsFoundFromTheBarePointer)
{
    // shared_from_this() needs an existing shared_ptr owner, so this object cannot live on the
    // stack like the others.
    auto const formula = std::make_shared<Formula>();
    Formula* bare = formula.get();
    EXPECT_EQ(bare->shared_from_this(), formula);
}

} // namespace
