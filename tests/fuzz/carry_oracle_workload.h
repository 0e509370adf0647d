#pragma once

// The carry oracle's databases, written through the application's own document database as SQLite
// really writes them (carry_oracle_writer.h), with every committed state of the log's current round
// and where each document of those states lies on disk (carry_oracle_pages.h).
//
// A database is one of `workload_count`, each of its own page size (1, 4, 8 or 64 KB), documents
// (protocols of 1 to 40 KB; one size for all, edited in place; results of 100 to 300 KB beside
// protocols; runs of 1 to 3 MB) and ending: a log of one round over the file; a log begun again over
// an older, longer round's frames, its round removing and rewriting many documents; a log whose
// round ends in a transaction copied while still open (spilled frames, no commit); the file alone,
// closed after several rounds. Transactions larger than SQLite's page cache (a small one, or the
// default one under megabytes) spill their pages into the log out of order before they commit.

#include "carry_oracle_pages.h"

#include "foundation/data/database/stored_document_name.h"

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kivo::test::carry_oracle {

using Name = osr::foundation::data::StoredDocumentName;
using TextId = std::size_t;
using State = std::map<Name, TextId>;
using Chains = std::map<Name, std::vector<PageCopy>>;

inline constexpr std::size_t workload_count = 64;
inline constexpr std::string_view oracle_scope = "oracle";

struct Workload {
    std::string description;
    std::size_t page_size = 4096;
    std::string file;
    std::string log;
    // Every text written, committed or not.
    std::vector<std::string> texts;
    // The documents of each committed state of the log's current round: `states[0]` before its
    // first commit the workload made (the file, and what the handle's own opening wrote),
    // `states[k]` after the commit in frame `commits[k - 1]`.
    std::vector<State> states;
    std::vector<std::size_t> commits;
    // The frames of the log's current round, committed or not.
    std::size_t round_frames = 0;
    // Where the documents of each state lie; nothing for a state the files no longer hold whole (a
    // checkpoint since wrote later pages into the file).
    std::vector<std::optional<Chains>> chains;
    // Of each document, every text a commit wrote.
    std::map<Name, std::set<TextId>> versions;
    // Texts only a transaction that never committed wrote.
    std::set<TextId> uncommitted;
};

// Writes workload `index` in `folder`, which it leaves behind.
[[nodiscard]] Workload written(std::size_t index, std::filesystem::path const& folder);

} // namespace kivo::test::carry_oracle
