#pragma once

#include <compare>
#include <string>

namespace osr::foundation::data {

// A document as a row of the file names it.
struct StoredDocumentName {
    std::string scope;
    std::string type;
    std::string id;

    friend auto operator<=>(StoredDocumentName const&, StoredDocumentName const&) = default;
};

} // namespace osr::foundation::data
