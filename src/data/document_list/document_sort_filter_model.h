#pragma once

// The searchable, sortable document list behind the document selectors: newest first or A to Z,
// favourites always first, and whether the listed documents include a favourite, so that the
// view can group them. Which documents match the search text is the owner's predicate.

#include "utility/sort_filter_proxy_model.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace data::document_list {

namespace detail {
class DocumentSortFilterModelPrivate;
}

class DocumentSortFilterModel : public utility::SortFilterProxyModel {
    Q_OBJECT
    Q_PROPERTY(QString filter READ filter WRITE set_filter NOTIFY filter_changed)
    Q_PROPERTY(data::document_list::DocumentSortFilterModel::SortingOption sorting READ sorting WRITE set_sorting NOTIFY
                   sorting_changed)
    Q_PROPERTY(bool groupFavorites READ group_favorites NOTIFY group_favorites_changed)

public:
    enum class SortingOption { SortByDate = 0, SortByName = 1 };
    Q_ENUM(SortingOption)

    // The roles of the source's rows that sorting reads.
    struct SortingRoles {
        std::optional<int> favorite_role; // read as bool; none for lists without favourites
        int date_role = 0;                // read as QDateTime
        int name_role = 0;                // read as text
    };

    // Whether the source row at the index matches the search text.
    using Predicate = std::function<bool(QString const& filter, QModelIndex const& source_index)>;

    // Throws std::invalid_argument for an empty predicate.
    DocumentSortFilterModel(SortingRoles&& roles, Predicate&& predicate, QObject* parent = nullptr);
    ~DocumentSortFilterModel() override;

    [[nodiscard]] QString filter() const;
    void set_filter(QString const& filter);
    [[nodiscard]] SortingOption sorting() const;
    void set_sorting(SortingOption sorting);
    [[nodiscard]] bool group_favorites() const;

Q_SIGNALS:
    void filter_changed();
    void sorting_changed();
    void group_favorites_changed();

private:
    [[nodiscard]] bool less_than(QModelIndex const& left, QModelIndex const& right) const;
    [[nodiscard]] bool any_favorite(int first, int last) const;
    void update_group_favorites();
    void set_group_favorites(bool group);

    std::unique_ptr<detail::DocumentSortFilterModelPrivate> d;
};

} // namespace data::document_list
