#include "lab_database.h"

#include "application_objects.h"
#include "damaged_files.h"
#include "full_protocols.h"

#include "data/assay/miravex/miravex_assay.h"
#include "data/assay/miravex/miravex_assay_manager.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "data/protocol/miravex/miravex_protocol_manager.h"
#include "data/protocol/pelquin/pelquin_protocol_manager.h"

#include "foundation/data/database/database.h"

#include <sqlite3.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kivo::test::lab {

namespace {

namespace fs = std::filesystem;
using osr::foundation::data::Database;

struct Collection {
    char const* scope;
    char const* type;
};
constexpr Collection pelquin_protocols{"protocol", "plq"};
constexpr Collection miravex_protocols{"protocol", "mvx"};
constexpr Collection miravex_results{"assay", "mvx"};

constexpr int pelquin_protocol_count = 2384;
constexpr int miravex_protocol_count = 2341;
constexpr int result_count = 287;
// Removed once written: their pages make the file's list of free pages.
constexpr int removed_results = 12;
// Written while the copy's handle is open: results before the log is checkpointed, protocols
// after, into the log begun again.
constexpr int results_before_checkpoint = 30;
constexpr int protocols_in_current_round = 40;
// Removed in the log's current round: the file keeps them on the older copies of the pages the
// round wrote anew.
constexpr int protocols_removed_in_current_round = 500;
// Written again in the same transaction as the removal: the two spill before they commit.
constexpr int protocols_written_again_in_current_round = 200;
// A plate read every 30 s: the stored results span 120-250 KB.
constexpr int short_run_cycles = 15;
constexpr int long_run_cycles = 28;

constexpr std::uintmax_t least_file_size = 50U << 20;

// A kinetic plate result of so many cycles of a whole plate, as a run leaves it.
data::assay::miravex::MiravexAssay::Data kinetic_result(int cycles)
{
    namespace module = osr::foundation::data::module;
    auto record = data::assay::miravex::MiravexAssay(data::protocol::miravex::MiravexProtocol()).data();
    record.kinetic.emplace();
    auto const start = std::chrono::system_clock::time_point(std::chrono::seconds(1700000000));
    for (int cycle = 0; cycle < cycles; ++cycle) {
        auto const at = start + std::chrono::seconds(30 * cycle);
        module::v1::PlateMeasurement plate;
        for (int well = 0; well < 96; ++well)
            plate.values.push_back({{1000.0 + cycle * 3.7 + well * 0.25, std::nullopt}, at, "RFU"});
        record.kinetic->measurements.push_back({at, {plate}});
    }
    return record;
}

std::vector<std::string> stored_texts(fs::path const& folder, Collection const& collection)
{
    return Database::open_read_only("kivo_db", folder)
        ->load(std::numeric_limits<std::uint64_t>::max(), collection.scope, collection.type, "last_user_modified");
}

// One document of each kind as the application stores it: a Pelquin and a Miravex protocol with
// every part filled, and a short and a long kinetic result.
struct Seeds {
    std::string pelquin_protocol;
    std::string miravex_protocol;
    std::vector<std::string> results;
};

Seeds seeds()
{
    QTemporaryDir const scratch;
    {
        ApplicationObjects const side(scratch.path());
        if (!side.loaded())
            throw std::runtime_error("the seeds' application objects did not load");
        using namespace data::protocol;
        full::fill_pelquin_regression(
            *side.protocol_registry->manager<pelquin::PelquinProtocolManager>()->list_model().emplace(0));
        full::fill_miravex(*side.protocol_registry->manager<miravex::MiravexProtocolManager>()->list_model().emplace(0));
        auto& results = side.assay_registry->manager<data::assay::miravex::MiravexAssayManager>()->list_model();
        results.emplace(0, kinetic_result(short_run_cycles));
        results.emplace(0, kinetic_result(long_run_cycles));
        side.protocol_registry->finish_writes();
        side.assay_registry->finish_writes();
    }
    fs::path const folder(scratch.path().toStdString());
    Seeds made{.results = stored_texts(folder, miravex_results)};
    auto const pelquin = stored_texts(folder, pelquin_protocols);
    auto const miravex = stored_texts(folder, miravex_protocols);
    if (pelquin.size() != 1 || miravex.size() != 1 || made.results.size() != 2)
        throw std::runtime_error("the seed documents were not stored");
    made.pelquin_protocol = pelquin.front();
    made.miravex_protocol = miravex.front();
    for (auto const& result : made.results)
        if (result.size() < 120'000 || result.size() > 250'000)
            throw std::runtime_error("a seed result of " + std::to_string(result.size()) + " bytes is no lab's result");
    return made;
}

// The seed's text under the id numbered so: every mention of its own id replaced.
std::string renamed(std::string text, int number)
{
    auto const id = Database::keyed(text).id;
    auto const new_id = fmt::format("00000000-0000-4000-8000-{:012}", number);
    for (auto at = text.find(id); at != std::string::npos; at = text.find(id, at + new_id.size()))
        text.replace(at, id.size(), new_id);
    return text;
}

// Writes `count` copies of the seeds in turn under ids numbered from `first`, in batches as the
// migrator writes them, and notes them in `texts`.
void write_copies(Database& database, Collection const& collection, std::vector<std::string> const& seeded, int first,
                  int count, Texts& texts)
{
    std::vector<osr::foundation::data::KeyedText> batch;
    auto const flush = [&] {
        database.write(batch, {}, collection.scope, collection.type);
        batch.clear();
    };
    for (int index = 0; index < count; ++index) {
        auto text = renamed(seeded[static_cast<std::size_t>(index) % seeded.size()], first + index);
        auto keyed = Database::keyed(text);
        texts[{collection.scope, collection.type, keyed.id}] = std::move(text);
        batch.push_back(std::move(keyed));
        if (batch.size() == 200)
            flush();
    }
    flush();
}

// Removes `count` documents numbered from `first` and writes those of `written` again, in one
// transaction.
void remove_documents(Database& database, Collection const& collection, int first, int count, Texts& texts,
                      std::vector<osr::foundation::data::KeyedText> const& written = {})
{
    std::vector<std::string> ids;
    for (int index = 0; index < count; ++index) {
        auto const id = fmt::format("00000000-0000-4000-8000-{:012}", first + index);
        texts.erase({collection.scope, collection.type, id});
        ids.push_back(id);
    }
    for (auto const& text : written)
        texts[{collection.scope, collection.type, text.id}] = text.text;
    database.write(written, ids, collection.scope, collection.type);
}

// The documents numbered from `first` written again: a standard's name changed deep in the text,
// and a new mark.
std::vector<osr::foundation::data::KeyedText> written_again(Texts const& texts, Collection const& collection, int first,
                                                            int count)
{
    std::vector<osr::foundation::data::KeyedText> written;
    for (int index = 0; index < count; ++index) {
        auto text = texts.at({collection.scope, collection.type, fmt::format("00000000-0000-4000-8000-{:012}", first + index)});
        text.replace(text.rfind("Nullstandard"), 12, "Zero point 0");
        auto keyed = Database::keyed(std::move(text));
        auto const mark = *keyed.last_user_modified;
        keyed.text.replace(keyed.text.find(mark), mark.size(), "2030-01-01T00:00:00.000000Z");
        written.push_back(Database::keyed(std::move(keyed.text)));
    }
    return written;
}

void write_closed(LabDatabase& lab, Seeds const& seeded)
{
    Database database("kivo_db", {"Kivo", "test"}, lab.closed());
    write_copies(database, pelquin_protocols, {seeded.pelquin_protocol}, 0, pelquin_protocol_count, lab.closed_texts);
    write_copies(database, miravex_protocols, {seeded.miravex_protocol}, 10000, miravex_protocol_count, lab.closed_texts);
    write_copies(database, miravex_results, seeded.results, 20000, result_count, lab.closed_texts);
    remove_documents(database, miravex_results, 20000 + result_count / 2, removed_results, lab.closed_texts);
    database.close();
    if (fs::file_size(damaged::file_in(lab.closed())) < least_file_size)
        throw std::runtime_error("the lab's database is smaller than a lab's");
}

bool execute(fs::path const& file, char const* sql)
{
    sqlite3* db = nullptr;
    bool const done = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
        && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return done;
}

// The log's checkpoint sequence: how often it was begun again.
std::uint32_t log_rounds(fs::path const& folder)
{
    return damaged::big_endian(file_bytes(damaged::log_in(folder)), 12);
}

// Whether frames of an older round of the log follow those of its current round, whose salt its
// header holds.
bool older_round_follows(fs::path const& folder)
{
    auto const log = file_bytes(damaged::log_in(folder));
    auto const frame_size = 24 + std::size_t{damaged::big_endian(log, 8)};
    for (auto at = std::size_t{32}; at + frame_size <= log.size(); at += frame_size)
        if (log.compare(at + 8, 8, log, 16, 8) != 0)
            return true;
    return false;
}

// Where the reused copy lays its documents, read through its log from a copy of it, and which page
// each frame of the log's current round holds. A transaction that spilled holds its pages out of
// their order: the removal's does.
void note_reused_pages(LabDatabase& lab)
{
    QTemporaryDir const scratch;
    fs::path const copy(scratch.path().toStdString());
    fs::copy(lab.reused(), copy, fs::copy_options::recursive);
    for (auto const& [row, pages] : kivo::test::pages_of_rows(damaged::file_in(copy))) {
        auto const& [scope, type, id] = row;
        lab.reused_pages[{scope, type, id}] = pages;
    }
    auto const log = file_bytes(damaged::log_in(lab.reused()));
    auto const frame_size = 24 + std::size_t{damaged::big_endian(log, 8)};
    bool spilled = false;
    bool commits = true;
    for (auto at = std::size_t{32}; at + frame_size <= log.size() && log.compare(at + 8, 8, log, 16, 8) == 0; at += frame_size) {
        auto const page = damaged::big_endian(log, at);
        spilled = spilled || (!commits && page < lab.reused_frame_pages.back());
        commits = damaged::big_endian(log, at + 4) != 0;
        lab.reused_frame_pages.push_back(page);
    }
    if (!spilled)
        throw std::runtime_error("no transaction of the log's current round spilled its pages out of their order");
}

void write_reused(LabDatabase& lab, Seeds const& seeded)
{
    QTemporaryDir const scratch;
    fs::path const open_folder(scratch.path().toStdString());
    fs::copy(lab.closed(), open_folder, fs::copy_options::recursive);
    lab.reused_texts = lab.closed_texts;
    Database database("kivo_db", {"Kivo", "test"}, open_folder);
    write_copies(database, miravex_results, seeded.results, 30000, results_before_checkpoint, lab.reused_texts);
    // Another connection checkpoints the whole log: the next write begins it again from its start.
    if (!execute(damaged::file_in(open_folder), "PRAGMA wal_checkpoint(RESTART)"))
        throw std::runtime_error("the log could not be checkpointed");
    write_copies(database, pelquin_protocols, {seeded.pelquin_protocol}, 40000, protocols_in_current_round,
                 lab.reused_texts);
    remove_documents(database, pelquin_protocols, 0, protocols_removed_in_current_round, lab.reused_texts,
                     written_again(lab.reused_texts, pelquin_protocols, protocols_removed_in_current_round,
                                   protocols_written_again_in_current_round));
    fs::copy(open_folder, lab.reused(), fs::copy_options::recursive);
    if (log_rounds(lab.reused()) == 0 || !older_round_follows(lab.reused()))
        throw std::runtime_error("the log was not begun again with an older round's frames after the current one's");
    note_reused_pages(lab);
}

// The pages each document lies on, as SQLite's own page statistics of the undamaged file find them.
void note_pages(LabDatabase& lab)
{
    auto const file = damaged::file_in(lab.closed());
    for (auto const& [row, pages] : kivo::test::pages_of_rows(file)) {
        auto const& [scope, type, id] = row;
        lab.pages[{scope, type, id}] = pages;
    }
    for (auto const& stat : kivo::test::page_stats(file, "documents"))
        lab.page_size = stat.size;
    lab.page_count = static_cast<std::uint32_t>(fs::file_size(file) / lab.page_size);
    if (lab.pages.size() != lab.closed_texts.size())
        throw std::runtime_error("the pages of the lab's documents were not all found");
}

} // namespace

fs::path LabDatabase::closed() const
{
    return fs::path(folder.path().toStdString()) / "closed";
}

fs::path LabDatabase::reused() const
{
    return fs::path(folder.path().toStdString()) / "reused";
}

LabDatabase const& lab_database()
{
    static auto const made = [] {
        auto lab = std::make_unique<LabDatabase>();
        auto const seeded = seeds();
        write_closed(*lab, seeded);
        write_reused(*lab, seeded);
        note_pages(*lab);
        auto const header = file_bytes(damaged::file_in(lab->closed())).substr(0, 100);
        std::cout << "The lab's database: " << lab->closed_texts.size() << " documents, "
                  << fs::file_size(damaged::file_in(lab->closed())) / (1U << 20) << " MB, " << lab->page_count
                  << " pages of " << lab->page_size << " bytes, " << damaged::big_endian(header, 36)
                  << " free; its reused copy " << lab->reused_texts.size() << " documents" << std::endl;
        return lab;
    }();
    return *made;
}

std::set<DocumentKey> intact(LabDatabase const& lab, std::set<std::uint32_t> const& damaged)
{
    std::set<DocumentKey> documents;
    for (auto const& [document, pages] : lab.pages)
        if (std::ranges::none_of(pages, [&](auto const page) { return damaged.contains(page); }))
            documents.insert(document);
    return documents;
}

Texts documents_in(fs::path const& folder)
{
    Texts texts;
    sqlite3* db = nullptr;
    auto const uri = "file:" + damaged::file_in(folder).string() + "?mode=ro";
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT scope, type, id, body FROM documents", -1, &statement, nullptr);
        while (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW)
            texts[{reinterpret_cast<char const*>(sqlite3_column_text(statement, 0)),
                   reinterpret_cast<char const*>(sqlite3_column_text(statement, 1)),
                   reinterpret_cast<char const*>(sqlite3_column_text(statement, 2))}] =
                reinterpret_cast<char const*>(sqlite3_column_text(statement, 3));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return texts;
}

} // namespace kivo::test::lab
