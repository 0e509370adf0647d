#pragma once

// What a bench's private home holds in the application's database, read with sqlite3 beside the
// application: a bench checks it before it measures, so that a seeding that failed is not
// measured as an empty store.

#include <QString>

#include <cstddef>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace kivo::bench {

struct StoredDocuments {
    long long count = 0;
    double text_mb = 0;
};

// The application's database file under the private home, or an empty path when there is none.
[[nodiscard]] std::filesystem::path database_file(QString const& home);

// The documents the database file holds and their text: none without a file, a count of -1 when
// it cannot be read.
[[nodiscard]] StoredDocuments stored_documents(std::filesystem::path const& file);

// The ids of the stored results by their cycles, the plates a kinetic result read over time (none
// for an endpoint result), each in id order; empty without a file or when it cannot be read.
[[nodiscard]] std::map<std::size_t, std::vector<std::string>> results_by_cycles(std::filesystem::path const& file);

// The type numbers the stored protocols of each collection hold (their "common" record's "type"),
// by the collection's type ("plq", "mvx", ...); empty without a file or when it cannot be read.
[[nodiscard]] std::map<std::string, std::set<long long>> stored_protocol_types(std::filesystem::path const& file);

// Whether the private home holds at least the `seeded` documents (a start of the application may
// add its bundled protocols); says on the standard error what it holds when not.
[[nodiscard]] bool holds_documents(QString const& home, long long seeded);

} // namespace kivo::bench
