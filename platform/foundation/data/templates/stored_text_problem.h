#pragma once

// Whether a stored text reads as a document of its type, as the type's data manager would read
// it: for a text read past SQLite's own reads (a damaged database's intact pages), which is
// checked as a document file's content is before it is kept.

#include "foundation/data/templates/serializer.h"

#include <exception>
#include <optional>
#include <string>

namespace osr::foundation::data {

// Why the text is no document of the type DocData; nothing when it is one.
template<class DocData>
std::optional<std::string> stored_text_problem(std::string const& text)
{
    try {
        static_cast<void>(Serializer<DocData>::deserialize(text));
        return std::nullopt;
    } catch (std::exception const& error) {
        return error.what();
    }
}

} // namespace osr::foundation::data
