// The reader of a damaged file's pages, on small files made byte for byte: each shows one kind of
// damage, and the reader must give what the newest committed state holds, in time and memory that
// follow the bytes on disk, whatever the bytes claim.

#include "foundation/data/database/database_pages.h"
#include "foundation/data/database/detail/database_file_pages.h"

#include "page_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <random>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
namespace pages = kivo::test::pages;
using pages::Bytes;
using pages::Row;

struct Made {
    Bytes file;
    std::optional<Bytes> log;
};

struct PagesCase {
    char const* name;
    Made (*make)();
    // Ids of the documents the pages give, of those whose text reads whole, and of those only
    // older copies of pages hold, which the newest committed state removed: neither given nor named.
    std::set<std::string> documents;
    std::set<std::string> readable;
    std::set<std::string> removed;
    bool every_named = false;
    bool read_whole_by_sqlite = true;
    // Of the documents, those the pages may not give as last saved.
    std::set<std::string> possibly_older;
    friend void PrintTo(PagesCase const& c, std::ostream* os) { *os << c.name; }
};

Row row(std::string id, std::uint32_t first_overflow = 0, std::size_t text_size = 10)
{
    Row made{.id = std::move(id), .first_overflow = first_overflow};
    made.text = R"({"id":")" + made.id + R"(","t":")" + std::string(text_size, 'x') + R"("})";
    return made;
}

Made sound()
{
    auto const long_row = row("b", 3, 1200);
    auto const chain = pages::overflow_chain(long_row);
    return {pages::joined({pages::first_page(4), pages::table_leaf({row("a"), long_row}), chain.at(0), chain.at(1)})};
}

// A row whose text is declared longer than any file, on a chain that leads back to its own page.
Made overflow_chain_into_itself()
{
    auto looping = row("a", 3);
    looping.declared_text_size = std::uint64_t{1} << 60;
    // The record then keeps the least share on its page: the rest is all on the chain.
    while (pages::local_of(pages::declared_size(looping)) != 39)
        --*looping.declared_text_size;
    return {pages::joined({pages::first_page(3), pages::table_leaf({looping}), pages::overflow_page(3, "xxxx")})};
}

// The second row's chain begins on the first's: damage, as SQLite gives each its own.
Made two_rows_on_one_chain()
{
    auto const first = row("a", 3, 1200);
    auto const second = row("b", 3, 1200);
    auto const chain = pages::overflow_chain(first);
    return {pages::joined({pages::first_page(4), pages::table_leaf({first, second}), chain.at(0), chain.at(1)})};
}

// SQLite built without clearing what it frees leaves a freed leaf as it was, rows and all.
Made freed_leaf_keeps_its_rows()
{
    return {pages::joined({pages::first_page(4, 4, 2), pages::table_leaf({row("a")}), pages::table_leaf({row("gone")}, 7),
                           pages::free_trunk(0, {3})})};
}

// The log's header zeroed, and its first frame's header naming a page no file of these bytes has.
// The file's header counts the two pages the database had before the log's round: the round's two
// frames made it grow to four, so that the first, as the second holds the fourth, holds the third.
Made first_frame_names_a_wild_page()
{
    pages::Log log;
    log.frame(3, pages::table_leaf({row("b")}, 2), 3).frame(4, pages::table_leaf({row("c")}, 3), 4);
    auto bytes = log.bytes();
    std::fill(bytes.begin(), bytes.begin() + 32, 0);
    pages::put(bytes, pages::Log::frame_at(0), 4, 30'000'000);
    return {pages::joined({pages::first_page(2, 0, 0, true), pages::table_leaf({row("a")})}), bytes};
}

// As made, but the file's header no longer tells how many pages the database had before the log's
// round: its count is not current. A frame whose page nothing else tells may then have held any
// page: the file's copies of the pages are no longer known to be the newest, and what they hold
// may not be as last saved.
template<Made (*make)()>
Made without_a_current_count()
{
    auto made = make();
    pages::put(made.file, 92, 4, 0);
    return made;
}

// A round whose first transaction writes the first page (the count of pages grew) and a new leaf.
pages::Log round_growing_the_file()
{
    pages::Log log;
    log.frame(1, pages::first_page(3, 0, 0, true))
        .frame(3, pages::table_leaf({row("b")}, 2), 3)
        .frame(4, pages::table_leaf({row("c")}, 3), 4);
    return log;
}

// As above, the first frame being the first page: its own bytes tell its page, and the frames after
// it check out, so the file's other pages stay the newest.
Made first_page_frame_names_a_wild_page()
{
    auto bytes = round_growing_the_file().bytes();
    std::fill(bytes.begin(), bytes.begin() + 32, 0);
    pages::put(bytes, pages::Log::frame_at(0), 4, 30'000'000);
    return {pages::joined({pages::first_page(2, 0, 0, true), pages::table_leaf({row("a")})}), bytes};
}

// The log's first 64 bytes overwritten: its header and its first frame's header are noise, so the
// second frame checks out against nothing. The first frame's bytes still tell it is the first page;
// the second's header names its page, and as the frame before it fails too, nothing tells whether
// the second is whole: it is read, its document possibly not as last saved.
Made log_begins_in_noise()
{
    auto bytes = round_growing_the_file().bytes();
    std::mt19937 noise(7);
    for (std::size_t at = 0; at < 64; ++at)
        bytes[at] = static_cast<unsigned char>(noise());
    return {pages::joined({pages::first_page(2, 0, 0, true), pages::table_leaf({row("a")})}), bytes};
}

// The log's current round removed a document from a page the file still holds as it was.
Made removed_in_the_log(bool header_damaged)
{
    pages::Log log;
    log.frame(2, pages::table_leaf({row("a")}), 2);
    auto bytes = log.bytes();
    if (header_damaged)
        std::fill(bytes.begin(), bytes.begin() + 8, 0);
    return {pages::joined({pages::first_page(2, 0, 0, true), pages::table_leaf({row("a"), row("gone")})}), bytes};
}

// A frame damaged before a commit that checks out: the transaction it was part of removed a
// document from a page the file holds as it was. That page's newest copy is lost, not the file's.
Made damaged_frame_before_a_commit()
{
    pages::Log log;
    log.frame(2, pages::table_leaf({row("a")}), 2).frame(3, pages::table_leaf({row("c")}, 3), 3);
    auto bytes = log.bytes();
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(pages::Log::frame_at(0) + 24 + 300), 8, 0x55);
    return {pages::joined({pages::first_page(2, 0, 0, true), pages::table_leaf({row("a"), row("gone")})}), bytes};
}

// A transaction that removed a document from the file's leaf, then one that added a leaf, the log
// damaged as `damage` says. The file holds the removed document still.
Made removal_then_a_new_leaf(void (*damage)(pages::Bytes& log))
{
    pages::Log log;
    log.frame(2, pages::table_leaf({row("a")}), 2).frame(3, pages::table_leaf({row("c")}, 3), 3);
    auto bytes = log.bytes();
    damage(bytes);
    return {pages::joined({pages::first_page(2, 0, 0, true), pages::table_leaf({row("a"), row("gone")})}), bytes};
}

// A transaction that adds a leaf, removes a document from the file's leaf and adds another leaf,
// under a log header damaged through the first byte of the sum it stores, the second frame's page
// noise: nothing proves the sum the first frame stores, but its page and words run back from it to
// the sum a header of the round's salt stores, and it is whole. Only the second frame's page is lost.
Made first_frame_under_a_log_header_damaged_into_its_sum()
{
    pages::Log log;
    log.frame(3, pages::table_leaf({row("c")}, 3))
        .frame(2, pages::table_leaf({row("a")}))
        .frame(4, pages::table_leaf({row("d")}, 4), 4);
    auto bytes = log.bytes();
    std::mt19937 noise(5);
    auto const noisy = [&](std::size_t from, std::size_t to) {
        std::generate(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.begin() + static_cast<std::ptrdiff_t>(to),
                      [&] { return static_cast<unsigned char>(noise()); });
    };
    noisy(2, 25);
    noisy(pages::Log::frame_at(1) + 24, pages::Log::frame_at(2));
    return {pages::joined({pages::first_page(2, 0, 0, true), pages::table_leaf({row("a"), row("gone")})}), bytes};
}

// The first frame's page number alone damaged: its page and its stored sum, which the second frame
// proves, give its header words back. They tell the page whose newest copy is lost, not read as its
// older copy: the page and the sum might have been damaged instead.
void damage_first_page_number(pages::Bytes& log)
{
    pages::put(log, pages::Log::frame_at(0), 4, 30'000'000);
}

// The first frame's stored sum alone damaged: the second frame checks out against the sum its bytes
// add up to.
void damage_first_stored_sum(pages::Bytes& log)
{
    pages::put(log, pages::Log::frame_at(0) + 16, 4, 0x5a5a5a5a);
}

// The log's header alone damaged: the sum the first frame follows on is one a header of its salt
// stores.
void damage_log_header(pages::Bytes& log)
{
    std::mt19937 noise(11);
    for (std::size_t at = 0; at < 32; ++at)
        log[at] = static_cast<unsigned char>(noise());
}

// A transaction of four frames, each a leaf of its own, of which the second and the third were
// swapped: each checks out against the sum before the other's place, and the frame after that place
// follows on the sum it stores. Moved whole, each is read as its own place's frame from where it lies.
Made frames_swapped()
{
    pages::Log log;
    log.frame(2, pages::table_leaf({row("a")}))
        .frame(3, pages::table_leaf({row("c")}, 3))
        .frame(4, pages::table_leaf({row("d")}, 4))
        .frame(5, pages::table_leaf({row("e")}, 5), 5);
    auto bytes = log.bytes();
    auto const frame_size = pages::Log::frame_at(1) - pages::Log::frame_at(0);
    std::swap_ranges(bytes.begin() + static_cast<std::ptrdiff_t>(pages::Log::frame_at(1)),
                     bytes.begin() + static_cast<std::ptrdiff_t>(pages::Log::frame_at(1) + frame_size),
                     bytes.begin() + static_cast<std::ptrdiff_t>(pages::Log::frame_at(2)));
    return {pages::joined({pages::first_page(2, 0, 0, true), pages::table_leaf({row("a"), row("gone")})}), bytes};
}

// One transaction that removes a document from the file's leaf and adds a leaf, under a log header
// damaged with the first frame's page number and stored sum: a header's sum and a page number make
// the first frame's page add up to the sum the second frame follows on, which then checks out. The
// first frame's page is lost.
Made log_header_with_the_first_page_number_and_sum()
{
    pages::Log log;
    log.frame(2, pages::table_leaf({row("a")})).frame(3, pages::table_leaf({row("c")}, 3), 3);
    auto bytes = log.bytes();
    damage_log_header(bytes);
    pages::put(bytes, pages::Log::frame_at(0), 4, 30'000'000);
    bytes[pages::Log::frame_at(0) + 16] ^= 0x5a;
    return {pages::joined({pages::first_page(2, 0, 0, true), pages::table_leaf({row("a"), row("gone")})}), bytes};
}

// The first frame's page number and commit count damaged as one run of bytes: the count names more
// pages than any database of these bytes has, so the header's words are not the frame's own, and
// its page and stored sum, which the second frame proves, give them back. Its leaf shares no row
// with an older copy of either page; the page its header names keeps its document.
Made header_words_not_its_own()
{
    pages::Log log;
    log.frame(2, pages::table_leaf({row("x")}, 5), 3).frame(4, pages::table_leaf({row("c")}, 4), 4);
    auto bytes = log.bytes();
    pages::put(bytes, pages::Log::frame_at(0), 4, 3);
    pages::put(bytes, pages::Log::frame_at(0) + 4, 4, 0x03030000);
    return {pages::joined({pages::first_page(3, 0, 0, true), pages::table_leaf({row("a"), row("gone")}),
                           pages::table_leaf({row("b")}, 3)}),
            bytes};
}

// A transaction that writes a new leaf, then one the frame after does not prove: its page and
// stored sum tell words that commit fewer pages than the first frame of its transaction wrote. A
// database that is never vacuumed never commits so, so the page its header names is the one lost,
// and the page those words name keeps its document. (The frame is made with those words, then its
// header given others: its page may as well have been damaged.)
Made words_commit_fewer_pages_than_the_transaction_wrote()
{
    pages::Log log;
    log.frame(5, pages::table_leaf({row("e")}, 5)).frame(2, pages::table_leaf({row("c")}, 4), 3).frame(
        6, pages::table_leaf({row("f")}, 6), 6);
    auto bytes = log.bytes();
    pages::put(bytes, pages::Log::frame_at(1), 4, 4);
    pages::put(bytes, pages::Log::frame_at(1) + 4, 4, 0);
    return {pages::joined({pages::first_page(3, 0, 0, true), pages::table_leaf({row("a")}),
                           pages::table_leaf({row("b")}, 3)}),
            bytes};
}

// A transaction of eight frames, each a leaf of its own, of which the sixth was copied over the
// fourth and the second and the seventh were swapped. The seventh, at the second's place, follows on
// the sum the sixth stores, which its copy stores too: the sixth, which checks out where it lies,
// tells the seventh's own place, so the commit after it checks out. The swapped frames are read as
// their own places' from where they lie; the fourth's own frame, copied over, is lost. The copy
// leaves its place's page to what the transaction
// added: of the pages the file's header does not count, the one no other frame holds. Where the
// header tells no count, that page is undecided, and the pages written before it are in doubt.
// The fifth, after the copy, cannot be checked but may be whole: its document is read as possibly
// not its last save.
Made frames_swapped_around_a_copy()
{
    pages::Log log;
    log.frame(2, pages::table_leaf({row("a")}));
    for (std::uint32_t page = 3; page <= 8; ++page)
        log.frame(page, pages::table_leaf({row(std::string(1, static_cast<char>('a' + page)))}, page));
    log.frame(9, pages::table_leaf({row("j")}, 9), 9);
    auto bytes = log.bytes();
    auto const frame_size = pages::Log::frame_at(1) - pages::Log::frame_at(0);
    auto const at = [&](std::size_t index) { return bytes.begin() + static_cast<std::ptrdiff_t>(pages::Log::frame_at(index)); };
    std::copy_n(at(5), frame_size, at(3));
    std::swap_ranges(at(1), at(1) + static_cast<std::ptrdiff_t>(frame_size), at(6));
    return {pages::joined({pages::first_page(2, 0, 0, true), pages::table_leaf({row("a"), row("gone")})}), bytes};
}

// A transaction of five frames, each a leaf of its own: "a" again, then "c" to "f" on pages 3 to 6.
pages::Bytes five_leaves_log()
{
    pages::Log log;
    log.frame(2, pages::table_leaf({row("a")}))
        .frame(3, pages::table_leaf({row("c")}, 3))
        .frame(4, pages::table_leaf({row("d")}, 4))
        .frame(5, pages::table_leaf({row("e")}, 5))
        .frame(6, pages::table_leaf({row("f")}, 6), 6);
    return log.bytes();
}

// A transaction of five frames, each a leaf of its own, whose third frame had the second one's
// header copied over its own and its page damaged: it stores the sum the second one stores where
// that one checks out, so its header names no page of its own, and its place's page stays
// undecided rather than taking the second one's page for lost. The pages written before it in its
// transaction are read as possibly not their last save; the fourth, after it, cannot be checked.
Made header_copied_over_a_damaged_frame()
{
    auto bytes = five_leaves_log();
    auto const at = [&](std::size_t index) { return bytes.begin() + static_cast<std::ptrdiff_t>(pages::Log::frame_at(index)); };
    std::copy_n(at(1), 24, at(2));
    std::mt19937 noise(5);
    std::generate(at(2) + 24, at(3), [&] { return static_cast<unsigned char>(noise()); });
    return {pages::joined({pages::first_page(2, 0, 0, true), pages::table_leaf({row("a"), row("gone")})}), bytes};
}

// The frames `frames` of the log damaged throughout, header and page, by noise of the seed: nothing
// tells their pages.
void damage_throughout(pages::Bytes& log, std::initializer_list<std::size_t> frames, unsigned seed)
{
    std::mt19937 noise(seed);
    for (auto const frame : frames)
        std::generate(log.begin() + static_cast<std::ptrdiff_t>(pages::Log::frame_at(frame)),
                      log.begin() + static_cast<std::ptrdiff_t>(pages::Log::frame_at(frame + 1)),
                      [&] { return static_cast<unsigned char>(noise()); });
}

// Three transactions, each of a frame damaged throughout (nothing tells its page) but the last, whose
// frame after it cannot be checked: the first writes a long document's row and chain, the last
// rewrites the chain's last page. Read as they lie, the row and the rest of the chain, older than
// the second transaction's damaged frame, may join two versions; the committed state after the
// first transaction holds the document whole, as its own damaged frame came after every page of
// it: the document is read as that state held it, possibly not as last saved. The first commit
// counts the pages the second transaction writes, so that no page it adds tells its damaged frame.
Made chain_edited_after_two_undecided_transactions()
{
    auto const long_row = row("b", 4, 1200);
    auto edited = long_row;
    std::fill_n(edited.text.end() - 8, 4, 'q');
    auto const chain = pages::overflow_chain(long_row);
    pages::Log log;
    log.frame(3, pages::table_leaf({long_row}, 2))
        .frame(4, chain.at(0))
        .frame(5, chain.at(1))
        .frame(6, pages::table_leaf({row("c")}, 3))
        .frame(7, pages::table_leaf({row("d")}, 4))
        .frame(8, pages::table_leaf({row("e")}, 5), 11)
        .frame(9, pages::table_leaf({row("f")}, 6))
        .frame(10, pages::table_leaf({row("g")}, 7))
        .frame(11, pages::table_leaf({row("h")}, 8), 11)
        .frame(5, pages::overflow_chain(edited).at(1))
        .frame(12, pages::table_leaf({row("i")}, 9), 12);
    auto bytes = log.bytes();
    damage_throughout(bytes, {3, 6}, 3);
    return {pages::joined({pages::first_page(2, 0, 0, true), pages::table_leaf({row("a")})}), bytes};
}

// Two transactions, each with a frame damaged throughout (nothing tells its page): the first edits
// a long document at both ends, its damaged frame holding the chain's last page anew before the
// row's page is written; the second adds leaves, its damaged frame rewriting one of the first's.
// The row, newer than the first damaged frame and older than the second, and its chain, older than
// both, would join the edit's beginning to the end it replaced: the document is read as the file
// holds it, possibly not as last saved.
Made row_written_between_two_undecided_frames_over_its_older_chain()
{
    auto const long_row = row("b", 3, 1200);
    auto edited = long_row;
    std::fill_n(edited.text.begin() + 20, 4, 'q');
    std::fill_n(edited.text.end() - 8, 4, 'q');
    auto const chain = pages::overflow_chain(long_row);
    pages::Log log;
    log.frame(4, pages::overflow_chain(edited).at(1))
        .frame(2, pages::table_leaf({edited}))
        .frame(5, pages::table_leaf({row("c")}, 2), 5)
        .frame(6, pages::table_leaf({row("d")}, 3))
        .frame(5, pages::table_leaf({row("c"), row("e")}, 2))
        .frame(7, pages::table_leaf({row("f")}, 5))
        .frame(8, pages::table_leaf({row("g")}, 6), 8);
    auto bytes = log.bytes();
    damage_throughout(bytes, {0, 4}, 11);
    return {pages::joined({pages::first_page(4, 0, 0, true), pages::table_leaf({long_row}), chain.at(0), chain.at(1)}),
            bytes};
}

// A long document's row and chain and a leaf, in a transaction whose commit frame is damaged
// throughout; then a transaction that rewrites that leaf in a frame damaged throughout too, and the
// chain's last page, before `rest` ends it; the page of frame `body_damaged` damaged, where one is
// named. Nothing tells that the first frame damaged committed, so the two read as one transaction
// in which the second damaged frame may hold the chain's first page anew: the row and chain as they
// lie may join two versions. Where the first damaged frame committed, the state it ends holds the
// document whole; where it did not, its row and chain, written before it in their transaction, are
// those that transaction commits, as the commit after it writes none of them: the document is read
// so, possibly not as last saved.
Made long_document_across_a_commit_that_damage_hid(void (*rest)(pages::Log& log), std::size_t body_damaged)
{
    auto const long_row = row("b", 4, 1200);
    auto edited = long_row;
    std::fill_n(edited.text.end() - 8, 4, 'q');
    auto const chain = pages::overflow_chain(long_row);
    pages::Log log;
    log.frame(3, pages::table_leaf({long_row}, 2))
        .frame(4, chain.at(0))
        .frame(5, chain.at(1))
        .frame(6, pages::table_leaf({row("c")}, 3), 6)
        .frame(7, pages::table_leaf({row("d")}, 4))
        .frame(6, pages::table_leaf({row("c"), row("e")}, 3))
        .frame(5, pages::overflow_chain(edited).at(1));
    rest(log);
    auto bytes = log.bytes();
    damage_throughout(bytes, {3, 5}, 17);
    if (body_damaged != 0)
        std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(pages::Log::frame_at(body_damaged) + 24 + 100), 16, 0x55);
    return {pages::joined({pages::first_page(2, 0, 0, true), pages::table_leaf({row("a")})}), bytes};
}

// The second transaction commits with a leaf of its own.
Made chain_edited_after_a_commit_that_damage_hid()
{
    return long_document_across_a_commit_that_damage_hid(
        [](pages::Log& log) { log.frame(8, pages::table_leaf({row("f")}, 6), 8); }, 0);
}

// The second transaction's commit frame has its page damaged under a whole header, and a third
// transaction writes again a leaf the second wrote: that frame is a commit, told by the pages around
// it, which holds the page its header names and none of the document's.
Made chain_edited_before_a_commit_whose_page_is_damaged()
{
    return long_document_across_a_commit_that_damage_hid(
        [](pages::Log& log) {
            log.frame(9, pages::table_leaf({row("g")}, 7))
                .frame(8, pages::table_leaf({row("f")}, 6), 9)
                .frame(9, pages::table_leaf({row("g"), row("h")}, 7))
                .frame(10, pages::table_leaf({row("i")}, 9), 10);
        },
        8);
}

// One transaction that writes a long document's row and chain, with two frames damaged throughout,
// whose commit frame writes the chain's last page again, as SQLite's last page of a commit goes into
// the commit frame even where the transaction wrote it before. Nothing tells that the first damaged
// frame did not commit: the state it would end holds the document with the chain's last page as the
// transaction first wrote it, a text no commit ever held. It is never read so.
Made chain_page_written_again_in_the_commit_frame()
{
    auto const long_row = row("b", 4, 1200);
    auto const chain = pages::overflow_chain(long_row);
    auto edited = long_row;
    std::fill_n(edited.text.end() - 8, 4, 'q');
    pages::Log log;
    log.frame(3, pages::table_leaf({long_row}, 2))
        .frame(4, chain.at(0))
        .frame(5, chain.at(1))
        .frame(6, pages::table_leaf({row("c")}, 3))
        .frame(7, pages::table_leaf({row("d")}, 4))
        .frame(8, pages::table_leaf({row("e")}, 5))
        .frame(9, pages::table_leaf({row("f")}, 6))
        .frame(5, pages::overflow_chain(edited).at(1), 9);
    auto bytes = log.bytes();
    damage_throughout(bytes, {3, 5}, 19);
    return {pages::joined({pages::first_page(2, 0, 0, true), pages::table_leaf({row("a")})}), bytes};
}

// The first frame's header zeroed but for its salt: the second frame, which no longer checks out,
// follows on the sum the first one's page adds up to with its header words, which that tells.
void zero_first_header(pages::Bytes& log)
{
    std::fill_n(log.begin() + static_cast<std::ptrdiff_t>(pages::Log::frame_at(0)), 8, 0);
    std::fill_n(log.begin() + static_cast<std::ptrdiff_t>(pages::Log::frame_at(0) + 16), 8, 0);
}

// A transaction of five frames, each a leaf of its own: the second one's page was damaged, which
// leaves the sum it stores whole but unproven, and the third one's header (its words, its salt and
// some of its stored sum). The third one's page tells its words from the sum the second one stores
// to the one the fourth follows on, which the fifth proves: it is the round's, whatever its salt,
// and only the second one's page is lost.
Made header_damaged_after_a_damaged_page()
{
    auto bytes = five_leaves_log();
    bytes[pages::Log::frame_at(2) - 1] ^= 0x5a;
    std::mt19937 noise(7);
    std::generate_n(bytes.begin() + static_cast<std::ptrdiff_t>(pages::Log::frame_at(2)), 18,
                    [&] { return static_cast<unsigned char>(noise()); });
    return {pages::joined({pages::first_page(2, 0, 0, true), pages::table_leaf({row("a"), row("gone")})}), bytes};
}

// A log of little-endian words, of a transaction that edits the file's two leaves and adds a third,
// whose first frame had its header zeroed, and whose second had the high byte of a word of its page
// damaged:
// the words that make the first frame's page add up to the sum the second one follows on then differ
// from its own in their high bytes alone, the low ones of its page number, and name the other leaf.
// Nothing but the sums of the damaged frame tells that page, so neither frame is proven: the first
// leaf, whose newest copy may lie in the first frame, is not read from its older copy as last saved
// but left out, and the second is read as possibly not as last saved.
Made zeroed_header_beside_a_damaged_next_page()
{
    pages::Log log(0x11223344, false);
    log.frame(2, pages::table_leaf({row("a", 0, 20)}))
        .frame(3, pages::table_leaf({row("b")}, 2))
        .frame(4, pages::table_leaf({row("c")}, 3), 4);
    auto bytes = log.bytes();
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(pages::Log::frame_at(0)), 24, 0);
    bytes[pages::Log::frame_at(1) + 24 + 243] ^= 127;
    return {pages::joined({pages::first_page(3, 0, 0, true), pages::table_leaf({row("a")}),
                           pages::table_leaf({row("b", 0, 5)}, 2)}),
            bytes};
}

// A log begun again over an older round, whose second frame was swapped with a frame of the older
// round left after the newer one's end that holds a page of the same bytes: the second place holds
// the older round's header over the page its own frame wrote. Its page tells the words of its place
// from the sum the first frame stores to the one the third follows on, which the fourth proves: its
// place's frame is whole but for its header, and the older round's salt tells nothing of it.
Made frame_swapped_with_an_older_one_of_the_same_page()
{
    auto const leaf_of = [](std::uint32_t page) {
        return pages::table_leaf({row(std::string(1, static_cast<char>('a' + page - 2)))}, page);
    };
    pages::Log older(0x11223343);
    for (std::uint32_t page = 2; page <= 10; ++page)
        older.frame(page == 8 ? 3 : page, page == 8 ? leaf_of(3) : pages::table_leaf({row("old")}, page));
    older.frame(11, pages::table_leaf({row("old")}, 11), 11);
    pages::Log newer(0x11223344);
    for (std::uint32_t page = 2; page <= 5; ++page)
        newer.frame(page, leaf_of(page));
    newer.frame(6, leaf_of(6), 6);
    auto bytes = older.bytes();
    std::ranges::copy(newer.bytes(), bytes.begin());
    auto const at = [&](std::size_t index) { return bytes.begin() + static_cast<std::ptrdiff_t>(pages::Log::frame_at(index)); };
    std::swap_ranges(at(1), at(2), at(6));
    return {pages::joined({pages::first_page(2, 0, 0, true), pages::table_leaf({row("a"), row("gone")})}), bytes};
}

// A transaction that takes the one page left on the free list for a new leaf, writing that leaf
// before the list's page, as a transaction larger than the cache spills its pages: the frame of the
// list's page had its header zeroed in a log of little-endian sums, and nothing tells its page. The
// first page, written last, still names the list's page, whose older copy lists the new leaf: the
// leaf, written after that copy, was taken from the list since, and its row is read, possibly not
// as last saved, as is every page older than the frame nothing tells.
Made page_taken_from_a_free_list_whose_newer_copy_is_undecided()
{
    pages::Log log(0x11223344, false);
    log.frame(4, pages::table_leaf({row("c")}, 2))
        .frame(5, pages::table_leaf({row("a")}))
        .frame(3, pages::free_trunk(0, {}))
        .frame(2, pages::table_interior({5, 4}))
        .frame(1, pages::first_page(5, 3, 1, true), 5);
    auto bytes = log.bytes();
    std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(pages::Log::frame_at(2)), 24, 0);
    return {pages::joined({pages::first_page(4, 3, 2, true), pages::table_leaf({row("a")}), pages::free_trunk(0, {4}),
                           Bytes(pages::page_size, 0)}),
            bytes};
}

// Two transactions, the first with a frame damaged throughout (nothing tells its page, and it may
// have committed), the frame after it a leaf that the second transaction writes again with the same
// bytes: that frame no longer checks out, but the frame after it proves the sum it stores, which no
// copy of the later frame carries. It is the leaf's own older write, not a copy that may have held
// any page, and the document written before the damaged frame stays its transaction's.
Made leaf_written_again_with_the_same_bytes_after_a_damaged_frame()
{
    pages::Log log;
    log.frame(3, pages::table_leaf({row("b")}, 2))
        .frame(4, pages::table_leaf({row("c")}, 3))
        .frame(5, pages::table_leaf({row("d")}, 4))
        .frame(6, pages::table_leaf({row("e")}, 5), 6)
        .frame(5, pages::table_leaf({row("d")}, 4))
        .frame(7, pages::table_leaf({row("f")}, 6), 7);
    auto bytes = log.bytes();
    damage_throughout(bytes, {1}, 13);
    return {pages::joined({pages::first_page(2, 0, 0, true), pages::table_leaf({row("a")})}), bytes};
}

// The document whose pages may join two versions reads as one committed state holds it whole,
// told possibly not as last saved: never with its chain's last page from another version.
TEST(DamagedPagesOfTwoVersions, ReadAsTheNewestCommittedStateThatHoldsThemWhole)
{
    for (auto const& [make, text] : {std::pair{&without_a_current_count<&chain_edited_after_two_undecided_transactions>,
                                               row("b", 4, 1200).text},
                                     std::pair{&row_written_between_two_undecided_frames_over_its_older_chain,
                                               row("b", 3, 1200).text},
                                     std::pair{&chain_edited_after_a_commit_that_damage_hid, row("b", 4, 1200).text},
                                     std::pair{&chain_edited_before_a_commit_whose_page_is_damaged, row("b", 4, 1200).text}}) {
        QTemporaryDir const dir;
        auto const made = make();
        osr::foundation::data::DatabasePages const read(pages::write_database(dir.path().toStdString(), made.file, made.log));

        auto const read_text = read.text_of({"protocol", "mvx", "b"});

        ASSERT_TRUE(read_text);
        EXPECT_EQ(*read_text, text);
        EXPECT_TRUE(read.possibly_older({"protocol", "mvx", "b"}));
    }
}

TEST(DamagedPagesOfTwoVersions, NeverReadFromCopiesTheirTransactionWroteAgainInItsCommit)
{
    QTemporaryDir const dir;
    auto const made = chain_page_written_again_in_the_commit_frame();
    osr::foundation::data::DatabasePages const read(pages::write_database(dir.path().toStdString(), made.file, made.log));

    auto const read_text = read.text_of({"protocol", "mvx", "b"});

    EXPECT_TRUE(read_text != row("b", 4, 1200).text) << "read with the chain's last page as first written";
}

class DamagedPages : public testing::TestWithParam<PagesCase> {};

TEST_P(DamagedPages, GiveTheNewestCommittedStateWithinTheBytesOnDisk)
{
    QTemporaryDir const dir;
    auto const made = GetParam().make();
    auto const folder = pages::write_database(dir.path().toStdString(), made.file, made.log);
    auto const file_pages = made.file.size() / pages::page_size;
    auto const frames = made.log ? (made.log->size() - 32) / (24 + pages::page_size) : 0;
    ASSERT_LE(osr::foundation::data::detail::DatabaseFilePages(folder / "db.sqlite3", pages::page_size).last_page(),
              file_pages + frames);

    osr::foundation::data::DatabasePages const read(folder);

    std::set<std::string> documents;
    std::set<std::string> readable;
    std::set<std::string> possibly_older;
    for (auto const& document : read.documents()) {
        documents.insert(document.name.id);
        if (read.text_of(document.name))
            readable.insert(document.name.id);
        if (read.possibly_older(document.name))
            possibly_older.insert(document.name.id);
    }
    for (auto const& name : read.named())
        EXPECT_FALSE(GetParam().removed.contains(name.id)) << name.id;
    EXPECT_EQ(documents, GetParam().documents);
    EXPECT_EQ(readable, GetParam().readable);
    EXPECT_EQ(possibly_older, GetParam().possibly_older);
    EXPECT_EQ(read.names_every_document(), GetParam().every_named);
    EXPECT_EQ(read.read_whole_by_sqlite(), GetParam().read_whole_by_sqlite);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedPages,
    testing::Values(PagesCase{"sound", &sound, {"a", "b"}, {"a", "b"}, {}, true},
                    PagesCase{"overflow_chain_into_itself", &overflow_chain_into_itself, {"a"}, {}, {}, true},
                    PagesCase{"two_rows_on_one_chain", &two_rows_on_one_chain, {"a", "b"}, {"a"}, {}, true},
                    PagesCase{"freed_leaf_keeps_its_rows", &freed_leaf_keeps_its_rows, {"a"}, {"a"}, {"gone"}, true},
                    PagesCase{"first_frame_names_a_wild_page", &first_frame_names_a_wild_page, {"a", "c"}, {"a", "c"}, {}, false,
                              false},
                    PagesCase{"first_frame_names_a_wild_page_past_no_count",
                              &without_a_current_count<&first_frame_names_a_wild_page>, {"a", "c"}, {"a", "c"}, {},
                              false, false, {"a"}},
                    PagesCase{"first_page_frame_names_a_wild_page", &first_page_frame_names_a_wild_page,
                              {"a", "b", "c"}, {"a", "b", "c"}, {}, true, false},
                    PagesCase{"log_begins_in_noise", &log_begins_in_noise, {"a", "b", "c"}, {"a", "b", "c"}, {}, false, false,
                              {"b"}},
                    PagesCase{"damaged_frame_before_a_commit", &damaged_frame_before_a_commit, {"c"}, {"c"}, {}, false,
                              false},
                    PagesCase{"removed_in_a_sound_log", [] { return removed_in_the_log(false); }, {"a"}, {"a"},
                              {"gone"}, true, true},
                    PagesCase{"removed_in_a_log_with_a_damaged_header", [] { return removed_in_the_log(true); }, {"a"},
                              {"a"}, {"gone"}, true, false},
                    PagesCase{"frame_whose_page_number_alone_is_damaged",
                              [] { return removal_then_a_new_leaf(&damage_first_page_number); }, {"c"}, {"c"}, {"gone"},
                              false, false},
                    PagesCase{"frame_whose_stored_sum_alone_is_damaged",
                              [] { return removal_then_a_new_leaf(&damage_first_stored_sum); }, {"a", "c"}, {"a", "c"},
                              {"gone"}, true, false},
                    PagesCase{"first_frame_under_a_damaged_log_header",
                              [] { return removal_then_a_new_leaf(&damage_log_header); }, {"a", "c"}, {"a", "c"},
                              {"gone"}, true, false},
                    PagesCase{"frames_swapped", &frames_swapped, {"a", "c", "d", "e"}, {"a", "c", "d", "e"}, {"gone"}, true,
                              false},
                    PagesCase{"log_header_with_the_first_page_number_and_sum",
                              &log_header_with_the_first_page_number_and_sum, {"c"}, {"c"}, {"gone"}, false, false},
                    PagesCase{"header_words_not_its_own", &header_words_not_its_own, {"b", "c"}, {"b", "c"}, {"a", "gone"},
                              false, false},
                    PagesCase{"words_commit_fewer_pages_than_the_transaction_wrote",
                              &words_commit_fewer_pages_than_the_transaction_wrote, {"a", "b", "e", "f"},
                              {"a", "b", "e", "f"}, {}, false, false},
                    PagesCase{"frames_swapped_around_a_copy", &frames_swapped_around_a_copy,
                              {"a", "d", "e", "g", "h", "i", "j"}, {"a", "d", "e", "g", "h", "i", "j"}, {"gone"}, false,
                              false, {"g"}},
                    PagesCase{"frames_swapped_around_a_copy_past_no_count",
                              &without_a_current_count<&frames_swapped_around_a_copy>, {"a", "d", "e", "g", "h", "i", "j"},
                              {"a", "d", "e", "g", "h", "i", "j"}, {"gone"}, false, false, {"a", "d", "e", "g"}},
                    PagesCase{"header_copied_over_a_damaged_frame", &header_copied_over_a_damaged_frame,
                              {"a", "c", "e", "f"}, {"a", "c", "e", "f"}, {"gone"}, false, false, {"e"}},
                    PagesCase{"header_copied_over_a_damaged_frame_past_no_count",
                              &without_a_current_count<&header_copied_over_a_damaged_frame>,
                              {"a", "c", "e", "f"}, {"a", "c", "e", "f"}, {"gone"}, false, false, {"a", "c", "e"}},
                    PagesCase{"chain_edited_after_two_undecided_transactions",
                              &without_a_current_count<&chain_edited_after_two_undecided_transactions>, {"a", "b", "d", "e", "g", "h", "i"},
                              {"a", "b", "d", "e", "g", "h", "i"}, {}, false, false, {"a", "b", "d", "e", "g"}},
                    PagesCase{"first_header_zeroed", [] { return removal_then_a_new_leaf(&zero_first_header); },
                              {"a", "c"}, {"a", "c"}, {"gone"}, true, false},
                    PagesCase{"zeroed_header_beside_a_damaged_next_page", &zeroed_header_beside_a_damaged_next_page,
                              {"b", "c"}, {"b", "c"}, {}, false, false, {"b"}},
                    PagesCase{"header_damaged_after_a_damaged_page", &header_damaged_after_a_damaged_page,
                              {"a", "d", "e", "f"}, {"a", "d", "e", "f"}, {"gone"}, false, false},
                    PagesCase{"first_frame_under_a_log_header_damaged_into_its_sum",
                              &first_frame_under_a_log_header_damaged_into_its_sum, {"c", "d"}, {"c", "d"}, {"gone"}, false,
                              false},
                    PagesCase{"page_taken_from_a_free_list_whose_newer_copy_is_undecided",
                              &page_taken_from_a_free_list_whose_newer_copy_is_undecided, {"a", "c"}, {"a", "c"}, {},
                              false, false, {"a", "c"}},
                    PagesCase{"leaf_written_again_with_the_same_bytes_after_a_damaged_frame",
                              &leaf_written_again_with_the_same_bytes_after_a_damaged_frame, {"a", "b", "d", "e", "f"},
                              {"a", "b", "d", "e", "f"}, {}, false, false},
                    PagesCase{"frame_swapped_with_an_older_one_of_the_same_page",
                              &frame_swapped_with_an_older_one_of_the_same_page, {"a", "b", "c", "d", "e"},
                              {"a", "b", "c", "d", "e"}, {"gone"}, true, false}),
    [](auto const& info) { return std::string(info.param.name); });

} // namespace
