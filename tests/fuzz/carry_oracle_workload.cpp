/*
 * Takes a SQLite database through transactions and checkpoints that follow from an index, and
 * gives back its file and log with what they should hold. written() runs a Script in the order its
 * plan's ending calls for, then finishes it once. Each write goes to the Writer, is mirrored in
 * state_ and noted as a Moment; finished_with goes back over the moments to find those of the
 * log's last round. place_documents then reads the pages and throws where they differ from the
 * mirror. Finishing moves made_ out, so a Script is of no use afterwards.
 */
#include "carry_oracle_workload.h"

#include "carry_oracle_texts.h"
#include "carry_oracle_writer.h"
#include "log_rounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <random>
#include <stdexcept>

namespace kivo::test::carry_oracle {

namespace {

namespace fs = std::filesystem;

// The order counts here and in Ending: plan_of casts numbers to both, and description_of picks its
// words by their place.
enum class Profile { Protocols, OneSize, Results, Runs };
enum class Ending { OneRound, Reused, OpenTail, Closed };

constexpr std::array<std::size_t, 4> page_sizes{4096, 1024, 8192, 65536};
constexpr std::size_t kilobyte = 1024;

struct Plan {
    std::size_t page_size;
    Profile profile;
    Ending ending;
    std::optional<int> cache_pages;
};

// A small cache holds some 48 KB of pages, never fewer than SQLite keeps at least; the default one
// about 2 MB, whatever the page size.
Plan plan_of(std::size_t index)
{
    // Page size, ending and profile take turns at different paces, so 64 indexes in a row meet
    // every combination. Index 37 gives pages of 1024 bytes, a log begun again (37 / 4 % 4 is 1),
    // results (37 / 16 is 2) and, since 37 / 4 is odd, the default cache.
    auto const page_size = page_sizes[index % 4];
    auto const profile = static_cast<Profile>(index / 16 % 4);
    auto const small_cache = profile == Profile::Protocols || profile == Profile::OneSize
                          || (profile == Profile::Results && index / 4 % 2 == 0);
    // 48 KB comes to 48 pages of 1024 bytes or 12 of 4096; for 8192 and 65536 the division gives 6
    // and 0, and the least of 10 holds.
    return {.page_size = page_size,
            .profile = profile,
            .ending = static_cast<Ending>(index / 4 % 4),
            .cache_pages = small_cache ? std::optional(std::max<int>(10, static_cast<int>(48 * kilobyte / page_size)))
                                       : std::nullopt};
}

std::string description_of(Plan const& plan)
{
    constexpr std::array profiles{"protocols of 1 to 40 KB", "documents of one size edited in place",
                                  "results of 100 to 300 KB beside protocols", "runs of 1 to 3 MB beside protocols"};
    constexpr std::array endings{"a log of one round", "a log begun again over an older round",
                                 "a log ending in a spilled transaction that never committed", "the file alone"};
    return fmt::format("{} KB pages, {}, {}, {}", plan.page_size / kilobyte, profiles[static_cast<int>(plan.profile)],
                       endings[static_cast<int>(plan.ending)],
                       plan.cache_pages ? fmt::format("a cache of {} pages", *plan.cache_pages) : "the default cache");
}

// The database after one of the workload's steps.
struct Moment {
    // Together with `frames` this tells which round of the log the moment belongs to.
    std::string salt;
    std::size_t frames = 0;
    // A stamp of the file, only ever compared with the one before it: a difference means the file
    // itself was written.
    std::string file;
    State state;
};

// The workload's writes, one transaction each, and what each left.
class Script {
public:
    Script(std::size_t index, fs::path const& folder)
        : index_(index), plan_(plan_of(index)), random_(index * 7919 + 17),
          writer_(folder, {.page_size = plan_.page_size, .cache_pages = plan_.cache_pages, .seed = static_cast<unsigned>(index + 1)})
    {
        made_.description = description_of(plan_);
        made_.page_size = plan_.page_size;
        // The first moment is the database before any write of the script, so there is always one
        // to start from.
        note_moment();
    }

    void transactions(std::size_t count)
    {
        for (std::size_t index = 0; index < count; ++index)
            transaction();
    }

    // Adds, writes again or in place, or removes documents of one kind, or all of it at once.
    void transaction()
    {
        auto const kind = kinds()[random_() % 2];
        auto const held = ids_of(kind);
        // With nothing held there is nothing to change, so the transaction adds. Editing has two
        // of the six cases and comes up twice as often as each other.
        switch (held.empty() ? 0 : random_() % 6) {
        case 0:
            write(kind, added(kind, count_of(kind)), {});
            return;
        case 1:
            write(kind, rewritten(kind, picked(held, count_of(kind))), {});
            return;
        case 2:
        case 3:
            write(kind, edited(kind, picked(held, count_of(kind))), {});
            return;
        case 4:
            // Removes one document up to a quarter of those held: 1 or 2 of 8, and just one of 3.
            write(kind, {}, picked(held, 1 + random_() % std::max<std::size_t>(1, held.size() / 4)));
            return;
        default: {
            auto texts = added(kind, 1 + random_() % 3);
            // The ids picked are all different and cut in two: the first half is written again,
            // the rest removed, so no document is both written and removed in one transaction.
            // With a single id the first half is empty and it is removed.
            auto const chosen = picked(held, 2 + random_() % 6);
            auto const half = chosen.begin() + static_cast<std::ptrdiff_t>(chosen.size() / 2);
            auto again = random_() % 2 == 0 ? rewritten(kind, {chosen.begin(), half}) : edited(kind, {chosen.begin(), half});
            texts.insert(texts.end(), again.begin(), again.end());
            write(kind, std::move(texts), {half, chosen.end()});
        }
        }
    }

    // A transaction larger than SQLite's page cache: an import of documents, or a long run.
    void large_transaction()
    {
        // The second kind is the larger one wherever a profile has two.
        auto const kind = kinds()[1];
        auto const cache = plan_.cache_pages ? static_cast<std::size_t>(*plan_.cache_pages) * plan_.page_size
                                             : 2000 * kilobyte;
        std::vector<std::string> texts;
        std::size_t bytes = 0;
        // Goes a quarter and one page beyond the cache: with 48 pages of 1024 bytes, until the
        // texts reach 62464 bytes. That is more than the cache can hold before the commit.
        while (bytes < cache * 5 / 4 + plan_.page_size && texts.size() < 200) {
            texts.push_back(added(kind, 1).front());
            bytes += texts.back().size();
        }
        write(kind, std::move(texts), {});
    }

    // Rewrites and removes many of the documents at once, as a lab clearing its list does.
    void sweep()
    {
        for (auto const kind : kinds()) {
            auto held = ids_of(kind);
            std::ranges::shuffle(held, random_);
            // After the shuffle the first third goes and the next sixth is written again: of 20
            // documents 6 are removed, 3 rewritten and 11 left. The two ranges do not overlap.
            // Fewer than 3 documents make both empty, and write() then does nothing.
            auto const removed = held.size() / 3;
            auto const again = held.size() / 6;
            write(kind, rewritten(kind, {held.begin() + static_cast<std::ptrdiff_t>(removed),
                                         held.begin() + static_cast<std::ptrdiff_t>(removed + again)}),
                  {held.begin(), held.begin() + static_cast<std::ptrdiff_t>(removed)});
        }
    }

    void checkpoint(char const* mode)
    {
        // A checkpoint leaves the documents as they are but can change the file and the log's
        // round, so it needs a moment of its own.
        writer_.checkpoint(mode);
        note_moment();
    }

    // The database as it is now, its handle open, or closed (the file alone).
    Workload finished(bool close)
    {
        // Closes before the files are read, so that they show what closing leaves behind.
        if (close)
            writer_.close();
        return finished_with(writer_.files(), moments_.size());
    }

    // The database copied while its next transaction, larger than the cache, was still open.
    Workload finished_open()
    {
        // Counted before the transaction below, whose moment must stay out: the copied files end
        // before its commit.
        auto const committed = moments_.size();
        auto const texts_before = made_.texts.size();
        // Must be asked for before the write, since the copy is taken during that transaction's
        // commit.
        writer_.copy_at_next_commit();
        large_transaction();
        auto files = writer_.copied();
        if (!files)
            throw std::runtime_error("the oracle's open transaction was not copied");
        // All that the transaction added to the texts is new since `texts_before`, so its ids are
        // one unbroken range.
        for (auto text = texts_before; text < made_.texts.size(); ++text)
            made_.uncommitted.insert(text);
        return finished_with(std::move(*files), committed);
    }

    [[nodiscard]] Plan const& plan() const { return plan_; }

private:
    [[nodiscard]] std::array<Kind, 2> kinds() const
    {
        switch (plan_.profile) {
        case Profile::Protocols:
            return {Kind::CuvetteProtocol, Kind::PlateProtocol};
        case Profile::OneSize:
            return {Kind::CuvetteProtocol, Kind::CuvetteProtocol};
        case Profile::Results:
            return {Kind::PlateProtocol, Kind::Result};
        case Profile::Runs:
            return {Kind::CuvetteProtocol, Kind::Result};
        }
        return {};
    }

    std::size_t count_of(Kind kind)
    {
        // Results are large, so a transaction takes at most 3, and 1 in the profile of long runs.
        // Other kinds take up to 8, or 16 where all documents have one size.
        if (kind == Kind::Result)
            return plan_.profile == Profile::Runs ? 1 : 1 + random_() % 3;
        return 1 + random_() % (plan_.profile == Profile::OneSize ? 16 : 8);
    }

    std::size_t size_of(Kind kind)
    {
        switch (plan_.profile) {
        case Profile::OneSize:
            // With pages of 4096 these are 2048, 3686 and 10240 bytes: two sizes that fit on a
            // page with their row and one that overflows. The size stays the same for the whole
            // script.
            return std::array{plan_.page_size / 2, plan_.page_size * 9 / 10, plan_.page_size * 5 / 2}[index_ / 4 % 3];
        case Profile::Runs:
            if (kind == Kind::Result)
                return kilobyte * (1024 + random_() % 2048);
            break;
        case Profile::Results:
            if (kind == Kind::Result)
                return kilobyte * (100 + random_() % 200);
            break;
        case Profile::Protocols:
            break;
        }
        // Cuvette protocols get 1 to just under 12 KB, plate protocols 8 to just under 40 KB.
        return kind == Kind::CuvetteProtocol ? kilobyte + random_() % (11 * kilobyte)
                                             : 8 * kilobyte + random_() % (32 * kilobyte);
    }

    std::string next_mark()
    {
        // One second later at each call, so no mark comes twice and later texts have later marks:
        // 90061 gives 2026-01-02T01:01:01.
        auto const second = next_mark_++;
        return fmt::format("2026-01-{:02}T{:02}:{:02}:{:02}.000000Z", 1 + second / 86400, second / 3600 % 24,
                           second / 60 % 60, second % 60);
    }

    std::vector<std::string> added(Kind kind, std::size_t count)
    {
        std::vector<std::string> texts;
        for (std::size_t index = 0; index < count; ++index) {
            auto const number = next_id_++;
            // The last group is the running number itself and keeps the ids apart. The first group
            // scatters them, so they do not sort in the order they were made: number 1 starts with
            // 9e3779b1, number 2 with 3c6ef362.
            auto const id = fmt::format("{:08x}-5f3a-4c2e-9b7d-{:012x}", (number * 2654435761U) & 0xffffffffU, number);
            // The arguments may be computed in any order: the mark, the variant and the size each
            // draw on a member the others leave alone.
            texts.push_back(document_text(kind, id, next_mark(), next_variant_++, size_of(kind)));
        }
        return texts;
    }

    std::vector<std::string> rewritten(Kind kind, std::vector<std::string> const& ids)
    {
        std::vector<std::string> texts;
        for (auto const& id : ids) {
            auto const& now = made_.texts[state_.at(name_of(kind, id))];
            // Documents of one size keep their length when rewritten; others get a new one and may
            // take more or fewer pages than before.
            auto const size = plan_.profile == Profile::OneSize ? now.size() : size_of(kind);
            texts.push_back(document_text(kind, id, next_mark(), next_variant_++, size));
        }
        return texts;
    }

    std::vector<std::string> edited(Kind kind, std::vector<std::string> const& ids)
    {
        std::vector<std::string> texts;
        // Works from the newest text held, so edits of the same document build on each other. Its
        // mark stays, and only the variant moves on.
        for (auto const& id : ids)
            texts.push_back(edited_near_end(made_.texts[state_.at(name_of(kind, id))], next_variant_++));
        return texts;
    }

    static Name name_of(Kind kind, std::string const& id)
    {
        return {std::string(oracle_scope), std::string(type_of(kind)), id};
    }

    std::vector<std::string> ids_of(Kind kind) const
    {
        std::vector<std::string> ids;
        for (auto const& [name, text] : state_)
            if (name.type == type_of(kind))
                ids.push_back(name.id);
        return ids;
    }

    // `count` of the ids at random, each once.
    std::vector<std::string> picked(std::vector<std::string> ids, std::size_t count)
    {
        std::ranges::shuffle(ids, random_);
        // Asking for more than there are gives them all.
        ids.resize(std::min(count, ids.size()));
        return ids;
    }

    void write(Kind kind, std::vector<std::string> texts, std::vector<std::string> const& removed)
    {
        // An empty transaction would leave a moment that differs in nothing from the last.
        if (texts.empty() && removed.empty())
            return;
        writer_.write(type_of(kind), texts, removed);
        for (auto& text : texts) {
            // The id must be read before the text is moved away on the next line.
            auto const id = id_in(text);
            made_.texts.push_back(std::move(text));
            // The state keeps the text's place in the list, not the text. Older versions stay in
            // the list, and later moments and states can still point at them.
            state_[name_of(kind, id)] = made_.texts.size() - 1;
        }
        for (auto const& id : removed)
            state_.erase(name_of(kind, id));
        note_moment();
    }

    // The id a text of ours carries: in its envelope, first of all.
    static std::string id_in(std::string const& text)
    {
        constexpr std::string_view key = R"("common":{"id":")";
        // The first match is the document's own id; a result holds a second "common" further on,
        // that of its protocol.
        auto const at = text.find(key) + key.size();
        return text.substr(at, text.find('"', at) - at);
    }

    void note_moment()
    {
        // Called after each step and in order, since finished_with compares each moment with the
        // one before it.
        auto [salt, frames] = writer_.round(plan_.page_size);
        moments_.push_back({.salt = std::move(salt), .frames = frames, .file = writer_.file_stamp(), .state = state_});
    }

    Workload finished_with(Files files, std::size_t moments)
    {
        made_.file = std::move(files.file);
        made_.log = std::move(files.log);
        // The salt's 8 bytes in the log's header change when the log begins again. A file without
        // a log gives an empty salt: no moment then counts as part of a round, and the last one's
        // state is the only state.
        auto const salt = made_.log.size() >= kivo::test::log_header_size ? made_.log.substr(16, 8) : "";
        // The round's moments: the last ones, written under the salt the log has now.
        auto first = moments;
        while (!salt.empty() && first > 0 && moments_[first - 1].salt == salt && moments_[first - 1].frames > 0)
            --first;
        // The state the round started from comes first. Each commit below adds one state and one
        // frame number, so there is always one more state than there are commits.
        made_.states.push_back(first > 0 ? moments_[first - 1].state : State{});
        std::size_t file_state = 0;
        for (auto moment = first; moment < moments; ++moment) {
            auto const frames_before = moment > first ? moments_[moment - 1].frames : 0;
            // Only a moment that added frames is a commit, and its last frame ends it: frame
            // counts of 3, 3 and 7 give commits at frames 2 and 6. A checkpoint in between adds
            // nothing.
            if (moments_[moment].frames > frames_before) {
                made_.states.push_back(moments_[moment].state);
                made_.commits.push_back(moments_[moment].frames - 1);
            }
            // The file was written during the round, so it may hold pages newer than the older
            // states; only the newest state at that time, and later ones, can still be read back.
            if (moment > 0 && moments_[moment].file != moments_[moment - 1].file)
                file_state = made_.states.size() - 1;
        }
        // Goes over all moments, not only those of the round: damage can bring back texts from
        // before it.
        for (std::size_t moment = 0; moment < moments; ++moment)
            for (auto const& [name, text] : moments_[moment].state)
                made_.versions[name].insert(text);
        std::erase_if(made_.uncommitted, [&](TextId text) {
            return std::ranges::any_of(made_.versions, [text](auto const& versions) { return versions.second.contains(text); });
        });
        // Needs the file, log, states and commits above in place, and must come before made_ is
        // moved out, since it reads the files through views.
        place_documents(file_state);
        return std::move(made_);
    }

    // Where each state's documents lie, each state checked against what the workload wrote.
    void place_documents(std::size_t file_state)
    {
        UndamagedFiles const files(made_.file, made_.log, made_.page_size);
        made_.round_frames = files.round_frames();
        for (std::size_t state = 0; state < made_.states.size(); ++state) {
            if (state < file_state) {
                // An empty entry keeps the chains at the same index as their states.
                made_.chains.emplace_back();
                continue;
            }
            auto const placed = files.documents(commit_of(files, state));
            // An equal count and every text found and equal leave no room for a missing, extra or
            // stale row.
            bool const whole = placed && placed->size() == made_.states[state].size()
                            && std::ranges::all_of(made_.states[state], [&](auto const& held) {
                                   auto const found = placed->find(held.first);
                                   return found != placed->end() && found->second.text == made_.texts[held.second];
                               });
            // Stops here rather than hand on page lists that do not match what was written.
            if (!whole)
                throw std::runtime_error(fmt::format("the oracle's pages do not hold state {} of {} ({})", state,
                                                     made_.states.size() - 1, made_.description));
            Chains chains;
            for (auto const& [name, document] : *placed)
                chains.emplace(name, document.pages);
            made_.chains.emplace_back(std::move(chains));
        }
    }

    // The last commit of the round the state stands at: for the first, the commits before the
    // workload's own (the handle's opening writes one), if any.
    std::optional<std::size_t> commit_of(UndamagedFiles const& files, std::size_t state) const
    {
        // State 0 stands before the first commit, so state n is the one that commit n - 1 left.
        if (state > 0)
            return made_.commits[state - 1];
        // Takes the last commit ahead of the workload's first, or the last of all where the
        // workload has none in this round. Nothing found means the file alone.
        std::optional<std::size_t> last;
        for (auto const commit : files.commits())
            if (made_.commits.empty() || commit < made_.commits.front())
                last = commit;
        return last;
    }

    std::size_t index_;
    // The members are set up in this order: the plan needs nothing of the others, and the writer
    // below is built from it.
    Plan plan_;
    std::mt19937_64 random_;
    Writer writer_;
    Workload made_;
    State state_;
    std::vector<Moment> moments_;
    std::size_t next_id_ = 0;
    std::size_t next_mark_ = 0;
    std::uint64_t next_variant_ = 1;
};

} // namespace

Workload written(std::size_t index, fs::path const& folder)
{
    Script script(index, folder);
    // A generator apart from the script's own, so the number of transactions does not hang on how
    // many draws the documents took.
    std::mt19937_64 random(index * 104729 + 3);
    auto const& plan = script.plan();
    // Profiles with results write far more bytes each time, so they get fewer transactions.
    bool const heavy = plan.profile == Profile::Results || plan.profile == Profile::Runs;
    script.transactions(heavy ? 3 + random() % 3 : 4 + random() % 6);
    if (plan.ending == Ending::Reused || (plan.ending == Ending::OpenTail && index % 8 >= 4)) {
        script.checkpoint("TRUNCATE");
        script.transactions(heavy ? 4 + random() % 3 : 10 + random() % 8);
        script.large_transaction();
        // After RESTART the next write begins at the log's first frame without cutting the log
        // short. The older round's frames stay behind the new ones wherever the new round does not
        // reach, which is why the large transaction comes before and the smaller writes after.
        script.checkpoint("RESTART");
        script.sweep();
        script.transactions(random() % 3);
    } else {
        script.large_transaction();
        // Empties the log after the large transaction, so it then holds only the round the next
        // transactions write.
        script.checkpoint("TRUNCATE");
        script.transactions(2 + random() % (heavy ? 3 : 5));
    }
    switch (plan.ending) {
    case Ending::OpenTail:
        return script.finished_open();
    case Ending::Closed:
        script.checkpoint("PASSIVE");
        // Written after the checkpoint, so that closing still finds frames to bring into the file.
        script.transactions(1 + random() % 3);
        return script.finished(true);
    case Ending::OneRound:
    case Ending::Reused:
        break;
    }
    return script.finished(false);
}

} // namespace kivo::test::carry_oracle
