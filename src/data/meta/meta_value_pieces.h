#pragma once

// The pieces of a meta row's value and which of them are translation ids. A value joins ids of the
// synopsis writers with plain text (numbers, names, a reader's serial, an imported file's texts); a
// plain piece must show as it is even when it happens to spell an id, so only the ids the writers
// put into values are marked as such, and none in the info section, which holds the reader's and
// the run's own texts.

#include <string>
#include <string_view>
#include <vector>

namespace data::meta {

struct MetaRow;

struct MetaValuePiece {
    std::string text;
    // A translation id to look up; otherwise the text is shown as it is.
    bool id = false;

    bool operator==(MetaValuePiece const&) const = default;
};

// The row's value split at META_VALUE_SEPARATOR, empty pieces dropped.
[[nodiscard]] std::vector<MetaValuePiece> meta_value_pieces(MetaRow const& row);

} // namespace data::meta
