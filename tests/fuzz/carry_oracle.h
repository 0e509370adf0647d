#pragma once

// The carry of a damaged database held against the truth: databases of our own written through the
// application's document database as SQLite really writes them (carry_oracle_workload.h: page sizes
// of 1 to 64 KB, documents of 1 KB to 3 MB, transactions that spill out of order before they
// commit, edits in place, several rounds of the log, logs begun again over older frames, open
// transactions), damaged a step at a time (carry_oracle_damage.h), carried into a new database and
// checked against what the undamaged files committed:
// - no text is carried that is not exactly one committed version's;
// - nothing is carried that the newest committed state does not hold, and no document older than
//   its newest committed version, but as many as the carry counts possibly older than their last
//   save (what the bytes cannot decide: whether a page was written anew);
// - the count of documents that could not be read is never below what is missing, and never above
//   what may be missing (a least count too);
// - no document is left behind whose pages are all intact on disk (no damage touched the bytes of
//   the copies of them) in the newest committed state and in the last one the damage leaves proven.
// What the damaged bytes still prove is the newest committed state the carry answers to: a commit
// whose frame, and the sum before it, are whole, and whose round its salt or the frame before it
// tells. Commits after the last of those cannot be told from transactions that never committed,
// so each document may also be carried as a later committed state holds it. SQLite keeps no sums
// of the file's pages: a text whose bytes damage to the file changed on a page it lies on, or under
// a damaged file header, fails its digest and is only counted; no reader could know it.
//
// An input is a byte choosing the database, then the damage, a few bytes per step (see
// finding_of); the same input always makes the same case, in the same bytes but for the name each
// database gives its writer, drawn at random, which lands in its rows of changes.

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

// A case drawn at random from `seed`: a database and one to four steps of damage. The databases of
// documents of a few KB come most often, so that a table of seeds runs in seconds.
[[nodiscard]] std::vector<std::uint8_t> input_of(std::uint64_t seed);

} // namespace kivo::test::carry_oracle
