// The standards table of a Pelquin regression protocol: numbered new standards, concentrations
// that are numbers or NaN, one unit for all rows, headers, and the resets that keep the table in
// step with the protocol.
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/protocol/pelquin/standards_model.h"
#include "wait_for.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLocale>
#include <QEvent>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

using data::protocol::Analysis;
using data::protocol::pelquin::StandardsModel;
using data::protocol::pelquin::PelquinProtocol;

// Sets the analysis to regression before any model is built, because appending to a protocol
// without it adds nothing. Tests keep the shared pointer so they can check the protocol behind the
// model as well as the model itself.
std::shared_ptr<PelquinProtocol> regression_protocol()
{
    auto protocol = std::make_shared<PelquinProtocol>();
    protocol->set_analysis(Analysis::Regression);
    return protocol;
}

// Reads the concentration through column 1 and ValueRole. An invalid QVariant converts to 0, not
// NaN, so a NaN result here proves that the cell really holds NaN rather than being absent.
float concentration(StandardsModel const& model, int row)
{
    return model.data(model.index(row, 1), StandardsModel::ValueRole).toFloat();
}

} // namespace

TEST(StandardsModel, AppendedStandardsAreNumberedWithoutConcentration)
{
    auto const protocol = regression_protocol();
    StandardsModel model(protocol);
    // The spy has to exist before the first append, since it records only what is emitted after
    // its construction.
    QSignalSpy const inserted(&model, &StandardsModel::rowsInserted);

    model.append();
    model.append();

    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.columnCount(), 3);
    ASSERT_EQ(inserted.count(), 2);
    // The arguments of rowsInserted are parent, first and last, so this is the first row of the
    // second insertion.
    EXPECT_EQ(inserted.at(1).at(1).toInt(), 1);
    // Names count from 1 while short names count from 0: row 0 is "#1" and "ST_0", row 1 is "#2"
    // and "ST_1".
    EXPECT_EQ(model.data(model.index(0, 0), StandardsModel::NameRole).toString(), QStringLiteral("well-label-standard #1"));
    EXPECT_EQ(model.data(model.index(1, 0), Qt::DisplayRole).toString(), QStringLiteral("well-label-standard #2"));
    EXPECT_EQ(protocol->standards().at(0).short_name, "ST_0");
    EXPECT_EQ(protocol->standards().at(1).short_name, "ST_1");
    EXPECT_TRUE(std::isnan(concentration(model, 0)));
    EXPECT_TRUE(std::isnan(model.data(model.index(1, 1), Qt::DisplayRole).toFloat()));
    // With two rows, row 2 is the first one past the end and gives an invalid variant, as does a
    // role the model does not serve.
    EXPECT_FALSE(model.data(model.index(2, 0), StandardsModel::NameRole).isValid());
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::EditRole).isValid());
    // The numbers matter as well as the names: 0 is Qt::DisplayRole, and the model's own roles
    // start at Qt::UserRole + 1, which is 257. Delegates bind to the names, so renaming one breaks
    // them.
    EXPECT_EQ(model.roleNames(), (QHash<int, QByteArray>{{0, "display"}, {257, "name"}, {258, "value"}, {259, "unit"}}));
}

TEST(StandardsModel, RemovingOutsideTheTableDoesNothing)
{
    auto const protocol = regression_protocol();
    StandardsModel model(protocol);
    QSignalSpy const removed(&model, &StandardsModel::rowsRemoved);
    QSignalSpy const stored(protocol.get(), &PelquinProtocol::storable_data_changed);

    // Popping an empty table must neither emit a removal nor store anything; the total of five
    // stores at the end would show it.
    model.pop();
    model.append();
    model.append();
    model.append();
    // Just outside either end: with three rows the valid ones are 0 to 2.
    model.remove(-1);
    model.remove(3);
    EXPECT_EQ(removed.count(), 0);

    model.remove(1);
    model.pop();
    ASSERT_EQ(removed.count(), 2);
    EXPECT_EQ(removed.at(0).at(1).toInt(), 1);
    // Removing row 1 of three leaves two rows, so the pop that follows also takes row 1, and both
    // signals report the same row.
    EXPECT_EQ(removed.at(1).at(1).toInt(), 1);
    ASSERT_EQ(model.rowCount(), 1);
    EXPECT_EQ(protocol->standards().front().short_name, "ST_0");
    // Three appends, one remove and one pop make five stores; the calls outside the table add
    // none.
    EXPECT_EQ(stored.count(), 5);
}

TEST(StandardsModel, ConcentrationIsWrittenOnlyWhenItChanges)
{
    auto const protocol = regression_protocol();
    StandardsModel model(protocol);
    model.append();
    auto const cell = model.index(0, 1);
    QSignalSpy const changed(&model, &StandardsModel::dataChanged);
    // Both spies start after the append, so its own store is not counted and the cases begin from
    // zero.
    QSignalSpy const stored(protocol.get(), &PelquinProtocol::storable_data_changed);

    struct Case {
        QVariant value;
        float expected; // NaN: not a number
        int writes;     // stores so far
    };
    // NaN differs from every value, itself included, which is why storing it a second time counts
    // as a change.
    auto const nan = std::nanf("");
    // The cases run in order on one cell and the writes add up. 2.5 as a double stores once, the
    // equal 2.5F leaves the count at 1, "abc" becomes NaN and makes it 2, the second "abc" makes
    // it 3, and the text "0.75" is read as a number and makes it 4.
    for (auto const& [value, expected, writes] : {Case{QVariant(2.5), 2.5F, 1}, Case{QVariant(2.5F), 2.5F, 1},
                                                  Case{QVariant("abc"), nan, 2}, Case{QVariant("abc"), nan, 3},
                                                  Case{QVariant("0.75"), 0.75F, 4}}) {
        SCOPED_TRACE(value.toString().toStdString());
        // True is expected even when nothing is written or the text is no number: the result says
        // that the cell takes the edit, not that it changed.
        EXPECT_TRUE(model.setData(cell, value, StandardsModel::ValueRole));
        // NaN needs its own branch, as EXPECT_EQ on two NaNs fails.
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(concentration(model, 0)));
        else
            EXPECT_EQ(concentration(model, 0), expected);
        EXPECT_EQ(stored.count(), writes);
        EXPECT_EQ(changed.count(), writes);
    }
    EXPECT_EQ(changed.last().at(0).value<QModelIndex>(), cell);
    EXPECT_EQ(changed.last().at(2).value<QList<int>>(), QList<int>{StandardsModel::ValueRole});
    EXPECT_EQ(protocol->standards().front().name, "well-label-standard #1");
}

TEST(StandardsModel, TheUnitIsOneForAllRows)
{
    auto const protocol = regression_protocol();
    StandardsModel model(protocol);
    model.append();
    model.append();
    QSignalSpy const changed(&model, &StandardsModel::dataChanged);

    // The edit goes to row 1, yet the unit is kept once in the protocol, so row 0 must show it
    // too.
    EXPECT_TRUE(model.setData(model.index(1, 2), QStringLiteral("mg/l"), StandardsModel::UnitRole));

    EXPECT_EQ(protocol->q_evaluation_unit(), QStringLiteral("mg/l"));
    EXPECT_EQ(model.data(model.index(0, 2), Qt::DisplayRole).toString(), QStringLiteral("mg/l"));
    ASSERT_EQ(changed.count(), 1);
    // One signal spans the table from its first cell to its last, here (0, 0) to (1, 2), because a
    // new unit touches each row.
    EXPECT_EQ(changed.at(0).at(0).value<QModelIndex>(), model.index(0, 0));
    EXPECT_EQ(changed.at(0).at(1).value<QModelIndex>(), model.index(1, 2));
    EXPECT_EQ(changed.at(0).at(2).value<QList<int>>(), QList<int>{StandardsModel::UnitRole});
}

TEST(StandardsModel, OtherRolesAndCellsOutsideTheTableAreRefused)
{
    auto const protocol = regression_protocol();
    StandardsModel model(protocol);
    model.append();
    QSignalSpy const stored(protocol.get(), &PelquinProtocol::storable_data_changed);

    EXPECT_FALSE(model.setData(model.index(0, 0), QStringLiteral("x"), StandardsModel::NameRole));
    EXPECT_FALSE(model.setData(model.index(0, 0), QStringLiteral("x"), Qt::DisplayRole));
    // The table has one row, so row 1 is outside it; the next call passes a default, invalid
    // index.
    EXPECT_FALSE(model.setData(model.index(1, 1), 1.0, StandardsModel::ValueRole));
    EXPECT_FALSE(model.setData({}, 1.0, StandardsModel::ValueRole));
    EXPECT_EQ(stored.count(), 0);
    EXPECT_EQ(protocol->standards().front().name, "well-label-standard #1");
}

TEST(StandardsModel, HeadersAreTranslatedTextsAndEmptyElsewhere)
{
    StandardsModel model(regression_protocol());
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("column-standard-id"));
    EXPECT_EQ(model.headerData(1, Qt::Horizontal, Qt::EditRole).toString(),
              QStringLiteral("column-standard-concentration"));
    EXPECT_EQ(model.headerData(2, Qt::Horizontal, Qt::DisplayRole).toString(), QStringLiteral("column-standard-unit"));
    // An unknown section and the vertical header both give a valid variant holding an empty
    // string, unlike data(), which gives an invalid one.
    for (auto const& header : {model.headerData(5, Qt::Horizontal, Qt::DisplayRole),
                               model.headerData(0, Qt::Vertical, Qt::DisplayRole)}) {
        EXPECT_TRUE(header.isValid());
        EXPECT_EQ(header.toString(), QString());
    }

    QSignalSpy const headers(&model, &StandardsModel::headerDataChanged);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    // The wait allows the signal to arrive some time after the event has been delivered.
    ASSERT_TRUE(kivo::test::wait_for([&] { return headers.count() == 1; }, 5000));
    EXPECT_EQ(headers.at(0).at(0).value<Qt::Orientation>(), Qt::Horizontal);
    EXPECT_EQ(headers.at(0).at(1).toInt(), 0);
    // First and last section are 0 and 2, so one signal covers all three columns.
    EXPECT_EQ(headers.at(0).at(2).toInt(), 2);
}

TEST(StandardsModel, ResetsWhenTheProtocolSaysSoOrLeavesTheRegression)
{
    auto const protocol = std::make_shared<PelquinProtocol>();
    StandardsModel model(protocol);
    QSignalSpy const reset(&model, &StandardsModel::modelReset);
    QSignalSpy const inserted(&model, &StandardsModel::rowsInserted);

    // Without a regression there is nothing to add to.
    model.append();
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(model.rowCount(), 0);

    protocol->set_analysis(Analysis::Regression);
    // Only a lower bound is checked: switching the analysis may reset the model more than once.
    EXPECT_GE(reset.count(), 1);
    model.append();
    ASSERT_EQ(model.rowCount(), 1);

    auto const before = reset.count();
    protocol->set_analysis(Analysis::NoAnalysis);
    EXPECT_GT(reset.count(), before);
    // The table is empty as soon as the regression is left, although a standard had been appended.
    EXPECT_EQ(model.rowCount(), 0);

    // Standards added by others are not announced.
    protocol->set_analysis(Analysis::Regression);
    QSignalSpy const later(&model, &StandardsModel::rowsInserted);
    protocol->add_new_standard(data::well_data::KnownLabel{.name = "Other", .short_name = "ST_9"});
    EXPECT_EQ(later.count(), 0);
    // The row count follows the protocol even without a signal. It is 1, not 2, because the
    // standard appended earlier did not come back with the regression.
    EXPECT_EQ(model.rowCount(), 1);
}

TEST(StandardsModel, AReplacedRecordResetsTheTable)
{
    auto const protocol = regression_protocol();
    StandardsModel model(protocol);
    model.append();
    auto const stored = regression_protocol();
    for (auto const concentration : {1.0F, 2.0F, 4.0F})
        stored->add_new_standard(data::well_data::KnownLabel{.name = "S", .short_name = "ST", .concentration = concentration});
    // Created after the append and before the assignment, so it counts just the reset caused by
    // replacing the record in the protocol object the model already watches.
    QSignalSpy const reset(&model, &StandardsModel::modelReset);

    *protocol = PelquinProtocol(stored->data());

    EXPECT_EQ(reset.count(), 1);
    // The three standards of the new record replace the appended one instead of joining it.
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(concentration(model, 2), 4.0F);
}

TEST(StandardsModel, WithoutAProtocolThereIsNothingToEdit)
{
    StandardsModel model(nullptr);
    QSignalSpy const inserted(&model, &StandardsModel::rowsInserted);

    model.append();
    model.pop();
    model.remove(0);

    EXPECT_EQ(model.rowCount(), 0);
    // The columns are fixed and do not depend on a protocol, while the rows do.
    EXPECT_EQ(model.columnCount(), 3);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_FALSE(model.data(model.index(0, 0), StandardsModel::NameRole).isValid());
    EXPECT_FALSE(model.setData(model.index(0, 2), QStringLiteral("mg/l"), StandardsModel::UnitRole));
}

// A paste into the standards fills them as the component tables do: new standards for the lines
// when growing is allowed, the locale's numbers or the decimal point, units in the third column,
// unreadable cells and the names left alone, a blank clipboard and a locked protocol changing
// nothing.
TEST(StandardsModel, APasteFillsConcentrationsAndUnitsFromTheCellOn)
{
    // The default locale is shared by the whole process, so it is remembered here and put back
    // right after the pastes.
    QLocale const previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto const protocol = regression_protocol();
    StandardsModel model(protocol);
    model.append();
    ASSERT_TRUE(model.setData(model.index(0, 1), 9.0, StandardsModel::ValueRole));

    model.paste(0, 1, QStringLiteral("1,5\n2.5\tmg/l\r\nabc"), true);
    // Starting in the name column, "Top" lands on a name and is dropped, while 7 goes into the
    // concentration of row 2.
    model.paste(2, 0, QStringLiteral("Top\t7"), false);
    QLocale::setDefault(previous);

    ASSERT_EQ(model.rowCount(), 3);
    EXPECT_EQ(concentration(model, 0), 1.5F);
    EXPECT_EQ(concentration(model, 1), 2.5F);
    EXPECT_EQ(concentration(model, 2), 7.0F);
    EXPECT_EQ(protocol->q_evaluation_unit(), QStringLiteral("mg/l"));
    EXPECT_EQ(protocol->standards().at(2).name, "well-label-standard #3");

    // Four lines for three rows without growing: 4, 5 and 6 are written and 7 is dropped.
    model.paste(0, 1, QStringLiteral("4\n5\n6\n7"), false);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(concentration(model, 2), 6.0F);

    QSignalSpy const stored(protocol.get(), &PelquinProtocol::storable_data_changed);
    for (auto const& blank : {QString(), QStringLiteral(" \t\n ")})
        model.paste(0, 1, blank, true);
    EXPECT_EQ(stored.count(), 0);

    ASSERT_TRUE(protocol->set_read_only_restriction(data::protocol::RestrictionKey::EvaluationMethod, true));
    ASSERT_TRUE(protocol->lock("s3cret"));
    QSignalSpy const inserted(&model, &StandardsModel::rowsInserted);
    // Growing is allowed here, so only the lock keeps 8 from overwriting row 2 and 9 from adding a
    // row.
    model.paste(2, 1, QStringLiteral("8\n9"), true);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(inserted.count(), 0);
    EXPECT_EQ(concentration(model, 2), 6.0F);
}
