// The lists of the three device models' results: each lists its own assay class, takes an upserted
// result in place and refuses removals outside its rows.

#include "data/assay/miravex/miravex_assay_model.h"
#include "data/assay/pelquin/pelquin_assay_model.h"
#include "data/assay/zorvane/zorvane_assay_model.h"

#include <boost/uuid/uuid_io.hpp>
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <vector>

namespace kivo::test::assay {
namespace {

// Runs the same two tests over three pairs of list model and assay class. The struct carries a
// pair as one type, since a typed test takes a single type parameter, and Lists names the three
// pairs. One test adds an assay and then adds its id again beside a new one; the other gives
// removeRows ranges inside and outside two rows. Rows are read back by role number: 258 gives a
// pointer to the assay, 257 its id.
template<class ListModel, class Document>
struct List {
    using Model = ListModel;
    using Assay = Document;
};

template<class Pair>
class DeviceAssayModelTest : public testing::Test {};
using Lists = testing::Types<List<data::assay::pelquin::PelquinAssayModel, data::assay::pelquin::PelquinAssay>,
                             List<data::assay::zorvane::ZorvaneAssayModel, data::assay::zorvane::ZorvaneAssay>,
                             List<data::assay::miravex::MiravexAssayModel, data::assay::miravex::MiravexAssay>>;
TYPED_TEST_SUITE(DeviceAssayModelTest, Lists);

TYPED_TEST(DeviceAssayModelTest, ListsItsOwnAssaysAndTakesAnUpsertInPlace)
{
    using Assay = typename TypeParam::Assay;
    typename TypeParam::Model model;
    // An empty list must add no row, or the count of 1 below would be wrong.
    model.add_items({}, 0);
    std::vector<Assay> first;
    first.emplace_back(typename Assay::Data{});
    auto const id = first.front().id();
    model.add_items(std::move(first), 0);
    ASSERT_EQ(model.rowCount(), 1);
    auto* listed = model.index(0).data(258).template value<Assay*>();
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(listed->id(), id);

    // The spies start after the first insert, so they count the signals of the second add_items
    // call alone.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    typename Assay::Data renamed;
    // One entry repeats the listed id and the other has its own, so a single call must give one
    // change and one insert.
    renamed.common.id = id;
    std::vector<Assay> upsert;
    upsert.emplace_back(std::move(renamed));
    upsert.emplace_back(typename Assay::Data{});
    // Position 5 lies beyond the one listed row; the new assay must still become row 1.
    model.add_items(std::move(upsert), 5);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(inserted.count(), 1);
    ASSERT_EQ(model.rowCount(), 2);
    // The same pointer as before: the upsert changes the listed object instead of putting another
    // in its row.
    EXPECT_EQ(model.index(0).data(258).template value<Assay*>(), listed);
}

TYPED_TEST(DeviceAssayModelTest, RemovalsOutsideTheRowsAreRefused)
{
    using Assay = typename TypeParam::Assay;
    typename TypeParam::Model model;
    std::vector<Assay> two;
    two.emplace_back(typename Assay::Data{});
    two.emplace_back(typename Assay::Data{});
    auto const second = two.back().id();
    model.add_items(std::move(two), 0);
    // With two rows, -1 starts before them, 2 starts after them, {1, 2} would reach past row 1,
    // and the counts 0 and -1 name no row.
    for (auto const& [row, count] : std::vector<std::pair<int, int>>{{-1, 1}, {2, 1}, {0, 0}, {1, 2}, {0, -1}})
        EXPECT_FALSE(model.removeRows(row, count)) << row << " " << count;
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_TRUE(model.removeRows(0, 1));
    // Once row 0 is gone the second assay moves up to it. The ids are compared by way of text
    // because one is a QUuid and the other a boost uuid.
    EXPECT_EQ(model.index(0).data(257).toUuid(), QUuid::fromString(QString::fromStdString(
                                                     boost::uuids::to_string(second))));
}

} // namespace
} // namespace kivo::test::assay
