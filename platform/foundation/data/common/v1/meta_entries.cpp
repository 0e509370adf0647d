/*
 * Finds and writes keyed texts in an optional list by searching it from the front, so reading and
 * writing settle on the same entry when a key occurs twice.
 */
#include "foundation/data/common/v1/meta_entries.h"

#include "foundation/data/common/detail/record_defaults.h"

#include <algorithm>

namespace osr::foundation::data::common::v1 {

namespace {
// The predicate holds a view of the key, not a copy, so it must not outlive the caller's text.
auto key_is(std::string_view key)
{
    return [key](MetaEntry const& entry) { return entry.key == key; };
}
} // namespace

std::optional<std::string> find_meta_value(std::optional<std::vector<MetaEntry>> const& entries, std::string_view key)
{
    if (!entries)
        return std::nullopt;
    auto const found = std::ranges::find_if(*entries, key_is(key));
    if (found == entries->end())
        return std::nullopt;
    return found->value;
}

void upsert_meta_entry(std::optional<std::vector<MetaEntry>>& entries, std::string_view key, std::string value)
{
    if (!entries)
        entries.emplace();
    auto const found = std::ranges::find_if(*entries, key_is(key));
    if (found != entries->end()) {
        found->value = std::move(value);
        return;
    }
    entries->push_back(MetaEntry{detail::new_document_id(), std::string(key), std::move(value)});
}

} // namespace osr::foundation::data::common::v1
