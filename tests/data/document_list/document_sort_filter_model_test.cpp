// The document list: newest first or A to Z with favourites first, the owner's search, and whether
// a favourite is listed.

#include "data/document_list/document_sort_filter_model.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSignalSpy>
#include <QStandardItemModel>

#include <memory>
#include <string>
#include <vector>

namespace {

using data::document_list::DocumentSortFilterModel;
using Sorting = DocumentSortFilterModel::SortingOption;

// The roles of the document lists.
constexpr int date_role = 259;
// The three roles must match the ones the test items are filled with: the model under test is told
// them in its SortingRoles and reads nothing else to order the rows.
constexpr int name_role = 260;
constexpr int starred_role = 261;

struct TestDocument {
    QString name;
    int day; // of January 2026
    bool starred = false;
};

// A small list model of documents, as a document list model shows them.
class Documents : public QStandardItemModel {
public:
    // Each document becomes one row with a single item, filled before it is appended, so that a
    // model listening to the insertion finds all roles set. The times are all noon, so the day
    // alone decides the order by date. appendRow takes ownership of the item.
    explicit Documents(std::vector<TestDocument> const& documents)
    {
        for (auto const& document : documents) {
            auto* item = new QStandardItem;
            item->setData(document.name, name_role);
            item->setData(QDateTime(QDate(2026, 1, document.day), QTime(12, 0)), date_role);
            item->setData(document.starred, starred_role);
            appendRow(item);
        }
    }

    // The row is one of the source, not of the sorted list. Setting the item's data makes the
    // source emit dataChanged, which is how an edit reaches the model under test.
    void set(int row, int role, QVariant const& value) { item(row)->setData(value, role); }
};

// The index belongs to the source model, so the name is read from the unsorted list. An empty text
// is contained in every name and matches all rows.
bool name_contains(QString const& text, QModelIndex const& source)
{
    return source.data(name_role).toString().contains(text, Qt::CaseInsensitive);
}

// A list with favourites: the starred role comes first in the sorting roles. The source is not
// owned by the returned model, so the Documents must be declared before it and outlive it.
std::unique_ptr<DocumentSortFilterModel> protocol_list(Documents& documents)
{
    auto model = std::make_unique<DocumentSortFilterModel>(
        DocumentSortFilterModel::SortingRoles{starred_role, date_role, name_role}, name_contains);
    model->setSourceModel(&documents);
    return model;
}

// The same list without a role for favourites: a row's starred value has no say in its order or in
// the grouping, even where the test data sets it.
std::unique_ptr<DocumentSortFilterModel> assay_list(Documents& documents)
{
    auto model = std::make_unique<DocumentSortFilterModel>(
        DocumentSortFilterModel::SortingRoles{std::nullopt, date_role, name_role}, name_contains);
    model->setSourceModel(&documents);
    return model;
}

// Reads the names through the model under test, so the result shows both its order and what its
// filter lets through.
std::vector<QString> names(DocumentSortFilterModel const& model)
{
    std::vector<QString> result;
    for (int row = 0; row < model.rowCount(); ++row)
        result.push_back(model.index(row, 0).data(name_role).toString());
    return result;
}

TEST(DocumentSortFilterModel, ANewListShowsTheNewestDocumentFirst)
{
    Documents documents({{"old", 1}, {"newest", 20}, {"middle", 10}});

    auto const model = assay_list(documents);

    EXPECT_EQ(model->sorting(), Sorting::SortByDate);
    EXPECT_EQ(names(*model), (std::vector<QString>{"newest", "middle", "old"}));
}

TEST(DocumentSortFilterModel, FavouritesComeFirstInBothOrders)
{
    Documents documents({{"Zeta", 1, true}, {"alpha", 20}, {"Beta", 10}, {"Omega", 5, true}});
    auto const model = protocol_list(documents);

    // Both orders give the same names here. By date: the favourites of day 5 and day 1, then the
    // others of day 20 and day 10. By name: Omega before Zeta, then alpha before Beta.
    EXPECT_EQ(names(*model), (std::vector<QString>{"Omega", "Zeta", "alpha", "Beta"}));
    model->set_sorting(Sorting::SortByName);
    EXPECT_EQ(names(*model), (std::vector<QString>{"Omega", "Zeta", "alpha", "Beta"}));
    // Source row 0 is Zeta, although it is listed second. Without its star it leaves the
    // favourites and sorts by its name behind Beta.
    documents.set(0, starred_role, false);
    EXPECT_EQ(names(*model), (std::vector<QString>{"Omega", "alpha", "Beta", "Zeta"}));
}

TEST(DocumentSortFilterModel, SortingByNameIgnoresCase)
{
    // Compared by character codes, "Banana split" and "Cherry" would come before "apple", as
    // capitals sort ahead of small letters.
    Documents documents({{"banana", 1}, {"Cherry", 2}, {"apple", 3}, {"Banana split", 4}});
    auto const model = assay_list(documents);

    model->set_sorting(Sorting::SortByName);

    EXPECT_EQ(names(*model), (std::vector<QString>{"apple", "banana", "Banana split", "Cherry"}));
}

TEST(DocumentSortFilterModel, TheOwnersPredicateDecidesWhatTheSearchShows)
{
    Documents documents({{"Protein assay", 1}, {"ELISA", 2}, {"protein blank", 3}});
    auto const model = protocol_list(documents);
    QSignalSpy const filter_changed(model.get(), &DocumentSortFilterModel::filter_changed);

    model->set_filter("PROTEIN");
    // Setting the same text again must not announce a change: the spy counts one signal for both
    // calls.
    model->set_filter("PROTEIN");

    EXPECT_EQ(names(*model), (std::vector<QString>{"protein blank", "Protein assay"}));
    EXPECT_EQ(filter_changed.count(), 1);
    model->set_filter("");
    EXPECT_EQ(model->rowCount(), 3);
}

TEST(DocumentSortFilterModel, ChoosingTheCurrentSortingChangesNothing)
{
    Documents documents({{"a", 1}});
    auto const model = protocol_list(documents);
    QSignalSpy const sorting_changed(model.get(), &DocumentSortFilterModel::sorting_changed);

    // A new list is sorted by date already, so of the three calls the second alone changes the
    // sorting and is signalled.
    model->set_sorting(Sorting::SortByDate);
    model->set_sorting(Sorting::SortByName);
    model->set_sorting(Sorting::SortByName);

    EXPECT_EQ(sorting_changed.count(), 1);
}

TEST(DocumentSortFilterModel, EditsInTheSourceSortAgain)
{
    Documents documents({{"alpha", 1}, {"beta", 2}, {"gamma", 3}});
    auto const model = protocol_list(documents);
    model->set_sorting(Sorting::SortByName);

    // The renamed row has to move from the first place to the last by the edit alone; nothing asks
    // the model to sort again.
    documents.set(0, name_role, "omega");

    EXPECT_EQ(names(*model), (std::vector<QString>{"beta", "gamma", "omega"}));
}

TEST(DocumentSortFilterModel, GroupsFavouritesWhileOneIsListed)
{
    Documents documents({{"plain", 1}, {"favourite", 2, true}});
    auto const model = protocol_list(documents);
    EXPECT_TRUE(model->group_favorites());
    QSignalSpy const grouped(model.get(), &DocumentSortFilterModel::group_favorites_changed);

    // The favourite stays in the source but is filtered out, and grouping follows the rows that
    // are listed.
    model->set_filter("plain");
    EXPECT_FALSE(model->group_favorites());
    model->set_filter("");
    EXPECT_TRUE(model->group_favorites());
    documents.set(1, starred_role, false);
    EXPECT_FALSE(model->group_favorites());
    // A new name for a row that is no favourite must leave the grouping as it is. The four signals
    // counted below are the two searches, the star removed and the star set.
    documents.set(0, name_role, "renamed");
    documents.set(0, starred_role, true);
    EXPECT_TRUE(model->group_favorites());

    EXPECT_EQ(grouped.count(), 4);
}

// The list fills in insertions and loses rows in removals, not only through edits and searches.
TEST(DocumentSortFilterModel, FavouritesArrivingAndLeavingAsRowsGroupAndUngroup)
{
    Documents documents({{"plain", 1}, {"other", 2}});
    auto const model = protocol_list(documents);
    QSignalSpy const grouped(model.get(), &DocumentSortFilterModel::group_favorites_changed);

    // takeRow releases the items from the temporary model before it is destroyed at the end of the
    // statement, and appendRow hands them to the lasting one.
    documents.appendRow(Documents({{"more", 3}}).takeRow(0));
    EXPECT_FALSE(model->group_favorites());
    // Row 0 alone is taken, so "favourite" arrives and "second" goes with the temporary model.
    documents.appendRow(Documents({{"favourite", 4, true}, {"second", 5, true}}).takeRow(0));
    EXPECT_TRUE(model->group_favorites());
    // The rows are now plain, other, more, favourite. With the first one gone the favourite stands
    // at row 2, which the next removal takes.
    documents.removeRows(0, 1);
    EXPECT_TRUE(model->group_favorites());
    documents.removeRows(2, 1);
    EXPECT_FALSE(model->group_favorites());

    EXPECT_EQ(grouped.count(), 2);
}

TEST(DocumentSortFilterModel, AListWithoutFavouritesNeverGroups)
{
    Documents documents({{"assay", 1, true}});
    auto const model = assay_list(documents);
    QSignalSpy const grouped(model.get(), &DocumentSortFilterModel::group_favorites_changed);

    documents.set(0, starred_role, true);
    // An item without any data has neither name nor date nor star; its arrival must not start a
    // grouping either.
    documents.appendRow(new QStandardItem);

    EXPECT_FALSE(model->group_favorites());
    EXPECT_EQ(grouped.count(), 0);
}

TEST(DocumentSortFilterModel, RefusesAnEmptyPredicate)
{
    // The predicate is checked at construction, before any source or search text is set.
    EXPECT_THROW(DocumentSortFilterModel({std::nullopt, date_role, name_role}, {}), std::invalid_argument);
}

} // namespace
