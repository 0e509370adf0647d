/*
 * Filters and sorts the rows of a source model through two functions handed to the base class: one
 * asks the caller's predicate with the current search text, the other compares by favourite, then
 * by date or name. The search text, the sorting choice and the flag for listed favourites live in
 * one private object. The model listens to its own row, data, reset and layout signals to keep
 * that flag in step with the rows that pass the filter. The setters store the new value first,
 * then filter or sort again, then signal.
 */
#include "data/document_list/document_sort_filter_model.h"

#include <QDateTime>

#include <stdexcept>

namespace data::document_list {

namespace detail {

class DocumentSortFilterModelPrivate {
public:
    DocumentSortFilterModelPrivate(DocumentSortFilterModel::SortingRoles&& roles,
                                   DocumentSortFilterModel::Predicate&& predicate)
        : roles(std::move(roles)), predicate(std::move(predicate))
    {
    }

    DocumentSortFilterModel::SortingRoles roles;
    DocumentSortFilterModel::Predicate predicate;
    QString filter;
    DocumentSortFilterModel::SortingOption sorting = DocumentSortFilterModel::SortingOption::SortByDate;
    bool group_favorites = false;
};

} // namespace detail

namespace {

// Newest first, A to Z.
Qt::SortOrder order_of(DocumentSortFilterModel::SortingOption sorting)
{
    return sorting == DocumentSortFilterModel::SortingOption::SortByDate ? Qt::DescendingOrder : Qt::AscendingOrder;
}

} // namespace

DocumentSortFilterModel::DocumentSortFilterModel(SortingRoles&& roles, Predicate&& predicate, QObject* parent)
    : utility::SortFilterProxyModel(parent)
{
    if (!predicate)
        throw std::invalid_argument("A document list needs a search predicate");
    // Made before the two functions below are set and before sort(), because both functions reach
    // through d whenever the base class filters or compares rows.
    d = std::make_unique<detail::DocumentSortFilterModelPrivate>(std::move(roles), std::move(predicate));
    set_filter_function([this](QModelIndex const& source) { return d->predicate(d->filter, source); });
    set_lt_sort_function([this](QModelIndex const& left, QModelIndex const& right) { return less_than(left, right); });
    sort(0, order_of(d->sorting));
    // Only what can change the answer is looked at: a long list fills in many insertions, and a
    // search of every row after each made the filling quadratic.
    connect(this, &QAbstractItemModel::rowsInserted, this, [this](QModelIndex const&, int first, int last) {
        if (!d->group_favorites && any_favorite(first, last))
            set_group_favorites(true);
    });
    connect(this, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (d->group_favorites)
            update_group_favorites();
    });
    connect(this, &QAbstractItemModel::dataChanged, this, [this](QModelIndex const& top_left, QModelIndex const& bottom_right) {
        // While no favourite is listed, only the changed rows can bring one. Once one is listed,
        // the change may have taken the last one away, so the whole list is asked.
        if (!d->group_favorites)
            set_group_favorites(any_favorite(top_left.row(), bottom_right.row()));
        else
            update_group_favorites();
    });
    connect(this, &QAbstractItemModel::modelReset, this, &DocumentSortFilterModel::update_group_favorites);
    // A new search filters again as a layout change, without row signals.
    connect(this, &QAbstractItemModel::layoutChanged, this, &DocumentSortFilterModel::update_group_favorites);
}

// Defined here, where the private class is complete, as the unique_ptr needs to delete it.
DocumentSortFilterModel::~DocumentSortFilterModel() = default;

QString DocumentSortFilterModel::filter() const
{
    return d->filter;
}

void DocumentSortFilterModel::set_filter(QString const& filter)
{
    if (filter == d->filter)
        return;
    // Stored before invalidate(), because the predicate is given d->filter while the rows are
    // filtered again.
    d->filter = filter;
    invalidate();
    Q_EMIT filter_changed();
}

DocumentSortFilterModel::SortingOption DocumentSortFilterModel::sorting() const
{
    return d->sorting;
}

void DocumentSortFilterModel::set_sorting(SortingOption sorting)
{
    if (sorting == d->sorting)
        return;
    d->sorting = sorting;
    sort(0, order_of(sorting));
    Q_EMIT sorting_changed();
}

bool DocumentSortFilterModel::group_favorites() const
{
    return d->group_favorites;
}

bool DocumentSortFilterModel::less_than(QModelIndex const& left, QModelIndex const& right) const
{
    if (auto const role = d->roles.favorite_role) {
        auto const left_favorite = left.data(*role).toBool();
        auto const right_favorite = right.data(*role).toBool();
        // In descending order the greater row comes first, so there a favourite has to count as
        // the greater one. With a favourite on the left only, descending answers false and
        // ascending answers true, and the left row comes first both times.
        if (left_favorite != right_favorite)
            return sortOrder() == Qt::DescendingOrder ? right_favorite : left_favorite;
    }
    if (d->sorting == SortingOption::SortByName)
        return QString::compare(left.data(d->roles.name_role).toString(), right.data(d->roles.name_role).toString(),
                                Qt::CaseInsensitive)
               < 0;
    // A row without a valid date gives an invalid QDateTime, which Qt orders before the valid
    // ones, so newest first puts it at the end of its group.
    return left.data(d->roles.date_role).toDateTime() < right.data(d->roles.date_role).toDateTime();
}

bool DocumentSortFilterModel::any_favorite(int first, int last) const
{
    if (auto const role = d->roles.favorite_role)
        for (int row = first; row <= last; ++row)
            if (index(row, 0).data(*role).toBool())
                return true;
    return false;
}

// Favourites sort first, so while there are any the search ends at the first row.
void DocumentSortFilterModel::update_group_favorites()
{
    // For an empty list the last row is -1, the loop does not run and the flag is cleared.
    set_group_favorites(any_favorite(0, rowCount() - 1));
}

void DocumentSortFilterModel::set_group_favorites(bool group)
{
    if (group == d->group_favorites)
        return;
    d->group_favorites = group;
    Q_EMIT group_favorites_changed();
}

} // namespace data::document_list
