/*
 * Drives a readouts model the way a measurement does and compares its rows with the assay behind
 * it. An entry starts as a pending row, takes statuses and a value, and stays behind as a reading
 * of the assay once it is done. Rows run from newest to oldest while the assay's labels run from
 * oldest to newest, so row 0 and label 0 are opposite ends of the same list. The rows cover the
 * current readout alone, and a later readout takes over the labels of the first.
 */
#include "readout/pelquin/readouts_model.h"

#include "readout_fixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

namespace {

using readout::pelquin::ReadoutsModel;
using readout::test::PelquinBench;

struct ReadoutsModelTest : ::testing::Test {
    // The model and the test share this assay, so what the model stores can be checked without
    // going through its rows. It is declared first because the model is built from it.
    std::shared_ptr<data::assay::pelquin::PelquinAssay> assay = PelquinBench::assay_of(PelquinBench::protocol());
    ReadoutsModel model{assay};

    [[nodiscard]] QVariant at(int row, int role) const { return model.data(model.index(row), role); }

    // One cuvette as an automatic readout records it.
    void measure(ReadoutsModel::WellLabelType type, float value)
    {
        model.add_new_entry(type);
        model.set_status_for_current_entry(ReadoutsModel::Measuring);
        model.set_measurement_result_for_current_entry(value);
        model.set_status_for_current_entry(ReadoutsModel::WaitingForCuvetteRemovalOrRemeasure);
        model.set_status_for_current_entry(ReadoutsModel::Done);
    }
};

TEST_F(ReadoutsModelTest, NewEntriesAreNamedAndNumberedByTheirKind)
{
    model.add_new_entry(ReadoutsModel::Sample);
    EXPECT_EQ(at(0, ReadoutsModel::NameRole).toString(), qtTrId("well-label-sample") + QStringLiteral(" #1"));
    // A sample is still pending here, and adding another does not count it twice: the two measured
    // samples take numbers 1 and 2, so the next one is #3.
    measure(ReadoutsModel::Sample, 0.1F);
    measure(ReadoutsModel::Sample, 0.2F);
    // Labels count from zero in both index and short name: the second sample is label 1 and SP_1,
    // while the names in the rows count from 1.
    EXPECT_EQ(std::get<data::well_data::UnknownLabel>(*assay->label(1)).short_name, "SP_1");
    model.add_new_entry(ReadoutsModel::Sample);
    EXPECT_EQ(at(0, ReadoutsModel::NameRole).toString(), qtTrId("well-label-sample") + QStringLiteral(" #3"));
    EXPECT_EQ(at(0, ReadoutsModel::NumberRole).toULongLong(), 3U);

    measure(ReadoutsModel::Substraction, 0.05F);
    measure(ReadoutsModel::Substraction, 0.05F);
    // The blanks follow the two samples at 2 and 3, so the pending sample #3 left no label behind.
    // Blanks carry no number: both are BK.
    EXPECT_EQ(std::get<data::well_data::ControlLabel>(*assay->label(2)).short_name, "BK");
    EXPECT_EQ(std::get<data::well_data::ControlLabel>(*assay->label(3)).short_name, "BK");

    auto const rows = model.rowCount();
    // B0 is a kind this model takes no entry for, so no row appears.
    model.add_new_entry(ReadoutsModel::B0);
    EXPECT_EQ(model.rowCount(), rows);
}

TEST_F(ReadoutsModelTest, AnAutomaticReadingStaysOpenUntilTheCuvetteComesOut)
{
    model.add_new_entry(ReadoutsModel::Sample);
    EXPECT_EQ(model.rowCount(), 1);
    model.set_status_for_current_entry(ReadoutsModel::Measuring);
    model.set_measurement_result_for_current_entry(0.25F);
    model.set_status_for_current_entry(ReadoutsModel::WaitingForCuvetteRemovalOrRemeasure);
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(at(0, ReadoutsModel::StatusRole).value<ReadoutsModel::EntryStatus>(),
              ReadoutsModel::WaitingForCuvetteRemovalOrRemeasure);
    EXPECT_EQ(at(0, ReadoutsModel::MeasurementValueRole).toString(), QStringLiteral("0.250"));
    // The value already shows, but the row cannot be removed before its status is Done.
    EXPECT_FALSE(at(0, ReadoutsModel::RemovableRole).toBool());

    // A re-measure replaces the reading.
    model.set_measurement_result_for_current_entry(0.5F);
    EXPECT_EQ(assay->measurement_count(0), 1U);
    EXPECT_EQ(at(0, ReadoutsModel::MeasurementValueRole).toString(), QStringLiteral("0.500"));

    model.set_status_for_current_entry(ReadoutsModel::Done);
    EXPECT_EQ(at(0, ReadoutsModel::StatusRole).value<ReadoutsModel::EntryStatus>(), ReadoutsModel::Done);
    EXPECT_TRUE(at(0, ReadoutsModel::RemovableRole).toBool());
}

TEST_F(ReadoutsModelTest, RemovingTheLastEntryDropsThePendingRowAndTheNewestReading)
{
    measure(ReadoutsModel::Substraction, 0.05F);
    measure(ReadoutsModel::Sample, 0.3F);
    model.add_new_entry(ReadoutsModel::Sample);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_TRUE(at(1, ReadoutsModel::RemovableRole).toBool());
    // Three rows become one: the pending sample and the sample measured at 0.3 go together, which
    // leaves the blank.
    model.remove_last_entry();
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(assay->measurement_count(0), 1U);
    EXPECT_EQ(model.current_readouts_sample_count(), 0U);
    // The first of these two calls empties the model; the second finds nothing to remove and
    // leaves it empty.
    model.remove_last_entry();
    model.remove_last_entry();
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(ReadoutsModelTest, ALaterReadoutShowsTheFirstReadoutsLabelAtTheSamePlace)
{
    measure(ReadoutsModel::Substraction, 0.05F);
    measure(ReadoutsModel::Sample, 0.3F);
    // A name of its own, which a label made afresh for the later readout would not have.
    ASSERT_TRUE(model.setData(model.index(0), QStringLiteral("Serum"), ReadoutsModel::NameRole));
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.set_next_readout();
    EXPECT_EQ(reset.count(), 1);
    EXPECT_EQ(model.current_readout(), 1U);
    EXPECT_EQ(model.rowCount(), 0);
    model.add_new_entry(ReadoutsModel::Substraction);
    // The Measuring status is skipped here: a value followed by Done is enough to complete an
    // entry.
    model.set_measurement_result_for_current_entry(0.06F);
    model.set_status_for_current_entry(ReadoutsModel::Done);
    model.add_new_entry(ReadoutsModel::Sample);
    // The sample is the second entry of this readout and so takes label 1, the one renamed through
    // row 0 above.
    EXPECT_EQ(at(0, ReadoutsModel::NameRole).toString(), QStringLiteral("Serum"));
    // The argument is the readout's index: the new readout has one reading so far, and the first
    // keeps its two.
    EXPECT_EQ(assay->measurement_count(1), 1U);
    EXPECT_EQ(assay->measurement_count(0), 2U);
}

TEST_F(ReadoutsModelTest, OnlyASamplesNameAndDilutionCanBeEdited)
{
    measure(ReadoutsModel::Substraction, 0.05F);
    measure(ReadoutsModel::Sample, 0.3F);
    EXPECT_TRUE(model.setData(model.index(0), QStringLiteral("Serum"), ReadoutsModel::NameRole));
    EXPECT_TRUE(model.setData(model.index(0), 2.5, ReadoutsModel::SampleDilutionRole));
    // A dilution has to be a finite number above zero; text that is no number is refused as well.
    for (auto const& refused : {QVariant(QStringLiteral("x")), QVariant(0.0), QVariant(-1.0),
                                QVariant(std::numeric_limits<double>::infinity())})
        EXPECT_FALSE(model.setData(model.index(0), refused, ReadoutsModel::SampleDilutionRole)) << refused.toString().toStdString();
    EXPECT_FALSE(model.setData(model.index(1), QStringLiteral("Renamed blank"), ReadoutsModel::NameRole));
    auto const sample = std::get<data::well_data::UnknownLabel>(*assay->label(1));
    EXPECT_EQ(sample.name, "Serum");
    // The refused values left 2.5 in place. It has an exact float form, so comparing for equality
    // holds.
    EXPECT_EQ(sample.dilution, 2.5F);
}

} // namespace
