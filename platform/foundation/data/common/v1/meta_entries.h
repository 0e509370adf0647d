#pragma once

// Keyed texts of a document (its name, description, ...) in the optional meta-entry list of its
// common record. Keys compare byte for byte; the first entry with a key is the one that counts.

#include "foundation/data/common/v1/meta_entry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace osr::foundation::data::common::v1 {

// The value of the first entry with `key`; nothing when there is no list or no such entry.
std::optional<std::string> find_meta_value(std::optional<std::vector<MetaEntry>> const& entries, std::string_view key);

// Sets the value of the first entry with `key`, or appends a new entry (random id, the key, the
// value); the list is engaged when absent.
void upsert_meta_entry(std::optional<std::vector<MetaEntry>>& entries, std::string_view key, std::string value);

} // namespace osr::foundation::data::common::v1
