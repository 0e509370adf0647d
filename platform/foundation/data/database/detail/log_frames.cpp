#include "foundation/data/database/detail/log_frames.h"

#include "foundation/data/database/detail/btree_page.h"
#include "foundation/data/database/detail/write_ahead_log_check.h"

#include <algorithm>
#include <ranges>
#include <set>

namespace osr::foundation::data::detail {

namespace {

std::uint64_t big_endian_64(std::span<unsigned char const> bytes, std::size_t at)
{
    return (std::uint64_t{big_endian_at(bytes, at, 4)} << 32) | big_endian_at(bytes, at + 4, 4);
}

// The first word of a round's salt.
std::uint32_t salt_count(std::uint64_t salt)
{
    return static_cast<std::uint32_t>(salt >> 32);
}

// The first page begins with the file's header, which no other page has.
bool looks_like_first_page(std::span<unsigned char const> page, std::size_t page_size)
{
    if (page.size() < file_header_size)
        return false;
    return stored_page_size(big_endian_at(page, 16, 2)) == page_size && page[21] == 64 && page[22] == 32
        && page[23] == 32 && looks_like_btree_page(page, file_header_size);
}

} // namespace

LogFrames::LogFrames(std::filesystem::path const& file, std::size_t page_size, std::uint64_t pages_in_file)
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
    mend_frames(header);
    auto const last_commit = prove_frames(round_salt(header));
    replayed_whole_by_sqlite_ = last_commit_sqlite_replays(header) == last_commit;
}

PageBytes LogFrames::page_of(std::uint64_t frame)
{
    return log_->read(log_header_size + frame * (frame_header_size + page_size_) + frame_header_size, page_size_);
}

bool LogFrames::newest_lost(std::uint64_t page) const
{
    if (page >= lost_up_to_.size() || lost_up_to_[page] == 0)
        return false;
    auto const newest = newest_.find(page);
    return newest == newest_.end() || newest->second + 1 < lost_up_to_[page];
}

// A page's copy of the transaction of an undecided frame, or of one after it, is of its state: a
// transaction writes each page once but for its commit, whose page comes last.
bool LogFrames::in_doubt(std::uint64_t version) const
{
    return std::ranges::any_of(undecided_, [&](std::uint64_t frame) { return version <= transaction_of_.at(frame); });
}

std::optional<std::uint64_t> LogFrames::newest_in_doubt(std::uint64_t page) const
{
    std::uint64_t before = 0;
    for (auto const frame : undecided_)
        before = std::max(before, transaction_of_.at(frame));
    auto const copies = copies_.find(page);
    if (copies == copies_.end())
        return std::nullopt;
    auto const after = std::ranges::lower_bound(copies->second, before);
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
                    .sum = big_endian_64(bytes, 16)};
        for (bool const order : {true, false})
            if (!frame.checks_out && (!order_told || big_endian_words == order)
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

// Frames that do not check out in their place, told by their own bytes: a frame whose stored sum
// alone was damaged checks out where the frame after it checks out against the sum its bytes add up
// to, and so does that frame; a frame whose page and stored sum are whole checks out with the header
// words they give back, where those name a page of the database (a frame whose page number or
// commit count alone was damaged); the first frame under
// a damaged log header checks out where the sum it follows on is one a header of its salt stores;
// and a frame copied over another checks out against the sum before the place it was copied from,
// whose page it then tells. Where no frame told the byte order of the sums, either may.
void LogFrames::mend_frames(std::span<unsigned char const> header)
{
    std::map<std::uint64_t, std::uint64_t> places_of_sums;
    std::set<std::uint64_t> sums_of_several_places;
    auto const place_sum = [&](std::uint64_t sum, std::uint64_t place) {
        if (sum != 0 && !places_of_sums.emplace(sum, place).second)
            sums_of_several_places.insert(sum);
    };
    place_sum(big_endian_64(header, 24), 0);
    for (std::uint64_t index = 0; index + 1 < frames_.size(); ++index)
        place_sum(frames_[index].sum, index + 1);
    for (auto const sum : sums_of_several_places)
        places_of_sums.erase(sum);
    for (std::uint64_t index = 0; index < frames_.size(); ++index) {
        if (frames_[index].checks_out)
            continue;
        for (bool const order : {true, false})
            if ((!big_endian_words_ || *big_endian_words_ == order) && mend_frame(index, header, order, places_of_sums)) {
                big_endian_words_ = order;
                break;
            }
    }
}

PageBytes LogFrames::frame_bytes(std::uint64_t frame)
{
    return log_->read(log_header_size + frame * (frame_header_size + page_size_), frame_header_size + page_size_);
}

bool LogFrames::mend_frame(std::uint64_t index, std::span<unsigned char const> header, bool big_endian_words,
                           std::map<std::uint64_t, std::uint64_t> const& places_of_sums)
{
    auto& frame = frames_[index];
    auto const bytes = frame_bytes(index);
    PageBytes sum_before(header.begin() + 24, header.end());
    if (index > 0)
        for (std::size_t at = 0; at < 8; ++at)
            sum_before[at] = static_cast<unsigned char>(frames_[index - 1].sum >> (56 - 8 * at));
    // Its stored sum alone damaged: the frame after it checks out against the sum its bytes add up to.
    if (auto const sum = sum_of_frame(sum_before, bytes, big_endian_words); sum && index + 1 < frames_.size()
        && !frames_[index + 1].checks_out && frame_checks_out(*sum, frame_bytes(index + 1), big_endian_words)) {
        frame.sum = big_endian_64(*sum, 0);
        frame.checks_out = frame.mended = true;
        frames_[index + 1].checks_out = frames_[index + 1].mended = true;
        return true;
    }
    auto const words = frame_words_checking_out(sum_before, bytes, big_endian_words);
    if (words.page >= 1 && words.page <= most_pages_ && words.pages_after_commit <= most_pages_) {
        frame.page = words.page;
        frame.pages_after_commit = words.pages_after_commit;
        frame.checks_out = frame.mended = true;
        return true;
    }
    auto const follows_on = sum_before_frame(bytes, big_endian_words);
    if (index == 0 && !is_sound_log_header(header)
        && log_header_may_store(follows_on, static_cast<std::uint32_t>(page_size_), std::span(bytes).subspan(8, 8),
                                big_endian_words)) {
        frame.checks_out = frame.mended = true;
        return true;
    }
    auto const place = places_of_sums.find(big_endian_64(follows_on, 0));
    if (place == places_of_sums.end() || place->second == index)
        return false;
    frame.copied = true;
    if (auto& original = frames_[place->second]; !original.checks_out && frame.page >= 1 && frame.page <= most_pages_)
        original.page_of_copy = frame.page;
    return true;
}

// The current round's salt: a sound header's. Of a damaged header, the salt its own bytes or the
// first frame give where a frame that checks out carries it: both are always the current round's.
// Else that of the first frame that checks out, the log's first frames being noise, unless two of
// the header and the frames before it agree on the salt of the round after it (SQLite counts the
// salt's first word up by one each time it begins the log again): the current round then ended
// before that frame, which is of an older round left after it, and the current round cannot be
// told. Bytes all zero check out against a zero sum, but name no page.
std::optional<std::uint64_t> LogFrames::round_salt(std::span<unsigned char const> header) const
{
    if (is_sound_log_header(header))
        return big_endian_64(header, 16);
    auto const checks_out = [](Frame const& frame) { return frame.checks_out && frame.page != 0; };
    std::vector<std::uint64_t> before{big_endian_64(header, 16)};
    if (!frames_.empty())
        before.push_back(frames_.front().salt);
    for (auto const witness : before)
        if (std::ranges::any_of(frames_, [&](Frame const& frame) { return checks_out(frame) && frame.salt == witness; }))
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

// The frames of the round up to its last commit that is proven, and the pages the others may
// hold; and whether a frame of the round after that commit cannot be proven, where a commit after
// it may be lost. The first frame is the round's where it checks out against the header's sum. A frame that
// checks out names a page of the database, which a file cut short may no longer reach; its commit
// counts those pages too. A frame of another salt belongs to the round where it checks out against a frame of the
// round before it: its salt was damaged, as the frames of an older round after the current one
// check out against none of it.
std::optional<std::uint64_t> LogFrames::prove_frames(std::optional<std::uint64_t> salt)
{
    std::optional<std::uint64_t> last_commit;
    for (std::size_t index = 0; index < frames_.size(); ++index) {
        auto& frame = frames_[index];
        bool const in_round = index == 0 || frame.salt == salt || frames_[index - 1].proven;
        frame.proven = frame.checks_out && in_round && frame.page >= 1;
        if (frame.proven && frame.pages_after_commit != 0)
            last_commit = index;
    }
    auto const after_last_commit = frames_.begin() + static_cast<std::ptrdiff_t>(last_commit ? *last_commit + 1 : 0);
    tail_damaged_ = std::any_of(after_last_commit, frames_.end(), [salt](Frame const& frame) {
        return !frame.proven && (!salt || frame.salt == *salt);
    });
    if (!last_commit)
        return std::nullopt;
    std::uint64_t transaction = 0;
    for (std::uint64_t index = 0; index <= *last_commit; ++index) {
        auto const& frame = frames_[index];
        if (frame.proven) {
            // A page past the bound is one the file, cut short, no longer reaches: missing.
            if (frame.page <= most_pages_) {
                newest_[frame.page] = index;
                copies_[frame.page].push_back(index);
            }
            if (frame.pages_after_commit != 0)
                transaction = index + 1;
            continue;
        }
        transaction_of_[index] = transaction;
        if (auto const page = page_named(frame, salt))
            may_hold(index, *page);
        else
            undecided_.push_back(index);
    }
    committed_pages_ = frames_[*last_commit].pages_after_commit;
    return last_commit;
}

// The page a frame that cannot be proven names: that of its copy found at another place; else, where
// it is no copy itself, that of its header, where the header has the round's salt and names a page of
// the database; else the first page, where it begins as that one does.
std::optional<std::uint64_t> LogFrames::page_named(Frame const& frame, std::optional<std::uint64_t> salt) const
{
    if (frame.page_of_copy)
        return *frame.page_of_copy;
    if (frame.copied)
        return std::nullopt;
    if (salt && frame.salt == *salt && frame.page >= 1 && frame.page <= most_pages_)
        return frame.page;
    if (frame.first_page)
        return 1;
    return std::nullopt;
}

void LogFrames::may_hold(std::uint64_t frame, std::uint64_t page)
{
    if (page == 0 || page > most_pages_)
        return;
    std::erase(undecided_, frame);
    if (lost_up_to_.empty())
        lost_up_to_.assign(most_pages_ + 1, 0);
    lost_up_to_[page] = std::max(lost_up_to_[page], frame + 1);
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
