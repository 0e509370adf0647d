#pragma once

#include "foundation/json/detail/json_kind.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace osr::foundation::data::detail {

// What the database reads out of a stored document. The id is the text at "common" / "id" (the
// stored-document envelope), else a top-level "id"; the last-user-modified mark is the text at
// "common" / "last_user_modified", else a top-level "last_user_modified", and is absent when
// neither is a text. Marks are ISO 8601 UTC texts, so their text order is their time order.
struct DocumentKeys {
    std::string id;
    std::optional<std::string> last_user_modified;
};

namespace keys {

// The texts are views into the document (nlohmann::json or json::TreeValue).
template <class Json>
std::optional<std::string_view> text_member(Json const& object, char const* name)
{
    if (!object.is_object())
        return std::nullopt;
    auto const found = object.find(name);
    if (found == object.end() || !found->is_string())
        return std::nullopt;
    return std::string_view(json::detail::string_of(*found));
}

template <class Json>
std::optional<std::string_view> common_or_top_level_text(Json const& document, char const* name)
{
    if (auto const common = document.find("common"); common != document.end())
        if (auto const value = text_member(*common, name))
            return value;
    return text_member(document, name);
}

} // namespace keys

template <class Json>
DocumentKeys document_keys(Json const& document)
{
    if (!document.is_object())
        throw std::invalid_argument("A stored document must be a JSON object");
    auto const id = keys::common_or_top_level_text(document, "id");
    if (!id || id->empty())
        throw std::invalid_argument("A stored document needs an id text at \"common\"/\"id\" or \"id\"");
    auto const mark = keys::common_or_top_level_text(document, "last_user_modified");
    return DocumentKeys{std::string(*id), mark ? std::optional(std::string(*mark)) : std::nullopt};
}

} // namespace osr::foundation::data::detail
