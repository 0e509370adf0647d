/*
 * Sorts its own copy of the rows, comparing nothing but the rank of each section.
 */
#include "data/assay/synopsis_order.h"

#include <algorithm>

namespace data::assay {

std::vector<meta::MetaRow> order_synopsis_rows(std::vector<meta::MetaRow> rows)
{
    std::ranges::stable_sort(rows, {}, [](meta::MetaRow const& row) { return meta::meta_section_rank(row.section); });
    return rows;
}

} // namespace data::assay
