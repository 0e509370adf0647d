#include "carry_oracle.h"
#include "log_rounds.h"

#include "data/database/carry_over.h"

#include "foundation/data/database/database.h"
#include "foundation/data/database/stored_collections.h"
#include "foundation/data/database/stored_document_name.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <sqlite3.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <stdexcept>
#include <string_view>

namespace kivo::test::carry_oracle {

namespace {

namespace fs = std::filesystem;
using osr::foundation::data::Database;
using osr::foundation::data::StoredDocumentName;
using State = std::map<StoredDocumentName, std::string>;

constexpr std::string_view scope = "oracle";
constexpr std::array<std::string_view, 2> types{"a", "b"};
constexpr std::size_t workload_count = 16;
constexpr std::size_t page_size = 4096;
constexpr std::size_t log_header = kivo::test::log_header_size;
constexpr std::size_t frame_size = kivo::test::frame_header_size + page_size;
constexpr std::size_t most_steps = 6;

// ---- The documents' texts: each ends with the digest of what comes before it.

std::uint64_t digest(std::string_view text)
{
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (unsigned char const c : text)
        hash = (hash ^ c) * 0x100000001b3ULL;
    return hash;
}

constexpr std::string_view digest_key = R"(,"digest":")";

std::optional<std::string> problem_of(std::string const& text)
{
    auto const at = text.rfind(digest_key);
    if (at == std::string::npos || !text.ends_with("\"}")
        || text.substr(at + digest_key.size(), text.size() - at - digest_key.size() - 2)
               != fmt::format("{:016x}", digest(std::string_view(text).substr(0, at))))
        return "its digest does not match";
    return std::nullopt;
}

std::string text_of(std::string const& id, std::string const& mark, int version, std::size_t fill_size)
{
    std::mt19937_64 fill_bytes(digest(id) ^ static_cast<std::uint64_t>(version));
    std::string fill(fill_size, ' ');
    for (auto& c : fill)
        c = "abcdefghijklmnopqrstuvwxyz0123456789"[fill_bytes() % 36];
    auto const body = fmt::format(R"({{"id":"{}","last_user_modified":"{}","v":{},"fill":"{}")", id, mark, version, fill);
    return fmt::format("{}{}{:016x}\"}}", body, digest_key, digest(body));
}

// ---- The databases, written once per process.

fs::path const& root()
{
    static fs::path const made = [] {
        std::error_code error;
        auto const base = fs::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm")
                                                                                                  : fs::temp_directory_path();
        auto folder = base / fmt::format("kivo_carry_oracle.{}", ::getpid());
        fs::create_directories(folder);
        return folder;
    }();
    // Registered once the path is made, so that it runs at exit before the path is gone.
    [[maybe_unused]] static int const removed_at_exit = std::atexit([] {
        std::error_code ignored;
        fs::remove_all(root(), ignored);
    });
    return made;
}

fs::path file_in(fs::path const& folder)
{
    return folder / "kivo_db.cblite2" / "db.sqlite3";
}

fs::path log_in(fs::path const& folder)
{
    auto log = file_in(folder);
    log += "-wal";
    return log;
}

std::string bytes_of(fs::path const& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(fs::path const& file, std::string const& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A database of the oracle, as the damage finds it, with every state the log's current round
// committed: `states[0]` the file's, `states[k]` the one the commit in frame `commits[k - 1]` left.
struct Workload {
    std::string file;
    std::string log;
    std::vector<State> states;
    std::vector<std::size_t> commits;
    // Every text each document ever had.
    std::map<StoredDocumentName, std::set<std::string>> versions;
};

// The sizes of a database's texts: of a few pages each at most; of a fraction of a page, many to a
// page; all of one size, a page's half or most of a page, as a lab's protocols copied from one
// template are.
enum class Sizes { Varied, Small, OneSize, OneLargerSize };

// Writes the workload's transactions: adds, writes again (a new mark, or the same), removals.
class Writer {
public:
    Writer(std::uint64_t seed, fs::path const& folder)
        : random_(seed), database_("kivo_db", {"Kivo", "oracle"}, folder), folder_(folder),
          sizes_(static_cast<Sizes>(seed / 4 % 4))
    {
    }

    void transactions(std::size_t count)
    {
        for (std::size_t index = 0; index < count; ++index)
            transaction();
    }

    void transaction()
    {
        auto const type = std::string(types[random_() % types.size()]);
        auto const kind = state_.empty() ? 0 : random_() % 4;
        auto const count = 1 + random_() % (sizes_ == Sizes::Small ? 24 : 8);
        std::vector<osr::foundation::data::KeyedText> texts;
        std::vector<std::string> removed;
        auto const held = ids_of(type);
        for (std::size_t index = 0; index < count; ++index) {
            if (kind == 0 || held.empty()) {
                texts.push_back(Database::keyed(next_text(type, fmt::format("d{}", next_id_++), 0)));
                continue;
            }
            auto const& id = held[random_() % held.size()];
            if (kind == 3) {
                if (std::ranges::find(removed, id) == removed.end())
                    removed.push_back(id);
                continue;
            }
            if (std::ranges::any_of(texts, [&](auto const& text) { return text.id == id; }))
                continue;
            texts.push_back(Database::keyed(next_text(type, id, next_version_++)));
        }
        for (auto const& text : texts)
            state_[{std::string(scope), type, text.id}] = text.text;
        for (auto const& id : removed)
            state_.erase({std::string(scope), type, id});
        database_.write(texts, removed, std::string(scope), type);
    }

    // Every page the log holds goes into the file: with `restart`, the next write begins the log
    // again from its start, over the frames of this round.
    void checkpoint(char const* mode)
    {
        sqlite3* db = nullptr;
        auto const sql = fmt::format("PRAGMA wal_checkpoint({})", mode);
        sqlite3_open_v2(file_in(folder_).c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(db, 5000);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
        bool const done = sqlite3_step(statement) == SQLITE_ROW && sqlite3_column_int(statement, 0) == 0;
        sqlite3_finalize(statement);
        sqlite3_close(db);
        if (!done)
            throw std::runtime_error("the oracle's log could not be checkpointed");
    }

    void close() { database_.close(); }
    [[nodiscard]] State const& state() const { return state_; }
    [[nodiscard]] std::map<StoredDocumentName, std::set<std::string>> const& versions() const { return versions_; }

private:
    std::vector<std::string> ids_of(std::string const& type) const
    {
        std::vector<std::string> ids;
        for (auto const& [name, text] : state_)
            if (name.type == type)
                ids.push_back(name.id);
        return ids;
    }

    // A text of the document; a write again keeps the mark now and then, as an edit of nothing the
    // lists show may.
    std::string next_text(std::string const& type, std::string const& id, int version)
    {
        auto const keep_mark = version > 0 && random_() % 4 == 0;
        auto const mark = keep_mark ? *Database::keyed(state_.at({std::string(scope), type, id})).last_user_modified
                                    : fmt::format("2026-01-01T{:02}:{:02}:{:02}Z", next_mark_ / 3600,
                                                  next_mark_ / 60 % 60, next_mark_ % 60);
        ++next_mark_;
        auto const fill = sizes_ == Sizes::Varied ? 20 + random_() % 9000
                        : sizes_ == Sizes::Small  ? 20 + random_() % 400
                        : sizes_ == Sizes::OneSize ? 1800
                                                   : 3100;
        auto text = text_of(id, mark, version, fill);
        versions_[{std::string(scope), type, id}].insert(text);
        return text;
    }

    std::mt19937_64 random_;
    Database database_;
    fs::path folder_;
    Sizes sizes_;
    State state_;
    std::map<StoredDocumentName, std::set<std::string>> versions_;
    int next_id_ = 0;
    int next_version_ = 1;
    int next_mark_ = 0;
};

// Closed (everything in the file), a log of one round over the file, or a log begun again over an
// older round's frames.
Workload written(std::size_t index)
{
    auto const folder = root() / fmt::format("workload-{}", index);
    std::mt19937_64 random(index * 7919 + 17);
    Writer writer(index, folder);
    Workload made;
    writer.transactions(3 + random() % 6);
    writer.checkpoint("TRUNCATE");
    auto const kind = index % 4;
    if (kind == 0) {
        writer.transactions(random() % 3);
        writer.close();
        made.file = bytes_of(file_in(folder));
        made.states.push_back(writer.state());
        made.versions = writer.versions();
        return made;
    }
    if (kind >= 2) {
        writer.transactions(6 + random() % 6);
        writer.checkpoint("RESTART");
    }
    made.states.push_back(writer.state());
    for (auto left = 2 + random() % 5; left > 0; --left) {
        writer.transaction();
        made.states.push_back(writer.state());
        made.commits.push_back(kivo::test::frames_of_current_round(bytes_of(log_in(folder)), page_size) - 1);
    }
    made.file = bytes_of(file_in(folder));
    made.log = bytes_of(log_in(folder));
    made.versions = writer.versions();
    return made;
}

Workload const& workload(std::size_t index)
{
    static std::mutex mutex;
    static std::array<std::unique_ptr<Workload>, workload_count> made;
    std::lock_guard const lock(mutex);
    if (!made[index])
        made[index] = std::make_unique<Workload>(written(index));
    return *made[index];
}

// ---- The damage.

// The input's bytes in turn; zeros once they run out.
class Input {
public:
    explicit Input(std::span<std::uint8_t const> bytes) : bytes_(bytes) {}
    [[nodiscard]] bool done() const { return at_ >= bytes_.size(); }
    std::uint8_t byte() { return at_ < bytes_.size() ? bytes_[at_++] : 0; }
    std::uint32_t number()
    {
        std::uint32_t value = 0;
        for (int index = 0; index < 4; ++index)
            value = (value << 8) | byte();
        return value;
    }
    // `count` bytes to write: the input's, else noise from the last byte taken.
    std::string bytes(std::size_t count)
    {
        std::string taken;
        std::mt19937 noise(at_);
        for (std::size_t index = 0; index < count; ++index)
            taken.push_back(static_cast<char>(done() ? noise() : byte()));
        return taken;
    }

private:
    std::span<std::uint8_t const> bytes_;
    std::size_t at_ = 0;
};

void overwrite(std::string& bytes, std::size_t at, std::string const& with)
{
    if (at >= bytes.size())
        return;
    bytes.replace(at, std::min(with.size(), bytes.size() - at), with.substr(0, bytes.size() - at));
}

// A page's worth of zeros, of one byte, or of noise the input's next byte seeds.
std::string fill_of(Input& input, std::size_t size)
{
    auto const kind = input.byte();
    std::mt19937 noise(input.byte());
    std::string fill(size, kind % 3 == 0 ? '\0' : '\x55');
    if (kind % 3 == 2)
        std::ranges::generate(fill, [&noise] { return static_cast<char>(noise()); });
    return fill;
}

std::string overwritten(std::string& bytes, char const* where, std::size_t at, std::string const& with)
{
    overwrite(bytes, at, with);
    return fmt::format("{} bytes of the {} at {}", with.size(), where, at);
}

// One step of damage, as the input's next bytes tell it; what it did. A cut of the log takes what
// follows from the truth too: nothing can tell it from a log that ended there.
std::string damage_once(Input& input, std::string& file, std::string& log)
{
    auto const frames = log.size() > log_header ? (log.size() - log_header) / frame_size : 0;
    switch (input.byte() % 8) {
    case 0:
        if (file.empty())
            return "nothing";
        return overwritten(file, "file", input.number() % file.size(), input.bytes(1 + input.byte() % 32));
    case 1:
        if (log.empty())
            return "nothing";
        return overwritten(log, "log", input.number() % log.size(), input.bytes(1 + input.byte() % 32));
    case 2: {
        if (file.size() < page_size)
            return "nothing";
        auto const page = input.number() % (file.size() / page_size);
        overwrite(file, page * page_size, fill_of(input, page_size));
        return fmt::format("page {} of the file", page + 1);
    }
    case 3: {
        if (frames == 0)
            return "nothing";
        auto const frame = input.number() % frames;
        auto const at = log_header + frame * frame_size;
        auto const part = input.byte() % 3;
        if (part == 0)
            return fmt::format("frame {}: {}", frame, overwritten(log, "header", at + input.byte() % 24, input.bytes(1 + input.byte() % 8)));
        if (part == 1)
            return fmt::format("frame {}: {}", frame, overwritten(log, "page", at + 24 + input.number() % page_size, input.bytes(1 + input.byte() % 32)));
        overwrite(log, at + 24, fill_of(input, page_size));
        return fmt::format("the page of frame {}", frame);
    }
    case 4:
        return overwritten(file, "file's header", input.byte() % 100, input.bytes(1 + input.byte() % 100).substr(0, 100));
    case 5:
        file.resize(file.empty() ? 0 : input.number() % (file.size() + 1));
        return fmt::format("the file cut to {} bytes", file.size());
    case 6:
        log.resize(log.empty() ? 0 : input.number() % (log.size() + 1));
        return fmt::format("the log cut to {} bytes", log.size());
    default:
        if (log.empty())
            return "nothing";
        return overwritten(log, "log's header", input.byte() % log_header, input.bytes(1 + input.byte() % log_header));
    }
}

// ---- The truth the damaged bytes still prove.

bool unchanged(std::string const& damaged, std::string const& whole, std::size_t from, std::size_t to)
{
    return to <= damaged.size() && to <= whole.size() && damaged.compare(from, to - from, whole, from, to - from) == 0;
}

// Whether the damage leaves the commit in frame `frame` proven: the frame whole, the sum it chains
// from whole, and its round told by the first frame (which checks out against the header's sum),
// or by the salt that the log's header or its first frame still holds.
bool commit_proven(std::string const& damaged, std::string const& whole, std::size_t frame)
{
    auto const at = [](std::size_t index) { return log_header + index * frame_size; };
    auto const sum_before_whole = [&](std::size_t index) {
        return index == 0 ? unchanged(damaged, whole, 24, 32) : unchanged(damaged, whole, at(index - 1) + 16, at(index - 1) + 24);
    };
    if (!unchanged(damaged, whole, at(frame), at(frame) + frame_size) || !sum_before_whole(frame))
        return false;
    return frame == 0 || unchanged(damaged, whole, 16, 24) || unchanged(damaged, whole, at(0) + 8, at(0) + 16);
}

// ---- The carry, and what it is held to.

struct Carried {
    data::database::CarriedOver over;
    State documents;
};

Carried carry(std::string const& file, std::string const& log, fs::path const& folder)
{
    auto const damaged = folder / "damaged";
    fs::create_directories(damaged / "kivo_db.cblite2");
    write_bytes(file_in(damaged), file);
    if (!log.empty())
        write_bytes(log_in(damaged), log);
    Database into("kivo_db", {"Kivo", "oracle"}, folder / "new");
    Carried carried{.over = data::database::carry_readable_documents("kivo_db", damaged / "kivo_db.cblite2", into)};
    for (auto const type : types)
        for (auto& text : into.load(std::numeric_limits<std::uint64_t>::max(), std::string(scope), std::string(type),
                                    "last_user_modified"))
            carried.documents[{std::string(scope), std::string(type), Database::keyed(text).id}] = std::move(text);
    return carried;
}

std::string name_of(StoredDocumentName const& document)
{
    return fmt::format("{}/{}/{}", document.scope, document.type, document.id);
}

class Judge {
public:
    Judge(Workload const& whole, std::string const& file, std::string const& log) : whole_(whole)
    {
        undamaged_ = file == whole.file && log == whole.log;
        for (std::size_t index = 0; index < whole.commits.size(); ++index)
            if (commit_proven(log, whole.log, whole.commits[index]))
                first_state_ = index + 1;
    }

    std::optional<std::string> finding(Carried const& carried) const
    {
        std::size_t garbled_elsewhere = 0;
        for (auto const& [document, text] : carried.documents) {
            if (problem_of(text)) {
                // Changed by damage neither SQLite nor the pages can see: it stands for a document
                // the truth holds, or counts as one more that went missing.
                garbled_elsewhere += held_somewhere(document) ? 0 : 1;
                continue;
            }
            if (auto const wrong = wrong_version(document, text))
                return wrong;
        }
        if (carried.over.documents != carried.documents.size())
            return fmt::format("the notice tells {} documents carried, the new database holds {}", carried.over.documents,
                               carried.documents.size());
        std::size_t missing = 0;
        for (auto const& [document, text] : whole_.states.back())
            if (held_throughout(document) && !carried.documents.contains(document))
                ++missing;
        if (!carried.over.uncounted && carried.over.left_behind + garbled_elsewhere < missing)
            return fmt::format("{} documents are missing, the notice tells {} could not be read", missing,
                               carried.over.left_behind);
        if (undamaged_ && (carried.documents != whole_.states.back() || carried.over.left_behind != 0 || carried.over.uncounted))
            return fmt::format("an undamaged database: {} of {} documents carried, {}{} told left behind",
                               carried.documents.size(), whole_.states.back().size(),
                               carried.over.uncounted ? "at least " : "", carried.over.left_behind);
        return std::nullopt;
    }

    [[nodiscard]] std::string truth() const
    {
        return fmt::format("states {} to {} of {}", first_state_, whole_.states.size() - 1, whole_.states.size() - 1);
    }

private:
    [[nodiscard]] auto states() const
    {
        return std::span(whole_.states).subspan(first_state_);
    }

    bool held_somewhere(StoredDocumentName const& document) const
    {
        return std::ranges::any_of(states(), [&](State const& state) { return state.contains(document); });
    }

    bool held_throughout(StoredDocumentName const& document) const
    {
        return std::ranges::all_of(states(), [&](State const& state) { return state.contains(document); });
    }

    std::optional<std::string> wrong_version(StoredDocumentName const& document, std::string const& text) const
    {
        if (std::ranges::any_of(states(), [&](State const& state) {
                auto const held = state.find(document);
                return held != state.end() && held->second == text;
            }))
            return std::nullopt;
        auto const versions = whole_.versions.find(document);
        if (versions == whole_.versions.end() || !versions->second.contains(text))
            return fmt::format("{} was carried with a text it never had", name_of(document));
        if (!held_somewhere(document))
            return fmt::format("{} was carried, which the newest committed state removed", name_of(document));
        return fmt::format("{} was carried in an older version than the newest committed one", name_of(document));
    }

    Workload const& whole_;
    std::size_t first_state_ = 0;
    bool undamaged_ = false;
};

} // namespace

void register_collections()
{
    for (auto const type : types)
        osr::foundation::data::register_stored_collection(
            {std::string(scope), std::string(type), [](std::string const& text) { return problem_of(text); }});
}

std::optional<std::string> finding_of(std::span<std::uint8_t const> input)
{
    Input read(input);
    auto const index = read.byte() % workload_count;
    auto const& whole = workload(index);
    auto file = whole.file;
    auto log = whole.log;
    std::vector<std::string> damage;
    for (std::size_t step = 0; step < most_steps && !read.done(); ++step)
        damage.push_back(damage_once(read, file, log));
    static std::size_t cases = 0;
    auto const folder = root() / fmt::format("case-{}", cases++);
    Judge const judge(whole, file, log);
    auto const carried = carry(file, log, folder);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    auto finding = judge.finding(carried);
    if (finding)
        *finding += fmt::format(" (database {} of {} bytes and a log of {}; damaged: {}; the truth: {}; {} carried, {}{} "
                                "told left behind)",
                                index, whole.file.size(), whole.log.size(), fmt::join(damage, ", "), judge.truth(),
                                carried.documents.size(), carried.over.uncounted ? "at least " : "",
                                carried.over.left_behind);
    return finding;
}

std::vector<std::uint8_t> input_of(std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    std::vector<std::uint8_t> input;
    auto const steps = 1 + random() % 4;
    input.push_back(static_cast<std::uint8_t>(seed % workload_count));
    for (std::size_t step = 0; step < steps; ++step)
        for (std::size_t index = 0; index < 12; ++index)
            input.push_back(static_cast<std::uint8_t>(random()));
    return input;
}

} // namespace kivo::test::carry_oracle
