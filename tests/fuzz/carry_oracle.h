#pragma once

// The carry of a damaged database held against the truth: small databases of our own, written as
// the application writes them (documents of varied sizes or of one size, added, written again and
// removed over several rounds of the write-ahead log, the log begun again over an older round's
// frames), damaged at random (bytes, whole pages, log frames and their headers, the file's and the
// log's header, cuts), carried into a new database and checked against what the undamaged files
// committed:
// - nothing is carried that the newest committed state does not hold, and nothing older than its
//   newest committed version;
// - the count of documents that could not be read is never below what is missing, unless the
//   notice says it is a least count.
// What the damaged bytes still prove is the newest committed state the carry answers to: a commit
// whose frame, and the sum before it, are whole, and whose round its salt or the frame before it
// tells. Commits after the last of those cannot be told from transactions that never committed,
// so each document may also be carried as a later committed state holds it. A text whose bytes the
// damage changed where neither SQLite nor the pages can see it (SQLite keeps no sums of its pages)
// fails its digest and is only counted: no reader could know it.
//
// An input is a byte choosing the database, then the damage, a few bytes per step (see
// finding_of); the same input always makes the same case.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kivo::test::carry_oracle {

// Registers the collections the databases keep their documents in, with the check their texts
// pass: the digest each text ends with. Once per process, before the first case.
void register_collections();

// What the carry of the case `input` makes did against the truth; nothing where it held.
[[nodiscard]] std::optional<std::string> finding_of(std::span<std::uint8_t const> input);

// A case drawn at random from `seed`: a database and one to four steps of damage.
[[nodiscard]] std::vector<std::uint8_t> input_of(std::uint64_t seed);

} // namespace kivo::test::carry_oracle
