// The standards of a Pelquin regression protocol, also when a stored row cannot be read.

#include "data/protocol/pelquin/pelquin_protocol.h"

#include "log_capture.h"
#include "standard_label.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <string>
#include <vector>

namespace {

namespace pelquin = data::protocol::pelquin;
using data::well_data::KnownLabel;
using data::protocol::Analysis;
using pelquin::PelquinProtocol;
using kivo::test::pelquin::standard;
using Row = osr::foundation::data::module::v3::TableRow;

std::vector<std::string> names(std::vector<KnownLabel> const& labels)
{
    // Copies just the names, so a test can compare which standards were read, and in what order,
    // without spelling out their other fields.
    std::vector<std::string> result;
    for (auto const& label : labels)
        result.push_back(label.name);
    return result;
}

std::size_t index_of(QSignalSpy const& spy, int call)
{
    // The first at() picks the recorded emission, the second its first argument, which is the
    // index. The call must exist, so the tests check the spy's count before they read an index
    // from it.
    return spy.at(call).at(0).value<std::size_t>();
}

// A regression protocol whose stored table holds A, a row whose concentration is text, and C.
PelquinProtocol with_unreadable_middle_row()
{
    // set_analysis comes first because it creates the regression module that the code below
    // dereferences. data() is taken into a local copy, and a new protocol is built from it, since
    // that is how a stored table with a bad cell gets in.
    PelquinProtocol protocol;
    protocol.set_analysis(Analysis::Regression);
    auto data = protocol.data();
    data.cuvette_regression_workflow->standards.rows = {
        Row{std::string("A"), std::string("ST_0"), 1.0},
        Row{std::string("B"), std::string("ST_1"), std::string("two")},
        Row{std::string("C"), std::string("ST_2"), 3.0},
    };
    return PelquinProtocol(std::move(data));
}

TEST(PelquinStandards, AddAndRemoveSignalTheStandardsIndex)
{
    // The spies are created after set_analysis, so changes made by choosing the analysis are not
    // counted.
    PelquinProtocol protocol;
    protocol.set_analysis(Analysis::Regression);
    QSignalSpy const added(&protocol, &PelquinProtocol::standard_added);
    QSignalSpy const removed(&protocol, &PelquinProtocol::standard_removed);
    QSignalSpy const stored(&protocol, &PelquinProtocol::storable_data_changed);

    EXPECT_TRUE(protocol.standards().empty());
    protocol.add_new_standard(standard("Standard #1", "ST_0", 0.5F));
    protocol.add_new_standard(standard("Standard #2", "ST_1", 1.5F));
    ASSERT_EQ(added.count(), 2);
    EXPECT_EQ(index_of(added, 0), 0);
    EXPECT_EQ(index_of(added, 1), 1);
    // The concentrations 0.5 and 1.5 are exact in binary, so the trip from float to a double cell
    // and back compares equal without a tolerance.
    EXPECT_EQ(protocol.standards(),
              (std::vector<KnownLabel>{standard("Standard #1", "ST_0", 0.5F), standard("Standard #2", "ST_1", 1.5F)}));
    auto const rows = protocol.data().cuvette_regression_workflow->standards.rows;
    EXPECT_EQ(rows.front(), (Row{std::string("Standard #1"), std::string("ST_0"), 0.5}));

    protocol.remove_last_standard();
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(index_of(removed, 0), 1);

    // Index 5 lies beyond the one standard left, so the call must change nothing and send no
    // signal.
    protocol.remove_standard(5);
    EXPECT_EQ(removed.count(), 1);
    protocol.remove_standard(0);
    EXPECT_EQ(index_of(removed, 1), 0);
    protocol.remove_last_standard();
    EXPECT_EQ(removed.count(), 2);
    // Two additions and two removals make 4. The removal at index 5 and the last one, on an empty
    // table, add nothing.
    EXPECT_EQ(stored.count(), 4);
}

TEST(PelquinStandards, UpdateReplacesTheCellsWithoutSignal)
{
    PelquinProtocol protocol;
    protocol.set_analysis(Analysis::Regression);
    protocol.add_new_standard(standard("Low", "ST_0", 1.0F));
    QSignalSpy const stored(&protocol, &PelquinProtocol::storable_data_changed);
    QSignalSpy const added(&protocol, &PelquinProtocol::standard_added);

    protocol.update_standard(0, standard("Low", "ST_0", 2.0F));
    // One standard exists, so index 1 is just past the end. The update is dropped rather than
    // turned into an addition, which leaves the stored signal at 1.
    protocol.update_standard(1, standard("None", "ST_1", 3.0F));

    EXPECT_EQ(protocol.standards(), (std::vector<KnownLabel>{standard("Low", "ST_0", 2.0F)}));
    EXPECT_EQ(stored.count(), 1);
    EXPECT_EQ(added.count(), 0);
}

TEST(PelquinStandards, UnreadableRowIsSkippedAndLogged)
{
    auto const protocol = with_unreadable_middle_row();
    // Capturing starts after the protocol is built, so the single message below comes from the
    // standards() call: the cells are converted when they are read.
    kivo::test::LogCapture const log;

    EXPECT_EQ(names(protocol.standards()), (std::vector<std::string>{"A", "C"}));

    auto const texts = log.texts();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts.front().starts_with("Failure on loading stored standard: B, ST_1, two with error: "));
    EXPECT_TRUE(texts.front().ends_with("Table value is not of type double.")) << texts.front();
}

TEST(PelquinStandards, AbsentCellsAndTextsOfAnotherKindAreUnreadable)
{
    PelquinProtocol protocol;
    protocol.set_analysis(Analysis::Regression);
    auto data = protocol.data();
    // Three ways to be unreadable: an empty short name, an integer where the name belongs, and a
    // row that ends after its first cell. Each costs one message, and none yields a standard.
    data.cuvette_regression_workflow->standards.rows = {
        Row{std::string("A"), std::nullopt, 1.0},
        Row{std::int32_t{4}, std::string("ST_1"), 2.0},
        Row{std::string("C")},
    };
    PelquinProtocol const loaded(std::move(data));
    kivo::test::LogCapture const log;

    EXPECT_TRUE(loaded.standards().empty());
    auto const texts = log.texts();
    ASSERT_EQ(texts.size(), 3);
    EXPECT_TRUE(texts.at(1).ends_with("Table value is not of type string.")) << texts.at(1);
}

// A standard's index counts readable standards only: editing or removing the second standard
// reaches C, never the unreadable row B between A and C.
TEST(PelquinStandards, EditsAndRemovalsNeverHitTheUnreadableRow)
{
    auto protocol = with_unreadable_middle_row();
    QSignalSpy const removed(&protocol, &PelquinProtocol::standard_removed);
    QSignalSpy const added(&protocol, &PelquinProtocol::standard_added);

    // Readable standards are A at 0 and C at 1, while C sits in stored row 2. Using the standard
    // index as a row number would overwrite B.
    protocol.update_standard(1, standard("C'", "ST_2", 30.0F));
    EXPECT_EQ(protocol.standards().at(1), standard("C'", "ST_2", 30.0F));

    protocol.add_new_standard(standard("D", "ST_3", 4.0F));
    ASSERT_EQ(added.count(), 1);
    // D becomes the third readable standard after A and C', hence index 2, although its stored row
    // is number 3.
    EXPECT_EQ(index_of(added, 0), 2);

    protocol.remove_standard(1);
    EXPECT_EQ(names(protocol.standards()), (std::vector<std::string>{"A", "D"}));
    protocol.remove_last_standard();
    protocol.remove_last_standard();
    // The first of these three calls removes D at index 1 and the second removes A at index 0. The
    // third finds only B, which is no readable standard, and does nothing, so the signals are 1,
    // 1, 0 together with the removal of C'.
    protocol.remove_last_standard();
    ASSERT_EQ(removed.count(), 3);
    EXPECT_EQ(index_of(removed, 0), 1);
    EXPECT_EQ(index_of(removed, 1), 1);
    EXPECT_EQ(index_of(removed, 2), 0);

    auto const rows = protocol.data().cuvette_regression_workflow->standards.rows;
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.front().at(0), std::optional<osr::foundation::data::module::v3::TableCell>(std::string("B")));
}

// A stored table that lacks standard columns gets them at its end, so a new standard reads back.
TEST(PelquinStandards, ANewStandardReadsBackInATableLackingItsColumns)
{
    struct Case {
        std::vector<std::string> columns;
        std::vector<std::string> expected_columns;
    };
    // The first table lacks one column, the second lacks them all, and the third has them in
    // another order beside a foreign one. Only missing columns are appended; present ones keep
    // their place.
    std::vector<Case> const cases{
        {{"name", "concentration"}, {"name", "concentration", "short_name"}},
        {{}, {"name", "short_name", "concentration"}},
        {{"concentration", "note", "name", "short_name"}, {"concentration", "note", "name", "short_name"}},
    };
    for (auto const& [columns, expected_columns] : cases) {
        // The column counts 2, 0 and 4 differ, so the trace tells the cases apart.
        SCOPED_TRACE(columns.size());
        PelquinProtocol protocol;
        protocol.set_analysis(Analysis::Regression);
        auto data = protocol.data();
        data.cuvette_regression_workflow->standards.column_names = columns;
        data.cuvette_regression_workflow->standards.rows.clear();
        protocol = PelquinProtocol(std::move(data));
        QSignalSpy const added(&protocol, &PelquinProtocol::standard_added);

        protocol.add_new_standard(standard("A", "ST_0", 2.0F));

        // In the first case the stored order is name, concentration, short_name. Cells written by
        // fixed position would land in the wrong columns and fail here.
        EXPECT_EQ(protocol.standards(), (std::vector<KnownLabel>{standard("A", "ST_0", 2.0F)}));
        EXPECT_EQ(added.count(), 1);
        EXPECT_EQ(protocol.data().cuvette_regression_workflow->standards.column_names, expected_columns);
    }
}

TEST(PelquinStandards, OtherAnalysesHaveNoStandards)
{
    PelquinProtocol protocol;
    protocol.set_analysis(Analysis::Direct);
    QSignalSpy const stored(&protocol, &PelquinProtocol::storable_data_changed);
    kivo::test::LogCapture const log;

    protocol.add_new_standard(standard("A", "ST_0", 1.0F));
    protocol.remove_standard(0);

    // Without a regression module both calls end in a log line that names the refused operation,
    // and the record is not reported as changed.
    EXPECT_EQ(stored.count(), 0);
    EXPECT_TRUE(log.contains(fmt::format("Invalid access for workflow of protocol {}: add_new_standard.", protocol)));
    EXPECT_TRUE(log.contains(fmt::format("Invalid access for workflow of protocol {}: remove_standard.", protocol)));
}

} // namespace
