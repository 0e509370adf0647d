#pragma once

// The frames of a write-ahead log's current round that the newest committed state of its database
// is made of, read byte for byte without SQLite, for a file SQLite refuses or reads only in part.

#include "foundation/data/database/detail/database_file_pages.h"
#include "foundation/data/database/detail/write_ahead_log_check.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

namespace osr::foundation::data::detail {

// The committed frames of a log's current round, each counted only where its checksum proves it,
// and the pages whose newest copy lies in a frame that cannot be proven.
//
// A round is written from the log's start, a transaction's frames one after another, its last one
// naming the pages the database has after it (a commit). A frame checks out where its sum follows
// from the sum the frame before it stored, whatever happened to the frames around it, so the
// transactions committed after a damaged frame still count. A frame that does not check out but
// lies before a commit that does is of a committed transaction whose copy of a page is lost: the
// older copies of that page are no longer its newest. Such a frame after one that does not check out
// either may be whole, as the sum it follows on may be what was damaged: it is read as its page's
// newest copy, which cannot be proven (unproven).
//
// Which page such a frame held is told by evidence, never by the order of its transaction: SQLite
// writes the pages of a transaction larger than its cache as the cache lets them go, before the
// commit, and only the rest in the order of their numbers, and may write the commit's page twice.
// Its own bytes prove it whole where only its stored sum was damaged, or its header words with the
// sum (the frame after it proves them), or the log's header (its sum is one a header of the round's
// salt stores), or where it was moved and the frame after its place follows on it. They tell the
// pages it may hold where its page number may have been damaged (the words that make its page add
// up to its stored sum, and the one its header names, each where it may be the frame's own: a commit
// never counts fewer pages than its transaction wrote or than the commit before it, and no frame
// names a page or a count beyond the commit after it, as the application's database is never
// vacuumed), or where it was copied over another frame
// (it checks out against the sum before that frame's place, and tells that place's page, or has
// another frame's words and page, whatever sum it stores, or the page of a frame of its round that
// checks out under words that cannot be its own, and tells nothing of its own); a header
// of the round's salt that names a page of the database names it; the first page begins as no
// other does. Of a frame nothing of the log tells, the reader of the pages adds the pages whose
// older copies share its rows, entries or children (may_hold); where nothing tells at all, the
// frame stays undecided, and every page it may hold whose newest copy is older than it is in doubt:
// the reader holds what those pages give to what the pages of the newer state confirm.
class LogFrames {
public:
    // Reads the log `file` of a database of pages of `page_size` bytes whose file holds
    // `pages_in_file` pages, and whose header counts `pages_in_header` where it tells a count. No
    // log, or none of that page size, gives no frames.
    LogFrames(std::filesystem::path const& file, std::size_t page_size, std::uint64_t pages_in_file,
              std::optional<std::uint64_t> pages_in_header = std::nullopt);

    // Of each page the committed frames hold, the newest that checks out.
    [[nodiscard]] std::map<std::uint64_t, std::uint64_t> const& newest() const { return newest_; }
    // Whether a committed frame that cannot be proven may hold a newer copy of the page than
    // `newest` gives, or than the file where it gives none.
    [[nodiscard]] bool newest_lost(std::uint64_t page) const;
    // The place of the newest frame that cannot be proven and may hold the page, where that one may
    // hold a newer copy than `newest` gives (newest_lost).
    [[nodiscard]] std::optional<std::uint64_t> newest_lost_frame(std::uint64_t page) const;
    // Whether the page's newest copy read lies in a frame that may be whole but cannot be proven:
    // the frame before it does not check out either, so that its own sum cannot be checked.
    [[nodiscard]] bool unproven(std::uint64_t page) const;
    // Whether a copy `version` (0 the file's, else its frame's place from 1) is older than an
    // undecided frame: the state just before those frames holds it.
    [[nodiscard]] bool older_than_undecided(std::uint64_t version) const;
    // Whether the page whose newest copy read is `version` (as older_than_undecided) is older than an
    // undecided frame that may hold it, which may have written it anew.
    [[nodiscard]] bool in_doubt(std::uint64_t page, std::uint64_t version) const;
    // Whether a transaction that holds an undecided frame wrote `page` in a frame that is proven, or
    // holds another frame that is not: it may have written that page and, in the undecided frame,
    // another page of the same edit.
    [[nodiscard]] bool written_beside_undecided(std::uint64_t page) const;
    // Whether copies of one record's pages, each a page and its version (as in_doubt), lie on both
    // sides of an undecided frame: one after it, and one before it that it may hold, outside its
    // transaction. Read as they lie, they may join the version an edit in that frame replaced to
    // pages written after it.
    [[nodiscard]] bool across_undecided(std::span<std::pair<std::uint64_t, std::uint64_t> const> copies) const;
    // Whether the copy `version` of the page (as in_doubt) lies for sure in the transaction of every
    // undecided frame after it that may hold the page (no frame between them may commit): it is of
    // the same transaction, which writes a page of a document again only where it writes the
    // document twice, as the application never does.
    [[nodiscard]] bool settled(std::uint64_t page, std::uint64_t version) const;
    // The committed states before the transactions of the undecided frames, newest first: each the
    // place of the first frame of such a transaction, which the state is made of the frames before.
    // The last, before the first of those transactions, is one no undecided frame wrote in.
    [[nodiscard]] std::vector<std::uint64_t> states_before_undecided() const;
    // Those, the committed states before the transactions of the lost frames, and the states a frame
    // before one of those in its transaction ends where it may commit, newest first.
    [[nodiscard]] std::vector<StateBefore> states_before_unread() const;
    // The page's copy in the committed state made of the frames before `state` (one of
    // states_before_undecided): the frame that holds it, or nothing for the file's; `readable` false
    // where a frame of that state that cannot be proven may hold it, or an undecided frame of that
    // state after the copy may hold a newer one: one outside the copy's transaction, which writes a
    // page of a document once (settled).
    struct CopyInState {
        bool readable = false;
        std::optional<std::uint64_t> frame;
    };
    [[nodiscard]] CopyInState copy_in_state(std::uint64_t page, std::uint64_t state) const;
    [[nodiscard]] CopyInState copy_in_state(std::uint64_t page, StateBefore const& state) const;
    // How many undecided frames there are: none of them holds more than one page.
    [[nodiscard]] std::size_t undecided_count() const { return undecided_.size(); }
    // The newest copy of the page that is in doubt, as the state before the undecided frames left
    // it: the frame that holds it, or nothing for the file's.
    [[nodiscard]] std::optional<std::uint64_t> newest_in_doubt(std::uint64_t page) const;
    // How many pages the database has after the last commit that checks out; nothing without one.
    [[nodiscard]] std::optional<std::uint64_t> committed_pages() const { return committed_pages_; }
    // Whether SQLite, which replays a log only up to its first frame that fails and drops the whole
    // of one whose header fails, replays every commit that checks out: it then reads the same newest
    // committed state.
    [[nodiscard]] bool replayed_whole_by_sqlite() const { return replayed_whole_by_sqlite_; }
    // Whether a frame of the current round after its last proven commit cannot be proven, so that
    // commits after it may be lost with what they wrote.
    [[nodiscard]] bool may_have_lost_commits() const { return tail_damaged_; }
    // The page's newest copy read at a place before `frame`: the frame that holds it, or nothing for
    // the file's.
    [[nodiscard]] std::optional<std::uint64_t> newest_before(std::uint64_t page, std::uint64_t frame) const;
    // The page a frame holds.
    [[nodiscard]] PageBytes page_of(std::uint64_t frame);
    // The committed frames that cannot be proven and whose page nothing of the log tells.
    [[nodiscard]] std::vector<std::uint64_t> const& undecided_frames() const { return undecided_; }
    // Whether the frame is a copy of another place's frame, whose page tells nothing of its own.
    [[nodiscard]] bool copied(std::uint64_t frame) const { return frames_[frame].copied; }
    // Whether the pages told of the frame may only be what damage to the frame after it made them:
    // nothing but its own bytes tells that it holds one of them.
    [[nodiscard]] bool told_by_next(std::uint64_t frame) const { return frames_[frame].told_by_next; }
    // Whether what such a frame was told to hold is borne out by what does not hang on the bytes of
    // the frame after it: a copy of its place's frame found elsewhere names that page, or its
    // transaction adds that page and no other of its frames holds it.
    [[nodiscard]] bool told_borne_out(std::uint64_t frame) const { return borne_out_.contains(frame); }

    // Counts the lost frame `frame` undecided: it may hold one of `pages`, and nothing tells which;
    // any page where none are given.
    void undecide(std::uint64_t frame, std::vector<std::uint64_t> pages = {});
    // Counts `page` among those the lost frame `frame` may hold, which then is no longer undecided.
    void may_hold(std::uint64_t frame, std::uint64_t page);
    // Reads the lost frame `frame` as the newest copy of `page` its bytes tell it holds, where no newer
    // copy is read, which cannot be proven (unproven).
    void read_unproven(std::uint64_t frame, std::uint64_t page);
    // Of the lost frames whose own bytes and header tell a few pages they may hold, those pages: the
    // reader of the pages keeps those their bytes single out (may_hold), else all.
    [[nodiscard]] std::map<std::uint64_t, std::vector<std::uint64_t>> const& candidates() const { return candidates_; }

private:
    // What the log tells of one frame.
    struct Frame {
        std::uint32_t page = 0;
        std::uint32_t pages_after_commit = 0;
        std::uint64_t salt = 0;
        // The sum it stores, which the frame after it follows on.
        std::uint64_t sum = 0;
        // It checks out against the sum stored before it.
        bool checks_out = false;
        // Only once its own bytes mended it (mend_frames): SQLite stops at it.
        bool mended = false;
        // Of the current round and checks out.
        bool proven = false;
        // Its page begins as the first page does.
        bool first_page = false;
        // Its bytes but its stored sum, to tell copies of one frame apart.
        std::uint64_t bytes = 0;
        // Its page alone, to tell a copy whose header was damaged too.
        std::optional<std::uint64_t> page_bytes;
        // It checks out at another frame's place, or has another frame's bytes: a copy, which tells
        // nothing of its own place.
        bool copied = false;
        // It has the bytes of another frame that does not check out either: this one or that one is
        // the copy.
        bool maybe_copied = false;
        // The pages its own bytes leave it, besides the one its header may name: it holds one of them.
        std::vector<std::uint32_t> pages_told;
        // Those were told by the sum the frame after it follows on, which damage to that frame may
        // have shifted into them (met_by_damage_to_high_bytes).
        bool told_by_next = false;
    };

    void read_frames(std::span<unsigned char const> header);
    void take_pages_of_commit(std::uint64_t pages);
    void bound_pages_by_commits();
    // A frame's header and page.
    [[nodiscard]] PageBytes frame_bytes(std::uint64_t frame);
    void mend_frames(std::span<unsigned char const> header);
    void tell_pages_of_damaged_header(std::uint64_t index, std::span<unsigned char const> header, bool big_endian_words);
    void mend_once(std::uint64_t index, std::span<unsigned char const> header);
    [[nodiscard]] bool mend_frame(std::uint64_t index, std::span<unsigned char const> header, bool big_endian_words);
    [[nodiscard]] bool mend_stored_sums(std::uint64_t index, std::span<unsigned char const> sum_before, bool big_endian_words);
    void note_moved_frames(std::span<unsigned char const> header, bool big_endian_words);
    [[nodiscard]] bool tell_first_frame(std::span<unsigned char const> bytes, bool big_endian_words);
    [[nodiscard]] bool follows_on_a_header(std::span<unsigned char const> bytes, bool big_endian_words);
    [[nodiscard]] PageBytes salt_of_round(std::span<unsigned char const> first_frame) const;
    [[nodiscard]] bool stores_whole_sum(std::uint64_t index, bool big_endian_words);
    [[nodiscard]] bool keeps_salt(std::uint64_t index) const;
    [[nodiscard]] bool leads_into_older_round(std::uint64_t index) const;
    [[nodiscard]] bool names_a_page(std::uint64_t index, FrameWords const& words) const;
    [[nodiscard]] std::optional<std::uint32_t> pages_of_next_commit(std::uint64_t index) const;
    [[nodiscard]] bool names_own_page(std::uint64_t index, std::uint64_t page) const;
    [[nodiscard]] bool surely_in_transaction_of(std::uint64_t frame, std::uint64_t undecided) const;
    [[nodiscard]] bool may_commit(std::uint64_t frame) const;
    [[nodiscard]] std::uint64_t first_frame_as_told(std::uint64_t frame) const;
    [[nodiscard]] std::optional<StateBefore> state_split_before(std::uint64_t frame) const;
    [[nodiscard]] bool may_write(std::uint64_t frame, std::uint64_t page) const;
    [[nodiscard]] bool may_be_own_words(std::uint64_t index, FrameWords const& words) const;
    [[nodiscard]] bool met_by_damage_to_high_bytes(std::uint64_t index, FrameWords const& words,
                                                   bool big_endian_words) const;
    void mend(std::uint64_t index, FrameWords const& words);
    void take_frame_found_elsewhere(std::uint64_t place, Frame frame);
    [[nodiscard]] std::uint64_t lies_at(std::uint64_t frame) const;
    void note_copies();
    [[nodiscard]] bool stores_own_sum(std::uint64_t place, std::span<std::uint64_t const> places_of_same_bytes);
    void note_copied_headers();
    void note_copies_of_pages();
    void note_lost(std::uint64_t frame, std::uint64_t page);
    [[nodiscard]] bool may_be_whole(std::uint64_t index, std::optional<std::uint64_t> salt) const;
    void tell_candidates(std::uint64_t index);
    void tell_added_pages(std::optional<std::uint64_t> pages_in_header);
    [[nodiscard]] std::optional<std::uint64_t> added_page(std::uint64_t frame,
                                                          std::optional<std::uint64_t> pages_in_header) const;
    [[nodiscard]] std::optional<std::uint64_t> page_told(std::uint64_t index) const;
    [[nodiscard]] bool foreign(std::uint64_t index, std::optional<std::uint64_t> salt);
    [[nodiscard]] bool next_follows_on(std::uint64_t index);
    [[nodiscard]] std::optional<PageBytes> proven_sum_after(std::uint64_t index);
    [[nodiscard]] std::optional<std::uint64_t> doubted_before() const;
    [[nodiscard]] bool undecided_may_hold(std::uint64_t frame, std::uint64_t page) const;
    [[nodiscard]] std::pair<std::uint64_t, std::uint64_t> transaction_of(std::uint64_t frame) const;
    [[nodiscard]] bool commits(std::uint64_t frame) const;
    void tell_commits(std::uint64_t last_commit);
    [[nodiscard]] std::optional<std::uint64_t> round_salt(std::span<unsigned char const> header) const;
    [[nodiscard]] bool later_round_checks_out(std::uint64_t salt) const;
    // The last proven commit, where there is one.
    std::optional<std::uint64_t> prove_frames(std::optional<std::uint64_t> salt);
    [[nodiscard]] std::set<std::uint64_t> older_round_salts(std::optional<std::uint64_t> salt) const;
    [[nodiscard]] std::set<std::uint64_t> salts_of_rounds() const;
    [[nodiscard]] std::optional<std::uint64_t> page_named(Frame const& frame, std::optional<std::uint64_t> salt) const;
    [[nodiscard]] std::optional<std::uint64_t> last_commit_sqlite_replays(std::span<unsigned char const> header) const;

    // The committed states before the transactions of the frames, newest first.
    [[nodiscard]] std::vector<std::uint64_t> states_before(std::span<std::uint64_t const> frames) const;

    std::optional<FileBytes> log_;
    std::size_t page_size_ = 0;
    // No page number beyond the file's pages and one for each frame is taken, or beyond what a
    // commit that checks out counts, within a few times those.
    std::uint64_t most_pages_ = 0;
    std::vector<Frame> frames_;
    // The byte order of the sums' words, once a sound header or a frame that checks out tells it.
    std::optional<bool> big_endian_words_;
    // The salts of the frames that check out where they lie, each of a round.
    std::set<std::uint64_t> salts_checking_out_;
    std::map<std::uint64_t, std::uint64_t> newest_;
    // Of each page, every committed frame that holds it and checks out, in the log's order.
    std::map<std::uint64_t, std::vector<std::uint64_t>> copies_;
    // Of each page, every frame that cannot be proven and may hold it, in the log's order.
    std::map<std::uint64_t, std::vector<std::uint64_t>> lost_frames_;
    std::vector<std::uint64_t> undecided_;
    // Of the undecided frames whose own bytes and header leave them a few pages, those pages: the
    // others may hold any.
    std::map<std::uint64_t, std::vector<std::uint64_t>> undecided_pages_;
    // The frames read as their pages' newest copies that cannot be proven (may_be_whole).
    std::set<std::uint64_t> unproven_;
    std::map<std::uint64_t, std::vector<std::uint64_t>> candidates_;
    // The frames told by the frame after them whose page is borne out (told_borne_out).
    std::set<std::uint64_t> borne_out_;
    // The frames that cannot be proven but must commit, as the pages written around them tell
    // (tell_commits).
    std::set<std::uint64_t> commits_told_;
    // Where the whole frame of a place lies, moved away from it.
    std::map<std::uint64_t, std::uint64_t> found_at_;
    std::optional<std::uint64_t> committed_pages_;
    bool replayed_whole_by_sqlite_ = true;
    bool tail_damaged_ = false;
};

} // namespace osr::foundation::data::detail
