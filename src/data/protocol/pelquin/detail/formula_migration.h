#pragma once

// The renames of label variables in stored formula texts, one per schema step that changed the
// variables' names. Matching ignores ASCII case.

#include <string>

namespace data::protocol::pelquin::detail {

// Version 5 numbers the standards and indexes the dilution: Standard -> Standard_1,
// DILUTION -> DILUTION[0].
void number_standard_and_dilution(std::string& formula);

// Version 6 uses the short labels, standards counted from 0: Blank -> BK, Standard_<n> -> ST_<n-1>.
void shorten_blank_and_standards(std::string& formula);

} // namespace data::protocol::pelquin::detail
