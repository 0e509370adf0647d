#include "foundation/data/database/detail/log_frames.h"

#include "foundation/data/database/detail/btree_page.h"
#include "foundation/data/database/detail/write_ahead_log_check.h"

#include <algorithm>
#include <numeric>
#include <ranges>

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
                    .salt = big_endian_64(bytes, 8)};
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
    std::vector<LostPages> lost;
    for (std::uint64_t index = 0; index <= *last_commit; ++index) {
        if (frames_[index].proven) {
            // A page past the bound is one the file, cut short, no longer reaches: missing.
            if (frames_[index].page <= most_pages_)
                newest_[frames_[index].page] = index;
            continue;
        }
        auto last = index;
        while (!frames_[last + 1].proven)
            ++last;
        for (auto lost_frame = index; lost_frame <= last; ++lost_frame)
            lost_frames_.push_back(lost_frame);
        std::ranges::copy(lost_pages_of(index, last), std::back_inserter(lost));
        index = last;
    }
    committed_pages_ = frames_[*last_commit].pages_after_commit;
    note_lost(lost);
    return last_commit;
}

// The pages that frames `first` to `last`, none proven, between proven ones, may hold. A
// transaction writes its pages in the order of their numbers: after the page of the frame before
// them where that one commits nothing, before the page of the frame after them where none of them
// commits. Their headers tell their pages where those follow that order (the first page is told by
// its own bytes); otherwise every page the order leaves them may be one of theirs, and where the
// order leaves none, any page.
std::vector<LogFrames::LostPages> LogFrames::lost_pages_of(std::uint64_t first, std::uint64_t last) const
{
    auto const before = first > 0 && frames_[first - 1].pages_after_commit == 0 ? frames_[first - 1].page : 0;
    bool const none_commits = std::ranges::all_of(frames_.begin() + static_cast<std::ptrdiff_t>(first),
                                                  frames_.begin() + static_cast<std::ptrdiff_t>(last + 1),
                                                  [](Frame const& frame) { return frame.pages_after_commit == 0; });
    std::uint64_t const after = none_commits ? frames_[last + 1].page : most_pages_ + 1;
    std::vector<LostPages> lost;
    auto previous = std::uint64_t{before};
    for (auto index = first; index <= last; ++index) {
        std::uint64_t const page = frames_[index].first_page ? 1 : frames_[index].page;
        if (page <= previous || page >= after) {
            lost.clear();
            break;
        }
        lost.push_back({index, page, page});
        previous = page;
    }
    if (lost.empty())
        lost.push_back(before + 1 < after ? LostPages{last, before + 1, std::min(after - 1, most_pages_)}
                                          : LostPages{last, 1, most_pages_});
    return lost;
}

// Each page takes the last lost frame that may hold it: the frames are painted from the last one
// back, each page once.
void LogFrames::note_lost(std::vector<LostPages> const& lost)
{
    if (lost.empty())
        return;
    lost_up_to_.assign(most_pages_ + 1, 0);
    std::vector<std::uint64_t> next_unpainted(most_pages_ + 2);
    std::iota(next_unpainted.begin(), next_unpainted.end(), std::uint64_t{0});
    auto const unpainted_from = [&](std::uint64_t page) {
        while (next_unpainted[page] != page) {
            next_unpainted[page] = next_unpainted[next_unpainted[page]];
            page = next_unpainted[page];
        }
        return page;
    };
    auto sorted = lost;
    std::ranges::sort(sorted, std::greater{}, &LostPages::frame);
    for (auto const& pages : sorted)
        for (auto page = unpainted_from(std::min(pages.first, most_pages_ + 1)); page <= std::min(pages.last, most_pages_);
             page = unpainted_from(page + 1)) {
            lost_up_to_[page] = pages.frame + 1;
            next_unpainted[page] = page + 1;
        }
}

void LogFrames::may_hold(std::uint64_t frame, std::uint64_t page)
{
    if (page == 0 || page > most_pages_)
        return;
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
        if (!frame.checks_out || frame.salt != salt || frame.page == 0)
            break;
        if (frame.pages_after_commit != 0)
            last_commit = index;
    }
    return last_commit;
}

} // namespace osr::foundation::data::detail
