#pragma once

// What a result list needs of a stored assay's text, cut from it before it is read: a text of
// the same document without its readings and without its tables but one. Most of a stored result
// is those, and a list of thousands reads their texts at every start.

#include <string>
#include <string_view>

namespace data::assay {

// The stored text without the top-level "endpoint" and "kinetic" members and without the tables
// of "common"/"tables" whose "urn" is not `kept_table_urn`; all else as it is, in its order.
// Throws std::runtime_error when the text is not a JSON object as the storage writes it.
[[nodiscard]] std::string summary_text(std::string_view stored, std::string_view kept_table_urn);

} // namespace data::assay
