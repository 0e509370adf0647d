/*
 * Fixes the section order and the stored spelling of row kinds; the two text conversions must
 * change together, since a spelling the reader does not know silently becomes Text.
 */
#include "data/meta/meta_row.h"

#include <algorithm>

namespace data::meta {

std::vector<std::string> const& meta_section_order()
{
    static std::vector<std::string> const order{std::string(META_SECTION_PARAMETERS),
                                                std::string(META_SECTION_ANALYSIS), std::string(META_SECTION_INFO)};
    return order;
}

std::size_t meta_section_rank(std::string_view section)
{
    // An unknown section is not found, and the end position gives 3, so unknown sections tie with
    // one another.
    auto const& order = meta_section_order();
    return static_cast<std::size_t>(std::ranges::find(order, section) - order.begin());
}

std::string_view to_stored_text(MetaKind kind)
{
    switch (kind) {
    case MetaKind::Check: return "check";
    case MetaKind::Infinity: return "infinity";
    case MetaKind::Text: break;
    }
    return "text";
}

MetaKind meta_kind_from_stored_text(std::string_view text)
{
    if (text == "infinity")
        return MetaKind::Infinity;
    if (text == "check")
        return MetaKind::Check;
    return MetaKind::Text;
}

} // namespace data::meta
