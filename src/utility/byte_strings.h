#pragma once

#include <string>
#include <string_view>

// Byte-string helpers for the schema migrations that rename formula variables and labels.
// Letters A to Z match a to z; every other byte, non-ASCII included, compares unchanged.
namespace utility {

// True when `part` occurs in `text`, ignoring ASCII case; an empty part is always contained.
bool contains(std::string_view text, std::string_view part);

// Replaces every occurrence of `search` (ignoring ASCII case) by `replacement`, left to right,
// without overlaps and without searching the inserted text again. An empty search changes nothing.
void replace_all_case_insensitive(std::string& text, std::string_view search, std::string_view replacement);

// Lowers by one every decimal number that directly follows `prefix` (ignoring ASCII case):
// "ST_1+st_12" becomes "ST_0+st_11". Zero and numbers beyond 64 bits stay as they are.
void decrement_numbers_after_prefix_case_insensitive(std::string& text, std::string_view prefix);

} // namespace utility
