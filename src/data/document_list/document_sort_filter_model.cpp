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
    d = std::make_unique<detail::DocumentSortFilterModelPrivate>(std::move(roles), std::move(predicate));
    set_filter_function([this](QModelIndex const& source) { return d->predicate(d->filter, source); });
    set_lt_sort_function([this](QModelIndex const& left, QModelIndex const& right) { return less_than(left, right); });
    sort(0, order_of(d->sorting));
    for (auto const signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(this, signal, this, &DocumentSortFilterModel::update_group_favorites);
    connect(this, &QAbstractItemModel::dataChanged, this, &DocumentSortFilterModel::update_group_favorites);
    connect(this, &QAbstractItemModel::modelReset, this, &DocumentSortFilterModel::update_group_favorites);
    // A new search filters again as a layout change, without row signals.
    connect(this, &QAbstractItemModel::layoutChanged, this, &DocumentSortFilterModel::update_group_favorites);
}

DocumentSortFilterModel::~DocumentSortFilterModel() = default;

QString DocumentSortFilterModel::filter() const
{
    return d->filter;
}

void DocumentSortFilterModel::set_filter(QString const& filter)
{
    if (filter == d->filter)
        return;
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
        if (left_favorite != right_favorite)
            return sortOrder() == Qt::DescendingOrder ? right_favorite : left_favorite;
    }
    if (d->sorting == SortingOption::SortByName)
        return QString::compare(left.data(d->roles.name_role).toString(), right.data(d->roles.name_role).toString(),
                                Qt::CaseInsensitive)
               < 0;
    return left.data(d->roles.date_role).toDateTime() < right.data(d->roles.date_role).toDateTime();
}

void DocumentSortFilterModel::update_group_favorites()
{
    auto found = false;
    if (auto const role = d->roles.favorite_role)
        for (int row = 0; row < rowCount() && !found; ++row)
            found = index(row, 0).data(*role).toBool();
    if (found == d->group_favorites)
        return;
    d->group_favorites = found;
    Q_EMIT group_favorites_changed();
}

} // namespace data::document_list
