#include "carry_oracle.h"

#include "carry_oracle_damage.h"
#include "carry_oracle_texts.h"
#include "carry_oracle_workload.h"
#include "log_rounds.h"

#include "data/database/carry_over.h"

#include "foundation/data/database/database.h"
#include "foundation/data/database/stored_collections.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <random>
#include <set>
#include <span>
#include <system_error>

namespace kivo::test::carry_oracle {

namespace {

namespace fs = std::filesystem;
using osr::foundation::data::Database;

constexpr std::array<Kind, 3> kinds{Kind::CuvetteProtocol, Kind::PlateProtocol, Kind::Result};
constexpr std::size_t most_steps = 6;

// A folder no other process ever had: one named by the process id alone may be left, cases and all,
// by a process that died in a case, and a later one given the same id would carry into the new
// database that case left.
fs::path const& root()
{
    static fs::path const made = [] {
        std::error_code error;
        auto const base = fs::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0 ? fs::path("/dev/shm")
                                                                                                  : fs::temp_directory_path();
        auto folder = (base / "kivo_carry_oracle.XXXXXX").string();
        if (::mkdtemp(folder.data()) == nullptr)
            throw std::system_error(errno, std::generic_category(), "the oracle's folder could not be made");
        return fs::path(folder);
    }();
    // Registered once the path is made, so that it runs at exit before the path is gone.
    [[maybe_unused]] static int const removed_at_exit = std::atexit([] {
        std::error_code ignored;
        fs::remove_all(root(), ignored);
    });
    return made;
}

Workload const& workload(std::size_t index)
{
    static std::mutex mutex;
    static std::array<std::unique_ptr<Workload>, workload_count> made;
    std::lock_guard const lock(mutex);
    if (!made[index]) {
        auto const folder = root() / fmt::format("workload-{}", index);
        made[index] = std::make_unique<Workload>(written(index, folder));
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    return *made[index];
}

Aim aim_of(Workload const& whole)
{
    Aim aim{.page_size = whole.page_size,
            .round_frames = whole.round_frames,
            .commits = whole.commits};
    if (whole.chains.back())
        for (auto const& [name, pages] : *whole.chains.back())
            aim.documents.push_back(pages);
    return aim;
}

// ---- The carry.

void write_bytes(fs::path const& file, std::string const& bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

struct Carried {
    data::database::CarriedOver over;
    std::map<Name, std::string> documents;
};

Carried carry(std::string const& file, std::string const& log, fs::path const& folder)
{
    auto const damaged = folder / "damaged" / "kivo_db.cblite2";
    fs::create_directories(damaged);
    write_bytes(damaged / "db.sqlite3", file);
    if (!log.empty())
        write_bytes(damaged / "db.sqlite3-wal", log);
    Database into("kivo_db", {"Kivo", "oracle"}, folder / "new");
    Carried carried{.over = data::database::carry_readable_documents("kivo_db", damaged, into)};
    for (auto const kind : kinds)
        for (auto& text : into.load(std::numeric_limits<std::uint64_t>::max(), std::string(oracle_scope),
                                    std::string(type_of(kind)), "last_user_modified"))
            carried.documents[{std::string(oracle_scope), std::string(type_of(kind)), Database::keyed(text).id}] =
                std::move(text);
    return carried;
}

// ---- What the damaged bytes still prove, and what they still hold.

std::string name_of(Name const& document)
{
    return fmt::format("{}/{}/{}", document.scope, document.type, document.id);
}

bool unchanged(std::string const& damaged, std::string const& whole, std::size_t from, std::size_t to)
{
    return to <= damaged.size() && to <= whole.size() && damaged.compare(from, to - from, whole, from, to - from) == 0;
}

class Judge {
public:
    Judge(Workload const& whole, std::string const& file, std::string const& log)
        : whole_(whole), file_(file), log_(log), undamaged_(file == whole.file && log == whole.log)
    {
        for (std::size_t index = 0; index < whole.commits.size(); ++index)
            if (commit_proven(whole.commits[index]))
                first_ = index + 1;
        file_header_changed_ = !unchanged(file, whole.file, 0, std::min<std::size_t>(100, whole.file.size()));
        for (std::size_t page = 1; page * whole.page_size <= whole.file.size(); ++page)
            if (!intact({false, page}))
                changed_file_pages_.push_back(page);
        for (std::size_t frame = 0; !whole.commits.empty() && frame <= whole.commits.back(); ++frame)
            if (tells_nothing(frame))
                unreadable_frames_.insert(frame);
    }

    std::optional<std::string> finding(Carried const& carried) const
    {
        std::size_t garbled_elsewhere = 0;
        std::vector<Name> older;
        std::vector<Name> removed;
        for (auto const& [document, text] : carried.documents) {
            if (problem_of(text)) {
                if (auto const unexplained = unexplained_garbling(document, text))
                    return unexplained;
                // Changed by damage neither SQLite nor the pages can see: it stands for a document
                // the truth holds, or counts as one more that went missing.
                garbled_elsewhere += held_somewhere(document) ? 0 : 1;
                continue;
            }
            if (held_as(document, text))
                continue;
            if (auto const wrong = foreign_text(document, text))
                return wrong;
            (held_somewhere(document) ? older : removed).push_back(document);
        }
        // What the carry could not tell apart from the last save it carries, named as possibly older:
        // where nothing on disk tells whether a page was written anew, a document the newest state
        // removed cannot be told from one it kept either.
        auto const possibly_older = carried.over.possibly_older;
        if (older.size() + removed.size() > possibly_older)
            return fmt::format("{} documents were carried in an older version than their newest committed one and {} "
                               "that it removed, {} told as possibly older, among them {}",
                               older.size(), removed.size(), possibly_older,
                               name_of(removed.empty() ? older.front() : removed.front()));
        if (carried.over.documents != carried.documents.size())
            return fmt::format("the notice tells {} documents carried, the new database holds {}", carried.over.documents,
                               carried.documents.size());
        if (auto const miscounted = miscount(carried, garbled_elsewhere))
            return miscounted;
        if (auto const left = intact_left_behind(carried))
            return left;
        if (undamaged_
            && (carried.documents.size() != whole_.states.back().size() || carried.over.left_behind != 0
                || carried.over.uncounted || possibly_older != 0))
            return fmt::format("an undamaged database: {} of {} documents carried, {}{} told left behind, {} possibly older",
                               carried.documents.size(), whole_.states.back().size(),
                               carried.over.uncounted ? "at least " : "", carried.over.left_behind, possibly_older);
        return std::nullopt;
    }

    [[nodiscard]] std::string truth() const
    {
        return fmt::format("states {} to {} of {}", first_, whole_.states.size() - 1, whole_.states.size() - 1);
    }

private:
    // Whether the damage leaves the commit in frame `frame` proven: the frame whole, the sum it
    // chains from whole, and its round told by the first frame (which checks out against the
    // header's sum), or by the salt that the log's header or its first frame still holds.
    bool commit_proven(std::size_t frame) const
    {
        if (!provable({true, frame}))
            return false;
        return frame == 0 || unchanged(log_, whole_.log, 16, 24)
            || unchanged(log_, whole_.log, kivo::test::frame_at(0, whole_.page_size) + 8, kivo::test::frame_at(0, whole_.page_size) + 16);
    }

    // Whether the damage left the sum a frame follows on as SQLite stored it: the one the frame
    // before it stores, or the log header's for the first.
    bool sum_before_whole(std::size_t frame) const
    {
        auto const before = frame == 0 ? 24 : kivo::test::frame_at(frame - 1, whole_.page_size) + 16;
        return unchanged(log_, whole_.log, before, before + 8);
    }

    // Whether no damage touched the bytes of the copy: the file's page, or the log's frame with its
    // header.
    bool intact(PageCopy const& copy) const
    {
        if (copy.in_log) {
            auto const at = kivo::test::frame_at(copy.number, whole_.page_size);
            return unchanged(log_, whole_.log, at, kivo::test::frame_at(copy.number + 1, whole_.page_size));
        }
        return unchanged(file_, whole_.file, (copy.number - 1) * whole_.page_size, copy.number * whole_.page_size);
    }

    // Whether the bytes prove the copy whole: a page of the file undamaged, or a frame undamaged
    // whose sum follows on the one SQLite stored before it. A frame whose sum before it is gone may
    // have had its page damaged before a copy of it was laid over that sum; nothing tells.
    bool provable(PageCopy const& copy) const
    {
        return intact(copy) && (!copy.in_log || sum_before_whole(copy.number));
    }

    [[nodiscard]] auto states() const { return std::span(whole_.states).subspan(first_); }

    // Whether the damage left nothing of a frame that tells which page it held: neither its header
    // whole, nor its page whole with the page number and salt in its header. Words worked out from
    // sums tell no page for sure: in a log of little-endian sums, damage to the high bytes of a page
    // that went into a sum shifts only the low bytes of the words it gives, which then still name a
    // page of the database, so a world whose page was damaged so has the same bytes on disk. Noise,
    // zeros, another frame copied over it and a cut tell nothing.
    bool tells_nothing(std::size_t frame) const
    {
        auto const at = kivo::test::frame_at(frame, whole_.page_size);
        if (unchanged(log_, whole_.log, at, at + 24))
            return false;
        if (!unchanged(log_, whole_.log, at + 24, kivo::test::frame_at(frame + 1, whole_.page_size)))
            return true;
        return !unchanged(log_, whole_.log, at, at + 4) || !unchanged(log_, whole_.log, at + 8, at + 16);
    }

    // The state a committed frame's transaction ends in: `states[k]` for the commit in
    // `commits[k - 1]`.
    std::size_t transaction_of(std::size_t frame) const
    {
        return static_cast<std::size_t>(std::ranges::lower_bound(whole_.commits, frame) - whole_.commits.begin()) + 1;
    }

    std::size_t first_frame_of(std::size_t transaction) const
    {
        return transaction == 1 ? 0 : whole_.commits[transaction - 2] + 1;
    }

    // Whether a state lays the document both on pages older than the frame `first` and on pages it
    // or a later one wrote.
    bool straddles(Chains const& chains, Name const& document, std::size_t first) const
    {
        auto const pages = chains.find(document);
        if (pages == chains.end())
            return false;
        auto const newer = [&](PageCopy const& copy) { return copy.in_log && copy.number >= first; };
        return std::ranges::any_of(pages->second, newer) && !std::ranges::all_of(pages->second, newer);
    }

    // The first frame of the transaction of a frame that tells nothing, as far as the bytes tell it:
    // an earlier frame that tells nothing may have been a commit too, its header being no longer
    // there to say it was not.
    std::size_t first_frame_as_told(std::size_t frame) const
    {
        auto first = first_frame_of(transaction_of(frame));
        for (auto const earlier : unreadable_frames_)
            if (earlier < frame)
                first = std::max(first, earlier + 1);
        return first;
    }

    // The latest transaction with a frame that tells nothing, across which the state lays the
    // document; none where there is none.
    std::optional<std::size_t> straddled(Chains const& chains, Name const& document, std::size_t up_to) const
    {
        std::optional<std::size_t> latest;
        for (auto const frame : unreadable_frames_)
            if (transaction_of(frame) <= up_to && straddles(chains, document, first_frame_as_told(frame)))
                latest = std::max(latest.value_or(0), transaction_of(frame));
        return latest;
    }

    // A document laid across a transaction with a frame that tells nothing has the same bytes on
    // disk as one that transaction edited, its changed page in that frame: read as it lies, it
    // would be a text joined from two versions. Only a committed state before that transaction
    // that lays it on intact pages, across no such transaction, gives it whole; where none does,
    // leaving it behind is what the bytes ask.
    bool undecidable_by_the_bytes(Name const& document) const
    {
        auto const across = straddled(*whole_.chains.back(), document, whole_.states.size() - 1);
        if (!across)
            return false;
        for (std::size_t state = 0; state < *across; ++state) {
            auto const& chains = whole_.chains[state];
            if (!chains)
                continue;
            auto const pages = chains->find(document);
            if (pages != chains->end() && std::ranges::all_of(pages->second, [&](PageCopy const& copy) { return provable(copy); })
                && !straddled(*chains, document, state) && !written_again_if_uncommitted(state, pages->second))
                return false;
        }
        return true;
    }

    // Whether the bytes do not prove the commit that ends the state, and a commit after it up to the
    // next one they prove, whose header tells its page, writes a page the state lays the document
    // on: where the commits before it were none, the transaction went on to that one, and SQLite's
    // commit frame holds the last page the transaction changed, written before or not. The
    // document as the state lays it may then be no committed version.
    bool written_again_if_uncommitted(std::size_t state, std::vector<PageCopy> const& pages) const
    {
        if (state == 0 || commit_proven(whole_.commits[state - 1]))
            return false;
        auto const on_its_page = [&](std::size_t commit) {
            auto const at = kivo::test::frame_at(commit, whole_.page_size);
            return unchanged(log_, whole_.log, at, at + 24) && std::ranges::any_of(pages, [&](PageCopy const& copy) {
                       return (copy.in_log ? page_in_frame(copy.number) : copy.number) == page_in_frame(commit);
                   });
        };
        for (auto const commit : std::span(whole_.commits).subspan(state)) {
            if (on_its_page(commit))
                return true;
            if (commit_proven(commit))
                return false;
        }
        return false;
    }

    bool held_somewhere(Name const& document) const
    {
        return std::ranges::any_of(states(), [&](State const& state) { return state.contains(document); });
    }

    bool held_throughout(Name const& document) const
    {
        return std::ranges::all_of(states(), [&](State const& state) { return state.contains(document); });
    }

    // A text that fails its digest is explained by damage the bytes cannot show: to the file's
    // header, or to a page of the file that a state of the files lays the document's text on.
    std::optional<std::string> unexplained_garbling(Name const& document, std::string const& text) const
    {
        if (file_header_changed_)
            return std::nullopt;
        bool const on_changed_page = std::ranges::any_of(whole_.chains, [&](auto const& chains) {
            if (!chains)
                return !changed_file_pages_.empty();
            auto const pages = chains->find(document);
            return pages != chains->end() && std::ranges::any_of(pages->second, [&](PageCopy const& copy) {
                       return !copy.in_log && std::ranges::binary_search(changed_file_pages_, copy.number);
                   });
        });
        bool const named_anew = !whole_.versions.contains(document) && !changed_file_pages_.empty();
        if (on_changed_page || named_anew)
            return std::nullopt;
        return fmt::format("{} was carried with a text no version ever had, which no damage to the file explains ({})",
                           name_of(document), where_it_differs(document, text));
    }

    // Where the text parts from the document's newest version, and the pages that version lies on,
    // to tell a splice of two versions.
    std::string where_it_differs(Name const& document, std::string const& text) const
    {
        auto const newest = whole_.states.back().find(document);
        if (newest == whole_.states.back().end())
            return fmt::format("{} bytes; the newest committed state does not hold it", text.size());
        auto const& truth = whole_.texts[newest->second];
        auto const parted = std::ranges::mismatch(text, truth).in1 - text.begin();
        return fmt::format("{} bytes against the newest version's {}, parting from it at byte {}; {}", text.size(),
                           truth.size(), parted, pages_of(whole_.states.size() - 1, document));
    }

    // The copies on disk of the pages a state lays the document on.
    std::string pages_of(std::size_t state, Name const& document) const
    {
        auto const& chains = whole_.chains[state];
        if (!chains || !chains->contains(document))
            return "its pages unknown";
        std::vector<std::string> copies;
        for (auto const& copy : chains->at(document))
            copies.push_back(copy.in_log ? fmt::format("frame {} (page {}{})", copy.number, page_in_frame(copy.number),
                                                       intact(copy) ? "" : ", damaged")
                                         : fmt::format("page {} of the file{}", copy.number, intact(copy) ? "" : " (damaged)"));
        return fmt::format("state {} lays it on {}", state, fmt::join(copies, ", "));
    }

    std::uint32_t page_in_frame(std::size_t frame) const
    {
        auto const at = kivo::test::frame_at(frame, whole_.page_size);
        std::uint32_t page = 0;
        for (std::size_t index = 0; index < 4; ++index)
            page = page << 8 | static_cast<unsigned char>(whole_.log[at + index]);
        return page;
    }

    // Whether a state the damage leaves possible holds the document with the text.
    bool held_as(Name const& document, std::string const& text) const
    {
        return std::ranges::any_of(states(), [&](State const& state) {
            auto const held = state.find(document);
            return held != state.end() && whole_.texts[held->second] == text;
        });
    }

    // What is wrong with a text no such state holds, unless it is an older committed version.
    std::optional<std::string> foreign_text(Name const& document, std::string const& text) const
    {
        auto const versions = whole_.versions.find(document);
        auto const is_text = [&](TextId id) { return whole_.texts[id] == text; };
        if (std::ranges::any_of(whole_.uncommitted, is_text))
            return fmt::format("{} was carried with a text of a transaction that never committed", name_of(document));
        if (versions == whole_.versions.end() || !std::ranges::any_of(versions->second, is_text))
            return fmt::format("{} was carried with a text it never had", name_of(document));
        return std::nullopt;
    }

    // Missing: held by every state the damage leaves possible, and not carried; may be missing:
    // held by one of them. Damage the file's bytes cannot show may name as many documents that
    // never were as the damaged b-tree pages of the file had cells.
    std::optional<std::string> miscount(Carried const& carried, std::size_t garbled_elsewhere) const
    {
        std::size_t missing = 0;
        std::vector<std::string> may_be_missing;
        std::set<Name> candidates;
        for (auto const& state : states())
            for (auto const& [document, text] : state)
                candidates.insert(document);
        for (auto const& document : candidates) {
            if (carried.documents.contains(document))
                continue;
            may_be_missing.push_back(name_of(document));
            missing += held_throughout(document) ? 1 : 0;
        }
        auto const left = carried.over.left_behind;
        auto const told = fmt::format("{}{}", carried.over.uncounted ? "at least " : "", left);
        if (!carried.over.uncounted && left + garbled_elsewhere < missing)
            return fmt::format("{} documents are missing, the notice tells {} could not be read ({})", missing, told,
                               fmt::join(may_be_missing, ", "));
        if (left > may_be_missing.size() + cells_on_changed_file_pages())
            return fmt::format("at most {} documents may be missing ({}), the notice tells {} could not be read",
                               may_be_missing.size(), fmt::join(may_be_missing, ", "), told);
        return std::nullopt;
    }

    std::size_t cells_on_changed_file_pages() const
    {
        std::size_t cells = 0;
        auto const cells_of = [&](std::string const& file, std::size_t page) -> std::size_t {
            auto const at = (page - 1) * whole_.page_size + (page == 1 ? 100 : 0);
            if (at + 5 > file.size())
                return 0;
            auto const kind = static_cast<unsigned char>(file[at]);
            if (kind != 0x02 && kind != 0x05 && kind != 0x0a && kind != 0x0d)
                return 0;
            return static_cast<std::size_t>(static_cast<unsigned char>(file[at + 3])) << 8
                 | static_cast<unsigned char>(file[at + 4]);
        };
        for (auto const page : changed_file_pages_)
            cells += std::max(cells_of(file_, page), cells_of(whole_.file, page));
        return cells;
    }

    // A document whose pages all lie on copies the bytes prove whole, both in the newest committed
    // state and in the last the damage leaves proven, and which every state between holds, is
    // carried: as one of them holds it, or named as possibly older. Where the two differ, the
    // newest pages alone could be of a transaction that never committed, and the proven ones alone
    // superseded.
    std::optional<std::string> intact_left_behind(Carried const& carried) const
    {
        auto const& proven = whole_.chains[first_];
        auto const& newest = whole_.chains.back();
        if (!proven || !newest)
            return std::nullopt;
        auto const intact_in = [&](Chains const& chains, Name const& document) {
            auto const pages = chains.find(document);
            return pages != chains.end()
                && std::ranges::all_of(pages->second, [&](PageCopy const& copy) { return provable(copy); });
        };
        std::vector<Name> left;
        std::size_t intact_documents = 0;
        for (auto const& [document, pages] : *newest) {
            if (!held_throughout(document) || !intact_in(*newest, document) || !intact_in(*proven, document)
                || undecidable_by_the_bytes(document))
                continue;
            ++intact_documents;
            if (!carried.documents.contains(document))
                left.push_back(document);
        }
        if (left.empty())
            return std::nullopt;
        return fmt::format("{} of {} documents whose newest pages are all intact were left behind, among them {} ({})",
                           left.size(), intact_documents, name_of(left.front()),
                           pages_of(whole_.states.size() - 1, left.front()));
    }

    Workload const& whole_;
    std::string const& file_;
    std::string const& log_;
    bool undamaged_;
    std::size_t first_ = 0;
    bool file_header_changed_ = false;
    std::vector<std::size_t> changed_file_pages_;
    // The committed frames that tell nothing (tells_nothing).
    std::set<std::size_t> unreadable_frames_;
};

template<Kind kind>
void register_collection()
{
    osr::foundation::data::register_stored_collection(
        {std::string(oracle_scope), std::string(type_of(kind)), [](std::string const& text) { return shape_problem_of(kind, text); }});
}

} // namespace

void register_collections()
{
    register_collection<Kind::CuvetteProtocol>();
    register_collection<Kind::PlateProtocol>();
    register_collection<Kind::Result>();
}

std::optional<std::string> finding_of(std::span<std::uint8_t const> input)
{
    Input read(input);
    auto const index = read.byte() % workload_count;
    auto const& whole = workload(index);
    auto file = whole.file;
    auto log = whole.log;
    auto const aim = aim_of(whole);
    std::vector<std::string> damage;
    for (std::size_t step = 0; step < most_steps && !read.done(); ++step)
        damage.push_back(damage_once(read, file, log, aim));
    static std::size_t cases = 0;
    auto const folder = root() / fmt::format("case-{}", cases++);
    Judge const judge(whole, file, log);
    auto const carried = carry(file, log, folder);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    auto finding = judge.finding(carried);
    if (finding)
        *finding += fmt::format(" (database {}: {}; {} bytes and a log of {}; damaged: {}; the truth: {}; {} carried, "
                                "{}{} told left behind)",
                                index, whole.description, whole.file.size(), whole.log.size(), fmt::join(damage, ", "),
                                judge.truth(), carried.documents.size(), carried.over.uncounted ? "at least " : "",
                                carried.over.left_behind);
    return finding;
}

std::vector<std::uint8_t> input_of(std::uint64_t seed)
{
    // Every database of documents of a few KB at pages of 1 to 8 KB, and one of each larger kind that
    // is written in a fraction of a second: the 64 KB pages, results beside protocols under a small
    // cache and the default one, a log ending in an open transaction.
    constexpr std::size_t small = 24;
    constexpr std::array<std::uint8_t, 4> larger{3, 32, 36, 41};
    auto const slot = seed % (small + larger.size());
    std::mt19937_64 random(seed);
    std::vector<std::uint8_t> input;
    auto const steps = 1 + random() % 4;
    input.push_back(slot < small ? static_cast<std::uint8_t>(slot / 3 * 4 + slot % 3) : larger[slot - small]);
    for (std::size_t step = 0; step < steps; ++step)
        for (std::size_t index = 0; index < 12; ++index)
            input.push_back(static_cast<std::uint8_t>(random()));
    return input;
}

} // namespace kivo::test::carry_oracle
