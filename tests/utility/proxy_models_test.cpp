/*
 * Checks two proxy models against small item models: one shows a contiguous range of rows and
 * columns, the other filters and sorts with functions given to it. The range tests map visible
 * proxy cells back to the source and compare row or column numbers, while the sorting tests read
 * cell texts. Each source is created before its proxy, so the proxy is destroyed first.
 */
#include "utility/range_proxy_model.h"
#include "utility/sort_filter_proxy_model.h"

#include <QSignalSpy>
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <vector>

namespace {

// A 3-row, 5-column model whose cells read "<row>,<column>".
std::unique_ptr<QStandardItemModel> grid()
{
    auto model = std::make_unique<QStandardItemModel>(3, 5);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 5; ++column)
            model->setItem(row, column, new QStandardItem(QStringLiteral("%1,%2").arg(row).arg(column)));
    return model;
}

std::vector<int> shown_source_rows(QSortFilterProxyModel const& proxy)
{
    std::vector<int> rows;
    // Reads through proxy column 0, so at least one column must be shown. With a first column of 1
    // that is source column 1, but the row number is the same.
    for (int row = 0; row < proxy.rowCount(); ++row)
        rows.push_back(proxy.mapToSource(proxy.index(row, 0)).row());
    return rows;
}

std::vector<int> shown_source_columns(QSortFilterProxyModel const& proxy)
{
    std::vector<int> columns;
    // Reads through proxy row 0, so at least one row must be shown.
    for (int column = 0; column < proxy.columnCount(); ++column)
        columns.push_back(proxy.mapToSource(proxy.index(0, column)).column());
    return columns;
}

struct RangeCase {
    int first;
    int last;
    std::vector<int> expected;
    friend void PrintTo(RangeCase const& c, std::ostream* os) { *os << c.first << ".." << c.last; }
};

class RangeProxy : public testing::TestWithParam<RangeCase> {};

TEST_P(RangeProxy, ShowsTheContiguousRange)
{
    auto const source = grid();
    utility::RangeProxyModel proxy;
    proxy.setSourceModel(source.get());
    proxy.set_first_column(GetParam().first);
    proxy.set_last_column(GetParam().last);
    EXPECT_EQ(shown_source_columns(proxy), GetParam().expected);
}

// A last of -1 leaves the end open: 1..-1 shows columns 1 to 4 of the five. A last below the
// first, as in 3..1, shows nothing.
INSTANTIATE_TEST_SUITE_P(Table, RangeProxy,
                         testing::Values(RangeCase{0, -1, {0, 1, 2, 3, 4}}, RangeCase{0, 0, {0}},
                                         RangeCase{1, -1, {1, 2, 3, 4}}, RangeCase{2, 3, {2, 3}}, RangeCase{3, 1, {}}));

// The rows take a range the same way, beside the columns'.
TEST_P(RangeProxy, ShowsTheContiguousRangeOfRows)
{
    auto const source = grid();
    // Grows the grid from 3 to 5 rows, so the same table with its numbers from 0 to 4 fits rows as
    // well.
    source->insertRows(3, 2);
    utility::RangeProxyModel proxy;
    proxy.setSourceModel(source.get());
    proxy.set_first_row(GetParam().first);
    proxy.set_last_row(GetParam().last);
    proxy.set_first_column(1);
    EXPECT_EQ(shown_source_rows(proxy), GetParam().expected);
    // The row range leaves the column range alone: columns 1 to 4 remain, whichever rows are
    // shown.
    EXPECT_EQ(proxy.columnCount(), 4);
}

TEST(RangeProxy, SettingTheSameValueEmitsNothing)
{
    auto const source = grid();
    utility::RangeProxyModel proxy;
    proxy.setSourceModel(source.get());
    proxy.set_last_column(2);
    // Created after the first set_last_column(2), so that change isn't counted.
    QSignalSpy last_changed(&proxy, &utility::RangeProxyModel::last_column_changed);
    proxy.set_last_column(2);
    EXPECT_EQ(last_changed.count(), 0);
    proxy.set_last_column(1);
    EXPECT_EQ(last_changed.count(), 1);
    EXPECT_EQ(proxy.columnCount(), 2);
}

TEST(SortFilterProxy, WithoutFunctionsBehavesLikeThePlainProxy)
{
    QStandardItemModel source;
    for (auto const* text : {"b", "c", "a"})
        source.appendRow(new QStandardItem(QString::fromLatin1(text)));
    utility::SortFilterProxyModel proxy;
    proxy.setSourceModel(&source);
    proxy.sort(0);
    ASSERT_EQ(proxy.rowCount(), 3);
    EXPECT_EQ(proxy.index(0, 0).data().toString(), QStringLiteral("a"));
    EXPECT_EQ(proxy.index(2, 0).data().toString(), QStringLiteral("c"));
}

TEST(SortFilterProxy, FilterSeesColumnZeroAndLessThanOrders)
{
    auto const source = grid();
    utility::SortFilterProxyModel proxy;
    proxy.setSourceModel(source.get());
    std::vector<int> seen_columns;
    proxy.set_filter_function([&seen_columns](QModelIndex const& index) {
        seen_columns.push_back(index.column());
        return index.row() != 1;
    });
    // Row 1 is filtered out, and the higher source row counts as the lesser one, so ascending
    // order puts row 2 before row 0.
    proxy.set_lt_sort_function([](QModelIndex const& left, QModelIndex const& right) { return left.row() > right.row(); });
    proxy.sort(3);
    ASSERT_EQ(proxy.rowCount(), 2);
    EXPECT_EQ(proxy.index(0, 0).data().toString(), QStringLiteral("2,0"));
    EXPECT_EQ(proxy.index(1, 0).data().toString(), QStringLiteral("0,0"));
    // all_of is true for an empty list, so the filter must first be shown to have run.
    EXPECT_FALSE(seen_columns.empty());
    EXPECT_TRUE(std::ranges::all_of(seen_columns, [](int column) { return column == 0; }));
}

} // namespace
