#pragma once

// The texts of the carry oracle's documents, of the shapes and sizes the application stores: a
// single-cuvette protocol (a few KB), a plate protocol with its layout (tens of KB), and a plate
// reader's kinetic result (a cycle of 96 readings after another, up to megabytes for a long run).
// Each is a compact JSON object with the stored-document envelope ("common" with the id and the
// last-user-modified mark) that ends with the digest of what comes before it, so that a text with
// one byte changed, or spliced from two versions, is told apart from every version written.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kivo::test::carry_oracle {

enum class Kind { CuvetteProtocol, PlateProtocol, Result };

// The collection type the documents of the kind are kept in.
[[nodiscard]] std::string_view type_of(Kind kind);

// A text of the document of `size` bytes exactly (or the least its kind's envelope takes), whose
// readings, notes and names follow from `variant`: two variants differ all through the text.
[[nodiscard]] std::string document_text(Kind kind, std::string const& id, std::string const& mark,
                                        std::uint64_t variant, std::size_t size);

// The text edited as a user edits a note at its end without touching anything a list shows: of the
// same length and mark, a few bytes before its digest changed (`variant` tells which), the digest
// following. SQLite writes such a row again over its own cells and pages, changing only the pages
// whose bytes changed.
[[nodiscard]] std::string edited_near_end(std::string const& text, std::uint64_t variant);

// Why the text is no text the oracle wrote; nothing when its digest holds.
[[nodiscard]] std::optional<std::string> problem_of(std::string_view text);

// Why the text is no document of the kind as the application reads one (a JSON object of the
// kind's shape); nothing when it reads as one. The check the carry holds the texts to: like the
// application's own kinds, it takes a text spliced from two versions of one shape, which only the
// digest tells apart.
[[nodiscard]] std::optional<std::string> shape_problem_of(Kind kind, std::string_view text);

} // namespace kivo::test::carry_oracle
