#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace osr::foundation::json {
class TreeValue;
}

namespace osr::foundation::data::detail {

// The schema version of a stored document: the decimal number at the start of its top-level text
// field "derived_version" (after white space; anything after the digits is ignored).
// Throws std::runtime_error with the JSON reader's message when the text is not a JSON object
// with that field as a string, "Missing version field 'derived_version'" when the field is empty,
// and "Invalid version field 'derived_version' value '<text>'" when it holds no number that fits
// 64 bits.
std::uint64_t read_document_version(std::string_view stored_text);

// The version of a text that begins with the field, as this application writes its documents:
// `{"derived_version":"<number>"`, white space allowed between the tokens and no escapes in the
// name or the number's text. Nothing for any other text, whatever read_document_version makes
// of it.
std::optional<std::uint64_t> leading_document_version(std::string_view stored_text);

// The same version from the parsed document; nothing where read_document_version would throw.
std::optional<std::uint64_t> document_version_of(json::TreeValue const& document);

} // namespace osr::foundation::data::detail
