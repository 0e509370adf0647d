/*
 * Pins down which hooks a DataModel calls, in what order and with which rows, as documents are
 * added, replaced, emplaced and removed, and how TestDocumentModel reports row changes through Qt
 * signals. RecordingRows turns hook calls into short texts, so a test can compare the whole
 * sequence with one list. Whether a document is inserted or replaces a row hangs on its id:
 * named() brings a new one, renamed() keeps that of an existing row. Tests that need further
 * preparation clear the recorded calls again before the step they check.
 */
#include "test_document.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <string>
#include <vector>

using kivo::test::make_test_data;
using kivo::test::TestDocument;
using kivo::test::TestDocumentModel;

namespace {

// Rows whose hooks only write down what they were told.
class RecordingRows : public osr::foundation::data::DataModel<TestDocument> {
public:
    std::vector<std::string> calls;

    [[nodiscard]] std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (auto const& row : rows())
            result.push_back(row->name());
        return result;
    }

protected:
    void data_rows_adding_begins(int first, int last) override { record("adding", first, last); }
    void data_rows_added(int first, int last) override { record("added", first, last); }
    void data_row_changed(int row) override { calls.push_back("changed " + std::to_string(row)); }
    void data_rows_removing_begins(int first, int last) override { record("removing", first, last); }
    void data_rows_removed(int first, int last) override { record("removed", first, last); }
    void notify_loading_data_changed() override { calls.emplace_back("loading"); }

private:
    void record(std::string const& hook, int first, int last)
    {
        // Both ends belong to the range: three rows put in at 2 read "adding 2..4", a single row
        // at 0 reads "adding 0..0".
        calls.push_back(hook + " " + std::to_string(first) + ".." + std::to_string(last));
    }
};

TestDocument named(std::string name)
{
    return TestDocument(make_test_data(std::move(name)));
}

// A copy of the document in `row` under other content, as a reload or an import brings it.
TestDocument renamed(RecordingRows const& rows, int row, std::string name)
{
    // auto takes a copy, so the new name stays out of the row's own document until the model
    // replaces its content. The id is copied along, and by it the model finds the row.
    auto data = rows.rows().at(row)->data();
    data.common.name = std::move(name);
    return TestDocument(std::move(data));
}

std::vector<TestDocument> batch(std::vector<std::string> const& names)
{
    std::vector<TestDocument> documents;
    for (auto const& name : names)
        documents.push_back(named(name));
    return documents;
}

class DataModelTest : public testing::Test {
protected:
    void SetUp() override
    {
        rows.add_items(batch({"a", "b", "c", "d", "e"}), 0);
        // Drops the "adding 0..4" and "added 0..4" of the filling.
        rows.calls.clear();
    }
    RecordingRows rows;
};

TEST_F(DataModelTest, AnEmptyBatchCallsNoHook)
{
    // With no documents the last row would come out as 0 + 0 - 1 = -1, a range that ends before it
    // begins.
    rows.add_items({}, 0);

    EXPECT_TRUE(rows.calls.empty());
}

TEST_F(DataModelTest, NewDocumentsGoInTogetherAtTheIndexInBatchOrder)
{
    struct Case {
        int index;
        std::string hooks;
        std::vector<std::string> names;
    };
    // An index outside the rows is moved to the nearest end: 9 becomes 5 behind the five rows, so
    // the hooks hear 5..7, and -1 becomes 0.
    for (auto const& [index, hooks, names] : {
             Case{0, "0..2", {"x", "y", "z", "a", "b", "c", "d", "e"}},
             Case{2, "2..4", {"a", "b", "x", "y", "z", "c", "d", "e"}},
             Case{9, "5..7", {"a", "b", "c", "d", "e", "x", "y", "z"}},
             Case{-1, "0..2", {"x", "y", "z", "a", "b", "c", "d", "e"}},
         }) {
        RecordingRows fresh;
        fresh.add_items(batch({"a", "b", "c", "d", "e"}), 0);
        fresh.calls.clear();

        fresh.add_items(batch({"x", "y", "z"}), index);

        EXPECT_EQ(fresh.calls, (std::vector<std::string>{"adding " + hooks, "added " + hooks})) << index;
        EXPECT_EQ(fresh.names(), names) << index;
    }
}

TEST_F(DataModelTest, KnownDocumentsAreReplacedInPlaceOneHookEach)
{
    auto const held = rows.rows().at(3);
    std::vector<TestDocument> documents;
    // Row 3 comes before row 0 to show that the hooks follow the batch, not the row order.
    documents.push_back(renamed(rows, 3, "D"));
    documents.push_back(renamed(rows, 0, "A"));

    rows.add_items(std::move(documents), 0);

    EXPECT_EQ(rows.calls, (std::vector<std::string>{"changed 3", "changed 0"}));
    EXPECT_EQ(rows.names(), (std::vector<std::string>{"A", "b", "c", "D", "e"}));
    // The row keeps its document object and only the content changes, so whoever holds the pointer
    // sees the new name.
    EXPECT_EQ(held, rows.rows().at(3));
    EXPECT_EQ(held->name(), "D");
}

TEST_F(DataModelTest, AMixedBatchReplacesFirstThenInsertsOnce)
{
    std::vector<TestDocument> documents;
    documents.push_back(renamed(rows, 4, "E"));
    documents.push_back(named("new"));
    documents.push_back(renamed(rows, 1, "B"));

    rows.add_items(std::move(documents), 0);

    // The changed rows are counted before the insertion. Were "new" put in first, E would be
    // reported at 5 and B at 2.
    EXPECT_EQ(rows.calls, (std::vector<std::string>{"changed 4", "changed 1", "adding 0..0", "added 0..0"}));
    EXPECT_EQ(rows.names(), (std::vector<std::string>{"new", "a", "B", "c", "d", "E"}));
}

TEST_F(DataModelTest, AddItemIsAnUpsertOfOne)
{
    std::vector<int> replaced;
    // The observer hears of replacements only, so the insertion of "f" leaves the list at 2. It
    // refers to a local variable, so nothing may be replaced after the test body ends.
    rows.set_replaced_observer([&replaced](int row) { replaced.push_back(row); });

    rows.add_item(renamed(rows, 2, "C"), 0);
    rows.add_item(named("f"), 0);

    EXPECT_EQ(rows.calls, (std::vector<std::string>{"changed 2", "adding 0..0", "added 0..0"}));
    EXPECT_EQ(replaced, std::vector<int>{2});
    EXPECT_EQ(rows.names(), (std::vector<std::string>{"f", "a", "b", "C", "d", "e"}));
}

TEST_F(DataModelTest, RemovesRowRangesAndTheUppermostRowOfAnId)
{
    // Takes a first row and a count: b and c go, which leaves a, d, e, with e in row 2.
    rows.remove_items(1, 2);
    auto duplicate = rows.rows().at(2)->data();
    auto const id = duplicate.common.id;
    rows.emplace(0, make_test_data("other"));
    // Unlike add_item, emplace puts in a second row for a known id. The rows are now other, a, d,
    // e, e, and removal by id must take row 3, not row 4.
    rows.emplace(3, std::move(duplicate));
    rows.calls.clear();

    EXPECT_TRUE(rows.remove_by_id(id));
    EXPECT_FALSE(rows.remove_by_id(make_test_data("nowhere").common.id));

    EXPECT_EQ(rows.calls, (std::vector<std::string>{"removing 3..3", "removed 3..3"}));
    EXPECT_EQ(rows.names(), (std::vector<std::string>{"other", "a", "d", "e"}));
}

// An id stays known while any row holds it, and is new again once none does.
TEST_F(DataModelTest, AnIdIsKnownWhileARowHoldsIt)
{
    auto const c = rows.rows().at(2)->data();
    rows.emplace(0, auto(c));
    // The rows were c, a, b, c, d, e. Removing the upper c leaves its id in row 2, so the next add
    // must still replace there instead of inserting.
    rows.remove_items(0, 1);
    rows.calls.clear();

    rows.add_item(renamed(rows, 2, "C"), 0);
    EXPECT_EQ(rows.calls, std::vector<std::string>{"changed 2"});
    rows.remove_by_id(c.common.id);
    rows.calls.clear();
    // The last row with this id is gone, so the same data now counts as new and goes in at 0.
    rows.add_item(TestDocument(auto(c)), 0);

    EXPECT_EQ(rows.calls, (std::vector<std::string>{"adding 0..0", "added 0..0"}));
    EXPECT_EQ(rows.names(), (std::vector<std::string>{"c", "a", "b", "d", "e"}));
    EXPECT_EQ(rows.row_of(make_test_data("nowhere").common.id), -1);
}

TEST_F(DataModelTest, EmplaceInsertsOneNewDocumentAndHandsItOut)
{
    RecordingRows empty;

    auto const document = empty.emplace(0, make_test_data("first"));

    EXPECT_EQ(empty.calls, (std::vector<std::string>{"adding 0..0", "added 0..0"}));
    EXPECT_EQ(empty.rows().at(0), document);
    // shared_from_this() throws unless a shared_ptr owns the object, so this also shows that the
    // row and the caller share one owned document.
    EXPECT_EQ(document->shared_from_this(), document);
}

TEST_F(DataModelTest, SetLoadingNotifiesOnEveryCall)
{
    rows.set_loading(false);
    rows.set_loading(true);

    // The hook carries no value; a listener has to ask loading() for it.
    EXPECT_EQ(rows.calls, (std::vector<std::string>{"loading", "loading"}));
    EXPECT_TRUE(rows.loading());
}

// The list model's removal refuses every range that is not wholly inside the rows.
TEST(TestDocumentModelTest, RemoveRowsNeedsARangeInsideTheRows)
{
    struct Case {
        int row;
        int count;
        bool removed;
    };
    // A removal needs row >= 0, count > 0 and row + count <= 3: 2 + 1 just fits, 2 + 2 does not.
    for (auto const& [row, count, removed] : {Case{0, 3, true}, Case{2, 1, true}, Case{1, 0, false},
                                              Case{1, -1, false}, Case{2, 2, false}, Case{-1, 1, false},
                                              Case{3, 1, false}}) {
        TestDocumentModel model;
        model.insertRows(0, 3);
        QSignalSpy const removing(&model, &QAbstractItemModel::rowsAboutToBeRemoved);

        EXPECT_EQ(model.removeRows(row, count), removed) << row << " " << count;
        EXPECT_EQ(model.rowCount(), removed ? 3 - count : 3);
        // A refusal must come before the signal, as views told of a coming removal would wait for
        // its end.
        EXPECT_EQ(removing.count(), removed ? 1 : 0);
    }
}

TEST(TestDocumentModelTest, RowsSpeakForTheirDocumentsWhereverTheyMoved)
{
    TestDocumentModel model;
    auto const document = model.emplace(0, make_test_data("moving"));
    // Two rows go in above the document and push it from row 0 to row 2, the row the signal must
    // name.
    model.insertRows(0, 2);
    QSignalSpy const storable(&model, &osr::foundation::data::StorableQAbstractListModel::storable_data_changed);

    document->set_amount(3.0);

    // Stops the test here if no signal came, as the next line reads the first one.
    ASSERT_EQ(storable.count(), 1);
    EXPECT_EQ(storable.at(0).at(0).toInt(), 2);
}

} // namespace
