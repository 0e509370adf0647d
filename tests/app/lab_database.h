#pragma once

// A lab's database, written as the application writes its documents: thousands of protocols of
// both readers and evaluated kinetic results of 120-250 KB each, over 50 MB, with a list of free
// pages left by removed results. Made once per test process; each test damages a copy.

#include <QTemporaryDir>

#include <compare>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kivo::test::lab {

struct DocumentKey {
    std::string scope;
    std::string type;
    std::string id;
    auto operator<=>(DocumentKey const&) const = default;
};

using Texts = std::map<DocumentKey, std::string>;

struct LabDatabase {
    QTemporaryDir folder;
    // The closed database: everything in its main file.
    std::filesystem::path closed() const;
    // The same copied while a handle was open whose log was checkpointed and then begun again: its
    // latest documents, and the removal of 500 older ones with 200 others written again in one
    // transaction larger than SQLite's page cache, which spills its pages out of their order, are
    // only in the log's current round, whose frames came first in the file while an older round's
    // frames follow them.
    std::filesystem::path reused() const;
    // Every document of each, as written.
    Texts closed_texts;
    Texts reused_texts;
    // The pages of the reused copy's newest committed state that each document lies on.
    std::map<DocumentKey, std::set<std::uint32_t>> reused_pages;
    // The pages the frames of the reused copy's log's current round hold, in their order.
    std::vector<std::uint32_t> reused_frame_pages;
    // The pages of the closed file that each document lies on: its row's page and those its text
    // overflows onto, as SQLite's own page statistics of the undamaged file find them.
    std::map<DocumentKey, std::set<std::uint32_t>> pages;
    std::uintmax_t page_size = 0;
    std::uint32_t page_count = 0;
};

// Throws when the database could not be made as described.
LabDatabase const& lab_database();

// The documents of `texts` none of whose pages is among `damaged`.
std::set<DocumentKey> intact(LabDatabase const& lab, std::set<std::uint32_t> const& damaged);

// Every document the database in the data folder `folder` holds, read by SQLite; empty when it
// cannot be read.
Texts documents_in(std::filesystem::path const& folder);

} // namespace kivo::test::lab
