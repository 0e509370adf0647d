#pragma once

// How the controllers' document lists sort: by the list models' date and name roles, the
// protocols with their starred ones first.

#include "data/assay/assay_list_model.h"
#include "data/document_list/document_sort_filter_model.h"
#include "data/protocol/protocol_list_model.h"

#include <optional>

namespace controllers {

namespace detail {

inline data::document_list::DocumentSortFilterModel::SortingRoles protocol_sorting()
{
    using data::protocol::ProtocolListModel;
    return {.favorite_role = ProtocolListModel::StarredRole,
            .date_role = ProtocolListModel::LastModifiedRole,
            .name_role = ProtocolListModel::NameRole};
}

inline data::document_list::DocumentSortFilterModel::SortingRoles assay_sorting()
{
    using data::assay::AssayListModel;
    return {.favorite_role = std::nullopt,
            .date_role = AssayListModel::LastModifiedRole,
            .name_role = AssayListModel::NameRole};
}

} // namespace detail

} // namespace controllers
