#include "foundation/data/database/detail/log_frames.h"

#include "foundation/data/database/detail/btree_page.h"
#include "foundation/data/database/detail/write_ahead_log_check.h"

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace osr::foundation::data::detail {

namespace {

std::uint64_t big_endian_64(std::span<unsigned char const> bytes, std::size_t at)
{
    return (std::uint64_t{big_endian_at(bytes, at, 4)} << 32) | big_endian_at(bytes, at + 4, 4);
}

// The first word of a round's salt.
// The eight bytes `big_endian_64` reads back as `value`.
PageBytes big_endian_bytes(std::uint64_t value)
{
    PageBytes bytes(8);
    for (std::size_t at = 0; at < 8; ++at)
        bytes[at] = static_cast<unsigned char>(value >> (56 - 8 * at));
    return bytes;
}

std::uint32_t salt_count(std::uint64_t salt)
{
    return static_cast<std::uint32_t>(salt >> 32);
}

// How many times the pages the file and the log hold the pages a proven commit counts may be.
constexpr std::uint64_t pages_beyond_disk = 64;

// Tells frames of the same bytes, copies of one another, apart from the others: by all but the sum
// a frame stores, which damage may have reached on a copy too. A frame that writes its page again
// with the same bytes checks out against a sum of its own, and is never taken for a copy. A page of
// zeros is told by its sum too: damage that zeroes a frame's page leaves the page of another frame
// of the same words, which no copy made.
std::uint64_t hash_of(std::span<unsigned char const> frame)
{
    std::string bytes(reinterpret_cast<char const*>(frame.data()), frame.size());
    if (!std::ranges::all_of(frame.subspan(frame_header_size), [](unsigned char byte) { return byte == 0; }))
        bytes.erase(16, frame_header_size - 16);
    return std::hash<std::string>{}(bytes);
}

// The first page begins with the file's header, which no other page has.
bool looks_like_first_page(std::span<unsigned char const> page, std::size_t page_size)
{
    if (page.size() < file_header_size)
        return false;
    return stored_page_size(big_endian_at(page, 16, 2)) == page_size && page[21] == 64 && page[22] == 32
        && page[23] == 32 && looks_like_btree_page(page, file_header_size);
}

// Tells frames of the same page apart from the others, whatever their headers hold: damage to a
// copy's header leaves its page the copied frame's. Nothing for a page of zeros, which damage
// leaves as well as a copy does.
std::optional<std::uint64_t> hash_of_page(std::span<unsigned char const> frame)
{
    auto const page = frame.subspan(frame_header_size);
    if (std::ranges::all_of(page, [](unsigned char byte) { return byte == 0; }))
        return std::nullopt;
    return std::hash<std::string_view>{}({reinterpret_cast<char const*>(page.data()), page.size()});
}

// Whether a sum a frame stores, damaged in part, kept one of its two words whole as `sum` has it.
bool keeps_a_word_of(std::uint64_t stored, std::uint64_t sum)
{
    return (stored >> 32) == (sum >> 32) || (stored & 0xffffffffU) == (sum & 0xffffffffU);
}

} // namespace

LogFrames::LogFrames(std::filesystem::path const& file, std::size_t page_size, std::uint64_t pages_in_file,
                     std::optional<std::uint64_t> pages_in_header)
    : page_size_(page_size)
{
    std::error_code error;
    auto const size = std::filesystem::file_size(file, error);
    if (error || size < log_header_size + frame_header_size + page_size)
        return;
    auto& log = log_.emplace(file);
    auto const header = log.read(0, log_header_size);
    if (is_sound_log_header(header) && big_endian_at(header, 8, 4) != page_size) {
        // A log of another page size than the file's: SQLite meets it as damage, and it holds no
        // page of this reading.
        replayed_whole_by_sqlite_ = false;
        return;
    }
    most_pages_ = pages_in_file + (size - log_header_size) / (frame_header_size + page_size);
    read_frames(header);
    bound_pages_by_commits();
    mend_frames(header);
    auto const last_commit = prove_frames(round_salt(header));
    replayed_whole_by_sqlite_ = last_commit_sqlite_replays(header) == last_commit;
    tell_added_pages(pages_in_header);
}

// A transaction that makes the database grow writes every page it adds, and the database never
// shrinks. The pages before a commit's transaction are those the proven commit before it counts,
// or, before the round's first, at most those the file's header counts: a round begins only once
// the file holds every page of the rounds before it, and the file's first page is of that state or
// a newer one. A page the commit counts beyond those, which no other frame of its transaction
// holds, lies in its one frame nothing tells. Where the other frames tell too few pages, or
// not which, nothing does.
void LogFrames::tell_added_pages(std::optional<std::uint64_t> pages_in_header)
{
    for (auto const frame : std::vector(undecided_))
        if (auto const page = added_page(frame, pages_in_header))
            may_hold(frame, *page);
    // What the sum the frame after it follows on told of a frame is borne out where what does not
    // hang on that frame's bytes names the same page: the page its transaction adds.
    for (auto const& [frame, pages] : candidates_) {
        auto const& told = frames_[frame];
        auto const page = told.pages_told.front();
        if (told.told_by_next && added_page(frame, pages_in_header) == page)
            borne_out_.insert(frame);
    }
}

// The one page the frame's transaction adds that no other frame of it holds, where the frames
// around it tell that.
std::optional<std::uint64_t> LogFrames::added_page(std::uint64_t frame,
                                                   std::optional<std::uint64_t> pages_in_header) const
{
    auto const [begin, end] = transaction_of(frame);
    if (!frames_[end - 1].proven || frames_[end - 1].pages_after_commit == 0)
        return std::nullopt;
    // A commit told by the pages around it (tell_commits) counts no pages its bytes prove.
    auto const before = begin == 0                 ? pages_in_header
                      : frames_[begin - 1].proven ? std::optional<std::uint64_t>(frames_[begin - 1].pages_after_commit)
                                                  : std::nullopt;
    auto const after = std::uint64_t{frames_[end - 1].pages_after_commit};
    // Each frame holds one page: a count that adds more than the transaction has frames was damaged.
    if (!before || after <= *before || after - *before > end - begin)
        return std::nullopt;
    std::set<std::uint64_t> added;
    for (auto page = *before + 1; page <= after; ++page)
        added.insert(page);
    for (auto index = begin; index < end; ++index) {
        if (index == frame)
            continue;
        auto const page = page_told(index);
        if (!page)
            return std::nullopt;
        added.erase(*page);
    }
    if (added.size() != 1)
        return std::nullopt;
    return *added.begin();
}

// The one page a frame of a committed transaction holds as the log tells it: its own where it is
// proven, else the one it is read as or may alone hold; nothing where it may hold several or none
// is told.
std::optional<std::uint64_t> LogFrames::page_told(std::uint64_t index) const
{
    if (frames_[index].proven || unproven_.contains(index))
        return frames_[index].page;
    if (std::ranges::find(undecided_, index) != undecided_.end())
        return std::nullopt;
    std::optional<std::uint64_t> told;
    for (auto const& [page, frames] : lost_frames_)
        if (std::ranges::binary_search(frames, index)) {
            if (told)
                return std::nullopt;
            told = page;
        }
    return told;
}

// A file cut short leaves in the log what its lost pages held: the pages a commit counts are taken
// too, within a few times the pages on disk.
void LogFrames::take_pages_of_commit(std::uint64_t pages)
{
    most_pages_ = std::max(most_pages_, std::min(pages, pages_beyond_disk * most_pages_));
}

// The frames mended from their own bytes may name such pages too: the commits that check out where
// they lie count them, before it is told which of those are the current round's.
void LogFrames::bound_pages_by_commits()
{
    std::uint64_t pages = 0;
    for (auto const& frame : frames_)
        if (frame.checks_out)
            pages = std::max<std::uint64_t>(pages, frame.pages_after_commit);
    take_pages_of_commit(pages);
}

PageBytes LogFrames::page_of(std::uint64_t frame)
{
    return log_->read(log_header_size + lies_at(frame) * (frame_header_size + page_size_) + frame_header_size, page_size_);
}

bool LogFrames::newest_lost(std::uint64_t page) const
{
    auto const lost = lost_frames_.find(page);
    if (lost == lost_frames_.end())
        return false;
    auto const newest = newest_.find(page);
    return newest == newest_.end() || newest->second < lost->second.back();
}

std::optional<std::uint64_t> LogFrames::newest_lost_frame(std::uint64_t page) const
{
    if (!newest_lost(page))
        return std::nullopt;
    return lost_frames_.at(page).back();
}

// A page's copy older than an undecided frame may be older than the page's newest: not only one of
// an earlier transaction, as a transaction writes each page once, but one of its own, as it writes
// the page of its commit again, and nothing tells whether that frame commits.
bool LogFrames::older_than_undecided(std::uint64_t version) const
{
    auto const before = doubted_before();
    return before && version <= *before;
}

// Only an undecided frame that may hold the page may hold a newer copy of it.
bool LogFrames::in_doubt(std::uint64_t page, std::uint64_t version) const
{
    return std::ranges::any_of(undecided_, [&](std::uint64_t undecided) {
        return version <= undecided && undecided_may_hold(undecided, page);
    });
}

bool LogFrames::undecided_may_hold(std::uint64_t frame, std::uint64_t page) const
{
    auto const pages = undecided_pages_.find(frame);
    return pages == undecided_pages_.end() || std::ranges::find(pages->second, page) != pages->second.end();
}

// The place of the last undecided frame; nothing without one.
std::optional<std::uint64_t> LogFrames::doubted_before() const
{
    if (undecided_.empty())
        return std::nullopt;
    return std::ranges::max(undecided_);
}

bool LogFrames::written_beside_undecided(std::uint64_t page) const
{
    return std::ranges::any_of(undecided_, [&](std::uint64_t undecided) {
        auto const [begin, end] = transaction_of(undecided);
        for (auto index = begin; index < end; ++index)
            if (index != undecided && (!frames_[index].proven || frames_[index].page == page))
                return true;
        return false;
    });
}

// A same-size edit writes only the pages whose bytes it changes: the row's page may stay as it was
// while a frame nothing tells holds a new copy of a page of its chain, and a later edit writes the
// row anew beside the older copy of that page.
bool LogFrames::across_undecided(std::span<std::pair<std::uint64_t, std::uint64_t> const> copies) const
{
    return std::ranges::any_of(undecided_, [&](std::uint64_t undecided) {
        bool const after = std::ranges::any_of(copies, [&](auto const& copy) { return copy.second > undecided + 1; });
        return after && std::ranges::any_of(copies, [&](auto const& copy) {
                   auto const [page, version] = copy;
                   bool const in_its_transaction = version > 0 && surely_in_transaction_of(version - 1, undecided);
                   return version <= undecided && !in_its_transaction && undecided_may_hold(undecided, page);
               });
    });
}

bool LogFrames::settled(std::uint64_t page, std::uint64_t version) const
{
    return version > 0 && std::ranges::all_of(undecided_, [&](std::uint64_t undecided) {
        return !undecided_may_hold(undecided, page) || version - 1 > undecided
            || surely_in_transaction_of(version - 1, undecided);
    });
}

// A frame before an undecided one lies in its transaction for sure where no frame from it up to
// that one may commit: the transaction read there may otherwise be two, and the undecided frame may
// write anew a page the frame wrote.
bool LogFrames::surely_in_transaction_of(std::uint64_t frame, std::uint64_t undecided) const
{
    for (auto at = frame; at < undecided; ++at)
        if (may_commit(at))
            return false;
    return frame < undecided;
}

// A frame commits where that is proven or told; one that cannot be proven may be a commit whose
// bytes the damage hid, unless its header tells its page, as a header whole enough to tell the page
// tells whether it commits.
bool LogFrames::may_commit(std::uint64_t frame) const
{
    if (commits(frame))
        return true;
    auto const& header = frames_[frame];
    return !header.proven
        && (header.pages_after_commit != 0 || header.copied || std::ranges::find(undecided_, frame) != undecided_.end());
}

// The first frame of the frame's transaction where each frame before it that may commit did.
std::uint64_t LogFrames::first_frame_as_told(std::uint64_t frame) const
{
    auto first = frame;
    while (first > 0 && !may_commit(first - 1))
        --first;
    return first;
}

bool LogFrames::commits(std::uint64_t frame) const
{
    return (frames_[frame].proven && frames_[frame].pages_after_commit != 0) || commits_told_.contains(frame);
}

// SQLite writes a page once in a transaction: a page it writes again before the transaction
// commits goes over the frame that holds it, and only the commit frame may hold a page the
// transaction wrote before. Two proven frames of one page, the later one committing nothing, have
// a commit between them: where no proven one is, and a single frame there may commit (it cannot be
// proven, its bytes damaged), that frame commits, whatever its header says.
void LogFrames::tell_commits(std::uint64_t last_commit)
{
    std::vector<std::uint64_t> may_commit;
    for (std::uint64_t index = 0; index <= last_commit; ++index)
        if (!frames_[index].proven || frames_[index].pages_after_commit != 0)
            may_commit.push_back(index);
    std::map<std::uint64_t, std::uint64_t> written;
    for (std::uint64_t index = 0; index <= last_commit; ++index) {
        auto const& frame = frames_[index];
        if (!frame.proven)
            continue;
        auto const before = written.find(frame.page);
        if (before != written.end() && frame.pages_after_commit == 0) {
            auto const from = std::ranges::lower_bound(may_commit, before->second);
            auto const to = std::ranges::lower_bound(may_commit, index);
            if (to - from == 1 && !frames_[*from].proven)
                commits_told_.insert(*from);
        }
        written.insert_or_assign(frame.page, index);
    }
}

// The places of the frames of the frame's transaction, from its first to after its commit: after the
// commit before it, up to the first one at or after it, or to the log's end; each commit proven, or
// told by the pages written around it (tell_commits).
std::pair<std::uint64_t, std::uint64_t> LogFrames::transaction_of(std::uint64_t frame) const
{
    auto begin = frame;
    while (begin > 0 && !commits(begin - 1))
        --begin;
    auto end = frame;
    while (end < frames_.size() && !commits(end))
        ++end;
    return {begin, std::min<std::uint64_t>(end + 1, frames_.size())};
}

std::optional<std::uint64_t> LogFrames::newest_in_doubt(std::uint64_t page) const
{
    auto const before = doubted_before();
    return before ? newest_before(page, *before) : std::nullopt;
}

std::optional<std::uint64_t> LogFrames::newest_before(std::uint64_t page, std::uint64_t frame) const
{
    auto const copies = copies_.find(page);
    if (copies == copies_.end())
        return std::nullopt;
    auto const after = std::ranges::lower_bound(copies->second, frame);
    if (after == copies->second.begin())
        return std::nullopt;
    return *std::prev(after);
}

// Each frame is checked against the sum the frame before it stored, so that one damaged frame
// leaves the frames after it their own proof. The byte order of the sums is a sound header's;
// where the header is damaged (its magic may be too), the first frame that checks out tells it.
void LogFrames::read_frames(std::span<unsigned char const> header)
{
    auto const sound = is_sound_log_header(header);
    bool big_endian_words = sound && big_endian_words_of(header).value_or(false);
    bool order_told = sound;
    auto const frame_size = frame_header_size + page_size_;
    PageBytes sum_before(header.begin() + 24, header.end());
    for (std::uint64_t at = log_header_size; at + frame_size <= log_->size(); at += frame_size) {
        auto const bytes = log_->read(at, frame_size);
        if (bytes.size() < frame_size)
            break;
        Frame frame{.page = big_endian_at(bytes, 0, 4),
                    .pages_after_commit = big_endian_at(bytes, 4, 4),
                    .salt = big_endian_64(bytes, 8),
                    .sum = big_endian_64(bytes, 16),
                    .bytes = hash_of(bytes),
                    .page_bytes = hash_of_page(bytes)};
        // Zeroed bytes add up to a zero sum in either order: a frame naming no page proves nothing.
        for (bool const order : {true, false})
            if (!frame.checks_out && frame.page != 0 && (!order_told || big_endian_words == order)
                && frame_checks_out(sum_before, bytes, order)) {
                frame.checks_out = true;
                big_endian_words = order;
                order_told = true;
            }
        if (!frame.checks_out)
            frame.first_page = looks_like_first_page(std::span(bytes).subspan(frame_header_size), page_size_);
        frames_.push_back(frame);
        std::copy(bytes.begin() + 16, bytes.begin() + frame_header_size, sum_before.begin());
    }
    if (order_told)
        big_endian_words_ = big_endian_words;
}

// Frames that do not check out in their place, told by their own bytes. Checks out:
// - frames whose stored sums alone were damaged, one after another, where the frame after them checks
//   out against the sum their bytes add up to, and so does that frame;
// - a frame whose header words and stored sum were damaged (a header zeroed), with the words that
//   make its page add up to the sum the frame after it follows on, where those may be its own and
//   that frame keeps the salt of the frames after it: and so does that frame;
// - the first frame under a damaged log header whose stored sum the second frame proves, where the
//   sum it follows on is one a header of the round's salt stores;
// - the second frame, where the first one's stored sum and header words were damaged under a
//   damaged log header, and some page number makes the first one's page add up from a header's
//   sum to the sum the second follows on;
// - the frame after a place whose own frame was found elsewhere, against the sum that one stores.
// Tells the pages it may hold, never checking out (its bytes may be what was damaged):
// - a frame whose page number was damaged: the one that makes its page add up to its stored sum;
// - the first frame under a damaged log header whose page number was damaged too: the ones that
//   make it follow on a header's sum.
// Tells nothing of its own place: a frame copied over another, which checks out against the sum
// before the place it was copied from (whose page it tells), or has the same bytes as another.
// Where no frame told the byte order of the sums, either may.
void LogFrames::mend_frames(std::span<unsigned char const> header)
{
    for (auto const& frame : frames_)
        if (frame.checks_out)
            salts_checking_out_.insert(frame.salt);
    // A frame mended proves the sum the frame before it stores, which may tell that one's words in
    // turn: the frames are mended again while one more checks out or tells its pages.
    auto const told = [&] {
        return std::ranges::count_if(frames_, [](Frame const& frame) { return frame.checks_out || !frame.pages_told.empty(); });
    };
    for (auto before = told();;) {
        for (std::uint64_t index = 0; index < frames_.size(); ++index)
            mend_once(index, header);
        auto const after = told();
        if (after == before)
            break;
        before = after;
    }
    if (big_endian_words_)
        note_moved_frames(header, *big_endian_words_);
    note_copies();
    if (big_endian_words_)
        for (std::uint64_t index = 0; index < frames_.size(); ++index)
            tell_pages_of_damaged_header(index, header, *big_endian_words_);
}

// A frame whose header words cannot be its own had its header damaged, which may have reached its
// page number too: the words that make its page add up to the sum it stores tell its page where they
// may be its own, even where no frame after it proves that sum (the frame after it damaged as
// well). A damaged sum tells words that name a page of the database and a commit of its own only by
// chance, and damage to its page instead leaves the header's page number whole: it may hold either,
// and only its page's bytes decide between them (DatabaseFilePages::note_pages_of_told_frames).
void LogFrames::tell_pages_of_damaged_header(std::uint64_t index, std::span<unsigned char const> header,
                                             bool big_endian_words)
{
    auto& frame = frames_[index];
    if (frame.checks_out || frame.copied || !frame.pages_told.empty()
        || may_be_own_words(index, {frame.page, frame.pages_after_commit}))
        return;
    bool const sum_before_proven = index > 0 ? frames_[index - 1].checks_out : is_sound_log_header(header);
    if (!sum_before_proven)
        return;
    auto const sum_before = index > 0 ? big_endian_bytes(frames_[index - 1].sum) : PageBytes(header.begin() + 24, header.end());
    auto const words = frame_words_checking_out(sum_before, frame_bytes(index), big_endian_words);
    if (!may_be_own_words(index, words))
        return;
    frame.pages_told.push_back(words.page);
    if (frame.page != words.page && names_a_page(index, {frame.page, 0}))
        frame.pages_told.push_back(frame.page);
}

// Where frames were moved (copied over others, swapped), each frame's own place is told by the sum
// it follows on: the place after that of the frame that stores it, or the first where the log's
// header stores it. A frame that does not check out where it is but whose own place that is, is
// whole where it is (the frame before its place was moved) and checks out; one whose own place is
// another tells that place's page, and nothing of its own place. Each sum tells one place: of the
// frames that store it, the one that checks out where it is where the others do not (copies of it).
void LogFrames::note_moved_frames(std::span<unsigned char const> header, bool big_endian_words)
{
    std::map<std::uint64_t, std::vector<std::uint64_t>> places_storing;
    for (std::uint64_t index = 0; index < frames_.size(); ++index)
        places_storing[frames_[index].sum].push_back(index);
    std::map<std::uint64_t, std::optional<std::uint64_t>> place_storing;
    place_storing[big_endian_64(header, 24)] = std::nullopt;
    for (auto const& [sum, places] : places_storing) {
        auto const in_place = std::ranges::count_if(places, [&](std::uint64_t place) { return frames_[place].checks_out; });
        if (places.size() == 1)
            place_storing.emplace(sum, places.front());
        else if (in_place == 1)
            place_storing.emplace(sum, *std::ranges::find_if(places, [&](std::uint64_t place) { return frames_[place].checks_out; }));
    }
    std::map<std::uint64_t, std::uint64_t> follows_on;
    for (std::uint64_t index = 0; index < frames_.size(); ++index)
        if (!frames_[index].checks_out)
            follows_on[index] = big_endian_64(sum_before_frame(frame_bytes(index), big_endian_words), 0);
    // The own place of the frame at `place`, as far as the sums tell it.
    std::map<std::uint64_t, std::optional<std::uint64_t>> own_places;
    auto const own_place = [&](auto const& self, std::uint64_t place, std::size_t depth) -> std::optional<std::uint64_t> {
        if (frames_[place].checks_out)
            return place;
        if (auto const known = own_places.find(place); known != own_places.end())
            return known->second;
        auto& told = own_places[place];
        auto const storing = place_storing.find(follows_on.at(place));
        if (storing == place_storing.end() || depth > frames_.size())
            return told;
        if (!storing->second)
            return told = 0;
        if (auto const before = self(self, *storing->second, depth + 1))
            told = *before + 1;
        return told;
    };
    std::map<std::uint64_t, Frame> found;
    for (auto const& [index, sum] : follows_on) {
        auto const place = own_place(own_place, index, 0);
        if (!place || *place >= frames_.size())
            continue;
        auto& frame = frames_[index];
        if (*place == index) {
            mend(index, {frame.page, frame.pages_after_commit});
            continue;
        }
        frame.copied = true;
        if (!frames_[*place].checks_out && frame.page >= 1 && frame.page <= most_pages_) {
            found.emplace(*place, frame);
            found_at_.emplace(*place, index);
        }
    }
    for (auto const& [place, frame] : found)
        take_frame_found_elsewhere(place, frame);
}

// The sums prove a frame moved away from its place whole: it follows on the sum its place's frame
// before stores, and what it stores the frame after its place follows on. It is read as that place's
// frame, from where it lies, as a moved frame loses nothing; SQLite, which reads a frame where it
// is, stops at the place.
void LogFrames::take_frame_found_elsewhere(std::uint64_t place, Frame frame)
{
    frame.copied = frame.maybe_copied = false;
    frame.checks_out = frame.mended = true;
    frames_[place] = frame;
}

std::uint64_t LogFrames::lies_at(std::uint64_t frame) const
{
    auto const found = found_at_.find(frame);
    return found == found_at_.end() ? frame : found->second;
}

// Mends a frame that neither checks out nor has told its pages, where its bytes tell.
void LogFrames::mend_once(std::uint64_t index, std::span<unsigned char const> header)
{
    if (frames_[index].checks_out || !frames_[index].pages_told.empty())
        return;
    for (bool const order : {true, false})
        if ((!big_endian_words_ || *big_endian_words_ == order) && mend_frame(index, header, order)) {
            big_endian_words_ = order;
            return;
        }
}

PageBytes LogFrames::frame_bytes(std::uint64_t frame)
{
    return log_->read(log_header_size + lies_at(frame) * (frame_header_size + page_size_), frame_header_size + page_size_);
}

// Whether the words of the frame at `index` name a page of the database as it is there: one the
// file and the log may hold, and none beyond what the next commit of its round counts, as the
// application's database is never vacuumed and so never shrinks.
bool LogFrames::names_a_page(std::uint64_t index, FrameWords const& words) const
{
    if (words.page < 1 || words.page > most_pages_ || words.pages_after_commit > most_pages_)
        return false;
    auto const pages = pages_of_next_commit(index);
    return !pages || std::max(words.page, words.pages_after_commit) <= *pages;
}

// The pages the first commit after the frame in its round counts, of a frame its own sums prove:
// words mended from sums that may have been damaged bound nothing.
std::optional<std::uint32_t> LogFrames::pages_of_next_commit(std::uint64_t index) const
{
    auto const salt = frames_[index].salt;
    auto const next = std::find_if(frames_.begin() + static_cast<std::ptrdiff_t>(index) + 1, frames_.end(),
                                   [salt](Frame const& frame) {
                                       return frame.checks_out && !frame.mended && frame.salt == salt
                                           && frame.pages_after_commit != 0;
                                   });
    if (next == frames_.end())
        return std::nullopt;
    return next->pages_after_commit;
}

void LogFrames::mend(std::uint64_t index, FrameWords const& words)
{
    // Zeroed bytes add up to a zero sum: words naming no page prove nothing.
    if (words.page == 0)
        return;
    auto& frame = frames_[index];
    frame.page = words.page;
    frame.pages_after_commit = words.pages_after_commit;
    frame.checks_out = frame.mended = true;
}

bool LogFrames::mend_frame(std::uint64_t index, std::span<unsigned char const> header, bool big_endian_words)
{
    auto& frame = frames_[index];
    auto const bytes = frame_bytes(index);
    auto const sum_before = index > 0 ? big_endian_bytes(frames_[index - 1].sum) : PageBytes(header.begin() + 24, header.end());
    bool const has_next = index + 1 < frames_.size();
    if (mend_stored_sums(index, sum_before, big_endian_words))
        return true;
    if (index == 0 && !is_sound_log_header(header) && follows_on_a_header(bytes, big_endian_words))
        return true;
    bool const sum_whole = stores_whole_sum(index, big_endian_words);
    if (index == 0 && !is_sound_log_header(header) && sum_whole && tell_first_frame(bytes, big_endian_words))
        return true;
    // Under a damaged log header, the first frame's stored sum damaged with its header words: the
    // second frame follows on the sum it stored, where a header's sum and page numbers make its page
    // add up to that. The second frame then checks out, and the first may hold those pages.
    if (index == 0 && !is_sound_log_header(header) && has_next && !frames_[1].checks_out) {
        PageBytes with_sum(bytes.begin(), bytes.end());
        auto const second_follows_on = sum_before_frame(frame_bytes(1), big_endian_words);
        std::copy(second_follows_on.begin(), second_follows_on.end(), with_sum.begin() + 16);
        frame.pages_told.clear();
        if (tell_first_frame(with_sum, big_endian_words) && !frame.checks_out) {
            frame.sum = big_endian_64(second_follows_on, 0);
            mend(1, {frames_[1].page, frames_[1].pages_after_commit});
            return true;
        }
        frame.pages_told.clear();
    }
    // Its header words damaged: the words that make its page add up to its stored sum tell its page,
    // where they name a commit that may be its own (may_be_own_words) or none. Its page may have been
    // damaged instead, a byte of which adds to the high bytes of the sum's words alone, and so to the
    // words' low bytes: the page its header names counts too.
    if (auto const words = frame_words_checking_out(sum_before, bytes, big_endian_words);
        sum_whole && may_be_own_words(index, words)) {
        frame.pages_told.push_back(words.page);
        return true;
    }
    // Its header words damaged with its stored sum (its header zeroed), where the frame after it does
    // not check out for that alone: the words that make its page add up to the sum that frame follows
    // on, where they may be its own (may_be_own_words). Both then check out. Never where the frame
    // after it is of an older round than this one: SQLite begins a round over the older one, and no
    // older frame follows on a newer one; nor where that frame's salt was damaged: the sum beside it
    // may be too, and then tells words that only happen to name a page. Nor where damage to the frame
    // after it may have met such words as well, and the part of its own stored sum kept whole does not
    // tell that sum: they then only tell the page it may hold (met_by_damage_to_high_bytes).
    if (has_next && !frames_[index + 1].checks_out && !leads_into_older_round(index) && keeps_salt(index + 1)) {
        PageBytes with_sum(bytes.begin(), bytes.end());
        auto const next_follows_on = sum_before_frame(frame_bytes(index + 1), big_endian_words);
        std::copy(next_follows_on.begin(), next_follows_on.end(), with_sum.begin() + 16);
        if (auto const words = frame_words_checking_out(sum_before, with_sum, big_endian_words); may_be_own_words(index, words)) {
            if (!keeps_a_word_of(frame.sum, big_endian_64(next_follows_on, 0))
                && met_by_damage_to_high_bytes(index, words, big_endian_words)) {
                frame.pages_told.push_back(words.page);
                frame.told_by_next = true;
                return true;
            }
            frame.sum = big_endian_64(next_follows_on, 0);
            mend(index, words);
            mend(index + 1, {frames_[index + 1].page, frames_[index + 1].pages_after_commit});
            return true;
        }
    }
    return false;
}

// Whether words that make a frame's page add up to the sum the frame after it follows on, which
// that frame's own bytes alone give, may be met as well by damage to that frame: damage to the high
// bytes of its words, in the sums' word order, shifts that sum, and so the words, in their high bytes
// alone, as sums carry upwards only. Where words so shifted may be the frame's own too (in the
// little-endian order they are the low bytes of its page number and commit), the words prove neither
// frame whole: the frame holds their page only where what does not hang on the frame after it bears
// that out (told_borne_out) or its bytes continue that page's older copy, else any page, and the one
// after it is read as may be whole.
bool LogFrames::met_by_damage_to_high_bytes(std::uint64_t index, FrameWords const& words, bool big_endian_words) const
{
    auto const shift = big_endian_words ? 24U : 0U;
    auto const shifted = [shift](std::uint32_t word, std::uint32_t high) {
        return (word & ~(std::uint32_t{0xff} << shift)) | high << shift;
    };
    for (std::uint32_t high = 0; high <= 0xff; ++high) {
        auto const page = shifted(words.page, high);
        auto const pages = shifted(words.pages_after_commit, high);
        if ((page != words.page && may_be_own_words(index, {page, words.pages_after_commit}))
            || (pages != words.pages_after_commit && may_be_own_words(index, {words.page, pages})))
            return true;
    }
    return false;
}

// Frames whose stored sums alone were damaged, one after another from `index`: the sums their bytes
// add up to, each following on the one before from the sum before `index`, make the frame after them
// check out, and they all do. A run of more than one frame is followed only from after a frame that
// checks out, so that each frame is read once.
bool LogFrames::mend_stored_sums(std::uint64_t index, std::span<unsigned char const> sum_before, bool big_endian_words)
{
    std::vector<std::uint64_t> sums;
    auto sum = sum_of_frame(sum_before, frame_bytes(index), big_endian_words);
    bool const runs_on = index == 0 || frames_[index - 1].checks_out;
    for (auto next = index + 1; sum && next < frames_.size() && !frames_[next].checks_out; ++next) {
        sums.push_back(big_endian_64(*sum, 0));
        auto const next_bytes = frame_bytes(next);
        if (frame_checks_out(*sum, next_bytes, big_endian_words)) {
            for (std::uint64_t mended = index; mended <= next; ++mended) {
                auto& frame = frames_[mended];
                if (mended < next)
                    frame.sum = sums[mended - index];
                mend(mended, {frame.page, frame.pages_after_commit});
            }
            return true;
        }
        if (!runs_on)
            return false;
        sum = sum_of_frame(*sum, next_bytes, big_endian_words);
    }
    return false;
}

// Whether the frame and the one after it carry salts of rounds that frames which check out carry,
// the one after it an older round's.
bool LogFrames::leads_into_older_round(std::uint64_t index) const
{
    auto const salt = frames_[index].salt;
    auto const next_salt = frames_[index + 1].salt;
    return salt_count(next_salt) < salt_count(salt) && salts_checking_out_.contains(salt)
        && salts_checking_out_.contains(next_salt);
}

// Whether the sum a frame stores is whole: the frame after it checks out against it, or would with
// words of its own where its header was damaged too, the frame after that proving its stored sum.
// Damage to this frame's sum leaves words that name no page of the database.
bool LogFrames::stores_whole_sum(std::uint64_t index, bool big_endian_words)
{
    if (index + 1 >= frames_.size())
        return false;
    if (frames_[index + 1].checks_out)
        return true;
    if (index + 2 >= frames_.size() || !frames_[index + 2].checks_out || !keeps_salt(index))
        return false;
    return may_be_own_words(index + 1, frame_words_checking_out(big_endian_bytes(frames_[index].sum), frame_bytes(index + 1), big_endian_words));
}

// Whether a frame keeps the salt of the first frame after it that checks out: where it does not, its
// header was damaged, and the sum it stores, which tells the words of the frame after it, may be too.
bool LogFrames::keeps_salt(std::uint64_t index) const
{
    auto const later = std::find_if(frames_.begin() + static_cast<std::ptrdiff_t>(index) + 1, frames_.end(),
                                    [](Frame const& frame) { return frame.checks_out; });
    return later == frames_.end() || later->salt == frames_[index].salt;
}

// Whether the words a frame's sums tell may be its own: they name a page of the database, and where
// they name a commit, one that holds every page its transaction wrote before it and no fewer pages
// than the commit before it, as the application's database is never vacuumed and so never shrinks.
// The frames before it that check out and commit nothing are of its transaction.
bool LogFrames::may_be_own_words(std::uint64_t index, FrameWords const& words) const
{
    if (!names_a_page(index, words))
        return false;
    auto const pages = words.pages_after_commit;
    if (pages == 0)
        return true;
    if (words.page > pages)
        return false;
    for (auto before = index; before > 0; --before) {
        auto const& frame = frames_[before - 1];
        if (!frame.checks_out || frame.salt != frames_[index].salt)
            break;
        if (frame.pages_after_commit != 0)
            return frame.pages_after_commit <= pages;
        if (frame.page > pages)
            return false;
    }
    return true;
}

// The first frame under a damaged log header whose stored sum the second frame proves whole: the
// sum it follows on is one a header of the round's salt stores (follows_on_a_header). Its page
// number damaged too, the header's checkpoint count, which nothing else tells, leaves two page
// numbers that make it so where it commits nothing, as the first frame of a transaction that
// spilled does: it may hold either that falls within the database.
bool LogFrames::tell_first_frame(std::span<unsigned char const> bytes, bool big_endian_words)
{
    if (follows_on_a_header(bytes, big_endian_words))
        return true;
    auto& first = frames_.front();
    for (auto const page : first_frame_pages(bytes, static_cast<std::uint32_t>(page_size_), salt_of_round(bytes), big_endian_words))
        if (names_a_page(0, {page, 0}))
            first.pages_told.push_back(page);
    return !first.pages_told.empty();
}

// Whether the first frame's stored sum is one a header of the round's salt stores, of whatever
// checkpoint count: its words and page, with that sum, then prove themselves as under a sound
// header, whatever the frame after it holds, as damage to any of them leaves a sum that adds up
// from no such header but once in four thousand million. It is mended so.
bool LogFrames::follows_on_a_header(std::span<unsigned char const> bytes, bool big_endian_words)
{
    auto& first = frames_.front();
    if (!log_header_may_store(sum_before_frame(bytes, big_endian_words), static_cast<std::uint32_t>(page_size_),
                              salt_of_round(bytes), big_endian_words))
        return false;
    mend(0, {first.page, first.pages_after_commit});
    return true;
}

// The round's salt, for its first frame: that of the first frame that checks out, as the first
// frame's may be damaged; the first frame's where none does.
PageBytes LogFrames::salt_of_round(std::span<unsigned char const> first_frame) const
{
    auto const told = std::ranges::find_if(frames_, &Frame::checks_out);
    return told != frames_.end() ? big_endian_bytes(told->salt) : PageBytes(first_frame.begin() + 8, first_frame.begin() + 16);
}

// Frames of the same bytes as another: one of them at least is a copy, whose place's own page is
// not told. Where the other checks out, this one is the copy; so it is where the frame after the
// other's place checks out against the sum the other stores, which a copy from another place does
// not store. A place whose frame before it checks out holds no whole frame of its own where its
// bytes do not check out against it: where a single place of the same bytes follows a frame that
// does not check out, that place may hold the original whole, which is read as such (may_be_whole)
// and the others are copies. Else either may be, and each of them both names its page and stays
// undecided.
void LogFrames::note_copies()
{
    std::map<std::uint64_t, std::vector<std::uint64_t>> places_of_bytes;
    for (std::uint64_t index = 0; index < frames_.size(); ++index)
        places_of_bytes[frames_[index].bytes].push_back(index);
    auto const sum_own = [&](std::uint64_t place) {
        return place + 1 < frames_.size() && frames_[place + 1].checks_out;
    };
    auto const may_be_own = [&](std::uint64_t place) { return place == 0 || !frames_[place - 1].checks_out; };
    for (auto const& [bytes, places] : places_of_bytes) {
        if (places.size() < 2)
            continue;
        bool const original_checks_out = std::ranges::any_of(places, [&](std::uint64_t place) { return frames_[place].checks_out; });
        bool const original_told = !original_checks_out && std::ranges::count_if(places, sum_own) == 1;
        bool const original_placed = !original_checks_out && !original_told && std::ranges::count_if(places, may_be_own) == 1;
        auto const is_original = [&](std::uint64_t place) {
            return (original_told && sum_own(place)) || (original_placed && may_be_own(place));
        };
        for (auto const place : places)
            if (auto& frame = frames_[place]; !frame.checks_out && !is_original(place) && !stores_own_sum(place, places)) {
                frame.copied = true;
                frame.maybe_copied = !original_checks_out && !original_told && !original_placed;
            }
    }
    note_copied_headers();
    note_copies_of_pages();
}

// A frame whose stored sum the frame after it follows on, where no other frame of the same bytes
// stores that sum, is not a copy of one: a copy carries the sum of the frame it copies. It wrote its
// page again with the same bytes, and only damage to the frame before it keeps it from checking out.
bool LogFrames::stores_own_sum(std::uint64_t place, std::span<std::uint64_t const> places_of_same_bytes)
{
    auto const sum = frames_[place].sum;
    if (!big_endian_words_ || place + 1 >= frames_.size() || !frames_[place + 1].checks_out
        || std::ranges::any_of(places_of_same_bytes, [&](std::uint64_t other) { return other != place && frames_[other].sum == sum; }))
        return false;
    return frame_checks_out(big_endian_bytes(sum), frame_bytes(place + 1), *big_endian_words_);
}

// The sum a frame stores follows on every frame of its round before it, so that no two places of a
// round store one sum. A frame that does not check out but stores the salt and sum of one that
// does carries that frame's header, copied over its own with its page or without it, and its page
// word tells nothing of its place's page.
void LogFrames::note_copied_headers()
{
    std::set<std::pair<std::uint64_t, std::uint64_t>> stored_where_checking_out;
    for (auto const& frame : frames_)
        if (frame.checks_out)
            stored_where_checking_out.emplace(frame.salt, frame.sum);
    for (auto& frame : frames_)
        if (!frame.checks_out && stored_where_checking_out.contains({frame.salt, frame.sum}))
            frame.copied = true;
}

// A frame that does not check out, of the same page and salt as one of its round that does but of
// header words that cannot be its own: a copy whose header was damaged too, or a write of the page
// it names again with the same bytes whose header was damaged. Either may be: it names its page and
// stays undecided. Words that may be its own tell its page as they do of any frame that does not
// check out, and so do the pages its own sums tell: pages of the same bytes are written at several
// places, as a document's repeated parts or a page written again unchanged give. A round begun over
// an older one may write a page as the older round's frames left it: those tell nothing of a place
// of the newer round.
void LogFrames::note_copies_of_pages()
{
    std::set<std::pair<std::uint64_t, std::uint64_t>> checking_out;
    for (auto const& frame : frames_)
        if (frame.checks_out && frame.page_bytes)
            checking_out.emplace(frame.salt, *frame.page_bytes);
    for (std::uint64_t index = 0; index < frames_.size(); ++index)
        if (auto& frame = frames_[index]; !frame.checks_out && !frame.copied && frame.pages_told.empty()
            && frame.page_bytes && checking_out.contains({frame.salt, *frame.page_bytes})
            && !may_be_own_words(index, {frame.page, frame.pages_after_commit}))
            frame.copied = frame.maybe_copied = true;
}

// The current round's salt: a sound header's. Of a damaged header, the salt its own bytes or the
// first frame give where a frame that checks out carries it, and no later round's salt is carried
// by frames that check out: the header and the first frame are the current round's, unless damage
// moved a frame of an older round, from past the current one's end, to the first place.
// Else that of the first frame that checks out, the log's first frames being noise, unless two of
// the header and the frames before it agree on the salt of the round after it (SQLite counts the
// salt's first word up by one each time it begins the log again): the current round then ended
// before that frame, which is of an older round left after it, and the current round cannot be
// told. Bytes all zero check out against a zero sum, but name no page; a salt of zero is one of
// zeroed bytes, which a frame whose header was zeroed and its own bytes mended carries too.
std::optional<std::uint64_t> LogFrames::round_salt(std::span<unsigned char const> header) const
{
    if (is_sound_log_header(header))
        return big_endian_64(header, 16);
    auto const checks_out = [](Frame const& frame) { return frame.checks_out && frame.page != 0; };
    std::vector<std::uint64_t> before{big_endian_64(header, 16)};
    if (!frames_.empty())
        before.push_back(frames_.front().salt);
    for (auto const witness : before)
        if (witness != 0 && !later_round_checks_out(witness)
            && std::ranges::any_of(frames_, [&](Frame const& frame) { return checks_out(frame) && frame.salt == witness; }))
            return witness;
    auto const first = std::ranges::find_if(frames_, checks_out);
    if (first == frames_.end())
        return std::nullopt;
    before.pop_back();
    for (auto frame = frames_.begin(); frame != first; ++frame)
        before.push_back(frame->salt);
    std::ranges::sort(before);
    auto const newer_agreed = std::ranges::adjacent_find(before, [&](std::uint64_t one, std::uint64_t next) {
        return one == next && salt_count(one) == salt_count(first->salt) + 1;
    });
    if (newer_agreed != before.end())
        return std::nullopt;
    return first->salt;
}

// Whether frames that check out carry the salt of a round begun after the one of `salt`
// (salts_of_rounds): SQLite counts the salt's first word up by one each time it begins the log again.
bool LogFrames::later_round_checks_out(std::uint64_t salt) const
{
    return std::ranges::any_of(salts_of_rounds(), [salt](std::uint64_t later) { return salt_count(later) > salt_count(salt); });
}

// Whether the frame after `index`, with the words and sum its sums tell, checks out against the sum
// the frame at `index` stores. No sum covers a frame's salt: where it does, the frame at `index` is
// the one of its place in the round of the frame after it, whatever its salt, as its place's sum run
// on over its page and words gives the one that frame follows on, which no frame of another round or
// place does. Where its words or sum were told by its sums, the frames before and after it proved
// them: words that random bytes give name no page of the database.
bool LogFrames::next_follows_on(std::uint64_t index)
{
    if (index + 1 >= frames_.size() || !big_endian_words_)
        return false;
    auto const& next = frames_[index + 1];
    auto bytes = frame_bytes(index + 1);
    auto const words = big_endian_bytes((std::uint64_t{next.page} << 32) | next.pages_after_commit);
    std::copy(words.begin(), words.end(), bytes.begin());
    auto const sum = big_endian_bytes(next.sum);
    std::copy(sum.begin(), sum.end(), bytes.begin() + 16);
    return frame_checks_out(big_endian_bytes(frames_[index].sum), bytes, *big_endian_words_);
}

// The frames of the round up to its last commit that is proven, and the pages the others may
// hold; and whether a frame of the round after that commit cannot be proven, where a commit after
// it may be lost. The first frame is the round's where it checks out against the header's sum. A frame that
// checks out names a page of the database, which a file cut short may no longer reach; its commit
// counts those pages too. A frame of another salt belongs to the round where it checks out against a frame of the
// round before it: its salt was damaged, as the frames of an older round after the current one
// check out against none of it. Never where the salt is an older round's: that frame checks out
// only against one of its own round moved into the current one, and what it holds may be older than
// the file's pages. Whatever its salt, a frame belongs to the round where the frame after it, of the
// round, checks out against the sum it stores (next_follows_on); one of an older round's salt only
// where it checks out against a frame of the round too: a frame past the round's end that the round's
// salt proves, a header of the round moved over an older frame of the same page and words, checks
// out against the older round's frame before it, and proves nothing of that one.
std::optional<std::uint64_t> LogFrames::prove_frames(std::optional<std::uint64_t> salt)
{
    std::optional<std::uint64_t> last_commit;
    auto const older_salts = older_round_salts(salt);
    for (std::size_t index = 0; index < frames_.size(); ++index) {
        auto& frame = frames_[index];
        bool const in_round = index == 0 || frame.salt == salt
                           || (frames_[index - 1].proven && !older_salts.contains(frame.salt));
        frame.proven = frame.checks_out && in_round && frame.page >= 1;
    }
    for (auto index = frames_.size(); index-- > 0;) {
        auto& frame = frames_[index];
        if (frame.proven || !frame.checks_out || frame.page < 1 || index + 1 >= frames_.size() || !frames_[index + 1].proven
            || !next_follows_on(index))
            continue;
        frame.proven = !older_salts.contains(frame.salt) || (index > 0 && frames_[index - 1].proven && next_follows_on(index - 1));
    }
    for (std::size_t index = 0; index < frames_.size(); ++index)
        if (frames_[index].proven && frames_[index].pages_after_commit != 0)
            last_commit = index;
    auto const after_last_commit = frames_.begin() + static_cast<std::ptrdiff_t>(last_commit ? *last_commit + 1 : 0);
    tail_damaged_ = std::any_of(after_last_commit, frames_.end(), [salt](Frame const& frame) {
        return !frame.proven && (!salt || frame.salt == *salt);
    });
    if (!last_commit)
        return std::nullopt;
    take_pages_of_commit(frames_[*last_commit].pages_after_commit);
    for (std::uint64_t index = 0; index <= *last_commit; ++index) {
        auto& frame = frames_[index];
        if (!frame.proven && (older_salts.contains(frame.salt) || foreign(index, salt)))
            frame.copied = true;
        if (frame.proven) {
            // A page past the bound is one the file, cut short, no longer reaches: missing.
            if (frame.page <= most_pages_) {
                newest_[frame.page] = index;
                copies_[frame.page].push_back(index);
            }
            continue;
        }
        if (frame.maybe_copied) {
            undecided_.push_back(index);
            if (frame.page >= 1 && frame.page <= most_pages_)
                note_lost(index, frame.page);
        } else if (!frame.pages_told.empty()) {
            tell_candidates(index);
        } else if (auto const page = page_named(frame, salt); page && names_own_page(index, *page)) {
            if (may_be_whole(index, salt))
                read_unproven(index, *page);
            else
                may_hold(index, *page);
        } else {
            undecided_.push_back(index);
        }
    }
    tell_commits(*last_commit);
    committed_pages_ = frames_[*last_commit].pages_after_commit;
    return last_commit;
}

// The pages a lost frame's own bytes tell, and the one its header names, unless the header's words
// cannot be its own: then they were damaged, not its page. None past the pages the first proven commit
// at or after it counts: its transaction committed there or before, and the application's database,
// never vacuumed, never shrinks, so no transaction writes a page past what it and every commit after
// it count. Where none is left, nothing tells its page.
void LogFrames::tell_candidates(std::uint64_t index)
{
    auto const& frame = frames_[index];
    std::vector<std::uint64_t> candidates(frame.pages_told.begin(), frame.pages_told.end());
    if (may_be_own_words(index, {frame.page, frame.pages_after_commit})
        && std::ranges::find(candidates, frame.page) == candidates.end())
        candidates.push_back(frame.page);
    auto const committed = std::ranges::find_if(frames_.begin() + static_cast<std::ptrdiff_t>(index), frames_.end(),
                                                [](Frame const& later) { return later.proven && later.pages_after_commit != 0; });
    std::erase_if(candidates, [&](std::uint64_t page) { return page > committed->pages_after_commit; });
    if (candidates.empty())
        undecided_.push_back(index);
    else
        candidates_[index] = std::move(candidates);
}

// Whether neither the header nor the page of a frame that does not check out are its place's own:
// its salt is not the round's, and no words that may be its own make its page add up from the sum the
// frame before it stores (proven, as that frame checks out) to the sum the frames after it prove its
// place ends on. It was moved there from another place or round, or damaged throughout, and what its
// page shares with others tells nothing of the page its place held.
bool LogFrames::foreign(std::uint64_t index, std::optional<std::uint64_t> salt)
{
    auto const& frame = frames_[index];
    if (!salt || frame.salt == *salt || index == 0 || !frames_[index - 1].checks_out || !big_endian_words_)
        return false;
    auto const sum_after = proven_sum_after(index);
    if (!sum_after)
        return false;
    PageBytes with_sum = frame_bytes(index);
    std::copy(sum_after->begin(), sum_after->end(), with_sum.begin() + 16);
    return !may_be_own_words(index, frame_words_checking_out(big_endian_bytes(frames_[index - 1].sum), with_sum, *big_endian_words_));
}

// The sum a frame's place ends on, as the frames after it prove it: the one it stores where the frame
// after it checks out against it, else the one the frame after it follows on where the frame after
// that checks out against the sum that one stores.
std::optional<PageBytes> LogFrames::proven_sum_after(std::uint64_t index)
{
    if (index + 1 < frames_.size() && frames_[index + 1].checks_out)
        return big_endian_bytes(frames_[index].sum);
    if (index + 2 >= frames_.size() || !frames_[index + 2].checks_out)
        return std::nullopt;
    auto const follows_on = sum_before_frame(frame_bytes(index + 1), *big_endian_words_);
    return PageBytes(follows_on.begin(), follows_on.end());
}

// The salts that frames which check out carry, two at least, each a round's: one frame whose salt
// alone was damaged carries none.
std::set<std::uint64_t> LogFrames::salts_of_rounds() const
{
    std::map<std::uint64_t, std::size_t> carrying;
    for (auto const& frame : frames_)
        if (frame.checks_out)
            ++carrying[frame.salt];
    std::set<std::uint64_t> salts;
    for (auto const& [salt, frames] : carrying)
        if (frames > 1)
            salts.insert(salt);
    return salts;
}

// The salts of rounds older than the current one (salts_of_rounds): a frame amid the round with one
// was moved there from past the round's end, and tells nothing of its place's page.
std::set<std::uint64_t> LogFrames::older_round_salts(std::optional<std::uint64_t> salt) const
{
    auto salts = salts_of_rounds();
    std::erase_if(salts, [salt](std::uint64_t older) { return !salt || salt_count(older) >= salt_count(*salt); });
    return salts;
}

// The page a frame that cannot be proven names: where it is no copy itself, that of its header,
// where the header has the round's salt and names a page of the database; else the first page,
// where it begins as that one does.
std::optional<std::uint64_t> LogFrames::page_named(Frame const& frame, std::optional<std::uint64_t> salt) const
{
    if (frame.copied)
        return std::nullopt;
    if (salt && frame.salt == *salt && frame.page >= 1 && frame.page <= most_pages_)
        return frame.page;
    if (frame.first_page)
        return 1;
    return std::nullopt;
}

// Whether the page a frame's header names may be its own: where the header's other words cannot be
// its own (a commit past what the database may hold), the damage that reached them may have reached
// its page number too, so it names no page and the frame may hold any.
bool LogFrames::names_own_page(std::uint64_t index, std::uint64_t page) const
{
    auto const& frame = frames_[index];
    return page != frame.page || may_be_own_words(index, {frame.page, frame.pages_after_commit});
}

// Whether a frame that does not check out may still be whole: its header is of the round and names
// a page of the database, it is no copy of another place's frame, and the frame before it does not
// check out either. The sum the frame before stored is then the one that may have been damaged (its
// header zeroed, noise, a copy of another frame over it) as well as this frame: nothing tells which,
// and leaving its page behind as lost would lose what may be intact for a doubt alone.
bool LogFrames::may_be_whole(std::uint64_t index, std::optional<std::uint64_t> salt) const
{
    auto const& frame = frames_[index];
    return index > 0 && !frames_[index - 1].checks_out && !frame.copied && salt
        && frame.salt == *salt && frame.page >= 1 && frame.page <= most_pages_;
}

// The frame is read as its page's newest copy, which cannot be proven: what it holds may not be as
// last saved.
void LogFrames::read_unproven(std::uint64_t frame, std::uint64_t page)
{
    if (page == 0 || page > most_pages_)
        return;
    std::erase(undecided_, frame);
    undecided_pages_.erase(frame);
    auto& copies = copies_[page];
    copies.insert(std::ranges::upper_bound(copies, frame), frame);
    newest_[page] = copies.back();
    unproven_.insert(frame);
}

bool LogFrames::unproven(std::uint64_t page) const
{
    auto const newest = newest_.find(page);
    return newest != newest_.end() && unproven_.contains(newest->second);
}

void LogFrames::undecide(std::uint64_t frame, std::vector<std::uint64_t> pages)
{
    if (std::ranges::find(undecided_, frame) == undecided_.end())
        undecided_.push_back(frame);
    if (pages.empty())
        undecided_pages_.erase(frame);
    else
        undecided_pages_.insert_or_assign(frame, std::move(pages));
}

void LogFrames::may_hold(std::uint64_t frame, std::uint64_t page)
{
    if (page == 0 || page > most_pages_)
        return;
    std::erase(undecided_, frame);
    undecided_pages_.erase(frame);
    note_lost(frame, page);
}

void LogFrames::note_lost(std::uint64_t frame, std::uint64_t page)
{
    auto& frames = lost_frames_[page];
    frames.insert(std::ranges::upper_bound(frames, frame), frame);
}

// A transaction's frames before its undecided one may already have moved rows from page to page,
// which its later frames complete: only the state before the transaction holds every row.
std::vector<std::uint64_t> LogFrames::states_before_undecided() const
{
    return states_before(undecided_);
}

// A lost frame may hold a newer copy of its page than the one read: the state before its
// transaction holds none of that transaction's pages, whole where the frames before it are. So may
// the state a frame before it in its transaction ends, where damage hid that that frame committed.
std::vector<StateBefore> LogFrames::states_before_unread() const
{
    auto frames = undecided_;
    for (auto const& [page, lost] : lost_frames_)
        frames.insert(frames.end(), lost.begin(), lost.end());
    std::vector<StateBefore> states;
    for (auto const state : states_before(frames))
        states.push_back({.end = state});
    for (auto const frame : frames)
        if (auto const split = state_split_before(frame))
            states.push_back(*split);
    std::ranges::sort(states, std::ranges::greater{}, [](StateBefore const& state) { return std::pair{state.end, !state.from}; });
    auto const repeated = std::ranges::unique(states);
    states.erase(repeated.begin(), repeated.end());
    return states;
}

// The state the last frame before `frame` in its transaction that may commit ends, where it is no
// commit that is told: one damage may have hidden.
std::optional<StateBefore> LogFrames::state_split_before(std::uint64_t frame) const
{
    auto const first = first_frame_as_told(frame);
    if (first == 0 || commits(first - 1))
        return std::nullopt;
    return StateBefore{.end = first, .from = first_frame_as_told(first - 1)};
}

LogFrames::CopyInState LogFrames::copy_in_state(std::uint64_t page, StateBefore const& state) const
{
    auto const copy = copy_in_state(page, state.end);
    if (!state.from || !copy.readable)
        return copy;
    if (!copy.frame || *copy.frame < *state.from)
        return {};
    auto const commit = transaction_of(state.end).second - 1;
    return commits(commit) && may_write(commit, page) ? CopyInState{} : copy;
}

// Whether the frame may hold a copy of the page: only the page its header names where it is read,
// or lost, as that page's copy; the pages it may hold where it is undecided; else any.
bool LogFrames::may_write(std::uint64_t frame, std::uint64_t page) const
{
    if (std::ranges::find(undecided_, frame) != undecided_.end())
        return undecided_may_hold(frame, page);
    auto const named = frames_[frame].page;
    auto const holds_named = [&](std::map<std::uint64_t, std::vector<std::uint64_t>> const& frames_of_pages) {
        auto const frames = frames_of_pages.find(named);
        return frames != frames_of_pages.end() && std::ranges::binary_search(frames->second, frame);
    };
    return !(holds_named(copies_) || holds_named(lost_frames_)) || named == page;
}

std::vector<std::uint64_t> LogFrames::states_before(std::span<std::uint64_t const> frames) const
{
    std::vector<std::uint64_t> states;
    for (auto const frame : frames)
        states.push_back(transaction_of(frame).first);
    std::ranges::sort(states, std::ranges::greater{});
    auto const repeated = std::ranges::unique(states);
    states.erase(repeated.begin(), repeated.end());
    return states;
}

LogFrames::CopyInState LogFrames::copy_in_state(std::uint64_t page, std::uint64_t state) const
{
    CopyInState const copy{.readable = true, .frame = newest_before(page, state)};
    if (copy.frame && unproven_.contains(*copy.frame))
        return {};
    auto const from = copy.frame ? *copy.frame : 0;
    if (auto const lost = lost_frames_.find(page); lost != lost_frames_.end())
        if (std::ranges::any_of(lost->second, [&](std::uint64_t frame) { return frame >= from && frame < state; }))
            return {};
    bool const may_be_newer = std::ranges::any_of(undecided_, [&](std::uint64_t undecided) {
        if (undecided >= state || (copy.frame && undecided < *copy.frame) || !undecided_may_hold(undecided, page))
            return false;
        return !copy.frame || !surely_in_transaction_of(*copy.frame, undecided);
    });
    return may_be_newer ? CopyInState{} : copy;
}

// SQLite replays a log whose header is sound from its first frame on while each frame has the
// header's salt, names a page and checks out, up to the last commit among them.
std::optional<std::uint64_t> LogFrames::last_commit_sqlite_replays(std::span<unsigned char const> header) const
{
    if (!is_sound_log_header(header))
        return std::nullopt;
    auto const salt = big_endian_64(header, 16);
    std::optional<std::uint64_t> last_commit;
    for (std::size_t index = 0; index < frames_.size(); ++index) {
        auto const& frame = frames_[index];
        if (!frame.checks_out || frame.mended || frame.salt != salt || frame.page == 0)
            break;
        if (frame.pages_after_commit != 0)
            last_commit = index;
    }
    return last_commit;
}

} // namespace osr::foundation::data::detail
