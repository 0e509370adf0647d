// The carry of a database whose log SQLite wrote as it writes a transaction larger than its page
// cache: pages spilled into the log before the commit, out of the order of their numbers, and
// same-size edits that rewrite only the overflow pages whose bytes changed. Each case damages a
// log so written where the order of a transaction's pages tells nothing, and holds the carry to
// the newest committed state: nothing carried that it does not hold, no text but the newest, and
// every document whose newest pages are intact carried.

#include "spilling_writer.h"

#include "data/database/carry_over.h"

#include "file_bytes.h"
#include "log_rounds.h"
#include "row_pages.h"

#include "foundation/data/database/database.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iostream>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <ranges>
#include <set>
#include <span>
#include <string>
#include <vector>

// Apart from the other tests of the unit build.
namespace carry_spilled_log_test {
namespace {

namespace fs = std::filesystem;
using kivo::test::spilled::SpillingWriter;
using osr::foundation::data::Database;

constexpr auto every_document = std::numeric_limits<std::uint64_t>::max();
// Small enough that a transaction of a few documents spills.
constexpr int cache_pages = 8;

std::string id_of(int index)
{
    return fmt::format("{:04}", index);
}

std::string mark_of(int version)
{
    return fmt::format("2026-{:02}-01T00:00:00Z", version + 1);
}

// A text of so many pages, of version `version`.
std::string text_of(int index, int version, std::size_t page_size, double pages)
{
    return kivo::test::spilled::text_of(id_of(index), mark_of(version), version,
                                        static_cast<std::size_t>(pages * static_cast<double>(page_size)));
}

fs::path log_in(fs::path const& folder)
{
    return folder / "kivo_db.cblite2" / "db.sqlite3-wal";
}

// The pages of each document of the newest committed state the undamaged copy in `folder` holds,
// by id: its row's leaf and its text's overflow pages.
std::map<std::string, std::set<std::uint32_t>> pages_of_documents(fs::path const& folder)
{
    QTemporaryDir const scratch;
    fs::path const copy(scratch.path().toStdString());
    fs::copy(folder / "kivo_db.cblite2", copy / "kivo_db.cblite2", fs::copy_options::recursive);
    std::map<std::string, std::set<std::uint32_t>> pages;
    for (auto const& [row, on] : kivo::test::pages_of_rows(copy / "kivo_db.cblite2" / "db.sqlite3"))
        pages[std::get<2>(row)] = on;
    return pages;
}

// The documents of the newest state that lie on `page`.
std::set<std::string> documents_on(std::map<std::string, std::set<std::uint32_t>> const& pages, std::uint32_t page)
{
    std::set<std::string> on;
    for (auto const& [id, of] : pages)
        if (of.contains(page))
            on.insert(id);
    return on;
}

// What the last commit left, and every text each document ever had, by id.
struct Truth {
    std::map<std::string, std::string> newest;
    std::map<std::string, std::set<std::string>> versions;
};

// What a carry gave against the truth: the documents carried, each as its newest text, as an older
// version, as a text no version had, or one the last commit removed; what the notice told left
// behind; and the documents whose pages are intact that it left behind.
struct Verdict {
    std::size_t carried = 0;
    std::size_t told_possibly_older = 0;
    std::size_t older = 0;
    std::size_t never_written = 0;
    std::size_t removed_back = 0;
    std::size_t left_behind = 0;
    bool at_least = false;
    std::size_t missing = 0;
    std::size_t intact_left_behind = 0;
};

std::ostream& operator<<(std::ostream& out, Verdict const& verdict)
{
    return out << verdict.carried << " carried (" << verdict.told_possibly_older << " told possibly older; " << verdict.older << " older, " << verdict.never_written
               << " of a text never written, " << verdict.removed_back << " removed), "
               << (verdict.at_least ? "at least " : "") << verdict.left_behind << " told left behind, "
               << verdict.missing << " missing, " << verdict.intact_left_behind << " intact left behind";
}

// The carry of the damaged database in `folder`, judged against `truth`: every document of its
// newest state but those of `lost` lies on intact pages.
Verdict carry_from(fs::path const& folder, Truth const& truth, std::set<std::string> const& lost, char const* name)
{
    QTemporaryDir const dir;
    Database into("kivo_db", {"Kivo", "test"}, fs::path(dir.path().toStdString()));
    auto const over = data::database::carry_readable_documents("kivo_db", folder / "kivo_db.cblite2", into);
    Verdict verdict{.carried = over.documents, .told_possibly_older = over.possibly_older, .left_behind = over.left_behind, .at_least = over.uncounted};
    std::set<std::string> carried;
    for (auto const& text : into.load(every_document, "protocol", "mvx", "last_user_modified")) {
        auto const id = Database::keyed(text).id;
        carried.insert(id);
        auto const newest = truth.newest.find(id);
        if (newest == truth.newest.end())
            ++verdict.removed_back;
        else if (!truth.versions.at(id).contains(text))
            ++verdict.never_written;
        else if (text != newest->second)
            ++verdict.older;
    }
    EXPECT_EQ(carried.size(), over.documents);
    for (auto const& [id, text] : truth.newest) {
        verdict.missing += carried.contains(id) ? 0 : 1;
        verdict.intact_left_behind += carried.contains(id) || lost.contains(id) ? 0 : 1;
    }
    std::cout << name << ": " << verdict << std::endl;
    return verdict;
}

// Nothing carried but committed versions of what the newest state holds, each older one told as
// possibly older, nothing intact left behind, and no count below what is missing, no "at least"
// above it.
void expect_committed_and_counted(Verdict const& verdict)
{
    EXPECT_LE(verdict.older, verdict.told_possibly_older);
    EXPECT_EQ(verdict.never_written, 0U);
    EXPECT_EQ(verdict.removed_back, 0U);
    EXPECT_EQ(verdict.intact_left_behind, 0U);
    if (verdict.at_least) {
        EXPECT_LE(verdict.left_behind, verdict.missing);
    } else {
        EXPECT_GE(verdict.left_behind, verdict.missing);
    }
}

// As expect_committed_and_counted, and nothing carried but the newest.
void expect_newest_and_counted(Verdict const& verdict)
{
    EXPECT_EQ(verdict.older, 0U);
    expect_committed_and_counted(verdict);
}

// The text with a new mark, and 8 bytes changed four fifths into it: of the same size, as an edit
// of a value in a protocol's table leaves it.
std::string edited(std::string text, std::string const& mark)
{
    auto const keyed = Database::keyed(text);
    text.replace(text.find(*keyed.last_user_modified), mark.size(), mark);
    text.replace(text.size() * 4 / 5, 8, "EDITED!!");
    return text;
}

// One frame of the log's current round.
struct LogFrame {
    std::size_t index = 0;
    kivo::test::spilled::Frame frame;
    // The first byte of its page: 13 a table's leaf, 0 an overflow page.
    unsigned char kind = 0;
};

std::vector<LogFrame> frames_of(std::string const& log, std::size_t page_size)
{
    std::vector<LogFrame> frames;
    for (auto const& frame : kivo::test::spilled::frames_of(log, page_size))
        frames.push_back({frames.size(), frame,
                          static_cast<unsigned char>(log[kivo::test::frame_at(frames.size(), page_size)
                                                         + kivo::test::frame_header_size])});
    return frames;
}

// A frame of a committed transaction, not its commit, whose page lies outside the pages of the
// frames beside it while those ascend: the order of its transaction puts its page where it is not.
std::optional<LogFrame> out_of_order(std::vector<LogFrame> const& frames, std::function<bool(LogFrame const&)> const& kind)
{
    for (std::size_t index = 1; index + 1 < frames.size(); ++index) {
        auto const& before = frames[index - 1].frame;
        auto const& frame = frames[index].frame;
        auto const& after = frames[index + 1].frame;
        if (before.commit == 0 && frame.commit == 0 && before.page + 1 < after.page
            && (frame.page < before.page || frame.page > after.page) && kind(frames[index]))
            return frames[index];
    }
    return std::nullopt;
}

bool is_table_leaf(LogFrame const& frame)
{
    return frame.kind == 13;
}

bool is_overflow_page(LogFrame const& frame)
{
    return frame.kind == 0;
}

std::string noise(std::size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (auto& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

// A database a spilling writer writes in a scratch folder, and the folder the test damages: a copy of
// it as a crash leaves it, with the truth its commits left.
class SpilledDatabase {
public:
    explicit SpilledDatabase(std::size_t page_size)
        : page_size_(page_size), writer_(fs::path(scratch_.path().toStdString()), page_size, cache_pages)
    {
    }

    SpillingWriter& writer() { return writer_; }

    // Writes documents numbered up to `count`, every other one of a fraction of a page and the others
    // of two and a half, sizes as given by `pages` where that names any, and moves the log into the
    // file; the texts.
    std::vector<std::string> write_into_the_file(int count, double (*pages)(int index) = nullptr)
    {
        std::vector<std::string> texts;
        for (int index = 0; index < count; ++index)
            texts.push_back(text_of(index, 0, page_size_, pages != nullptr ? pages(index) : index % 2 == 0 ? 0.1 : 2.5));
        writer_.write(texts);
        writer_.checkpoint("TRUNCATE");
        return texts;
    }

    // Copies the file and its log as they are now.
    void copy()
    {
        writer_.copy_to(directory());
        truth_ = {writer_.newest(), writer_.versions()};
    }

    [[nodiscard]] fs::path directory() const { return fs::path(copy_.path().toStdString()); }
    [[nodiscard]] fs::path log() const { return log_in(directory()); }
    [[nodiscard]] Truth const& truth() const { return truth_; }
    [[nodiscard]] std::vector<LogFrame> frames() const { return frames_of(kivo::test::file_bytes(log()), page_size_); }

    // The carry once the frame, header and all, is noise: the documents on its page are lost.
    Verdict carry_over_noise_frame(LogFrame const& frame, unsigned seed, char const* name) const
    {
        auto const lost = documents_on(pages_of_documents(directory()), frame.frame.page);
        kivo::test::overwrite_bytes(log(), kivo::test::frame_at(frame.index, page_size_),
                                    noise(kivo::test::frame_header_size + page_size_, seed));
        return carry_from(directory(), truth_, lost, name);
    }

private:
    std::size_t page_size_;
    QTemporaryDir const copy_;
    QTemporaryDir const scratch_;
    SpillingWriter writer_;
    Truth truth_;
};

struct BodyCase {
    char const* name;
    std::size_t page_size;
    bool (*kind)(LogFrame const&);
    friend void PrintTo(BodyCase const& c, std::ostream* os) { *os << c.name; }
};

class ASpilledFrameWithADamagedBody : public testing::TestWithParam<BodyCase> {};

// Every document written again at the same size with a new mark, in one transaction that spills:
// one committed frame, out of the order of its transaction's pages, has its page damaged under a
// whole header, which names its page. No document is carried as an older copy of the page gives
// it (a text of two versions' pages), nor in an older version told as whole: a document whose text
// runs through that page is carried as the state before the transaction holds it, told as possibly
// older, and one whose row lay on it is counted. Every other document is carried as it was last
// written.
TEST_P(ASpilledFrameWithADamagedBody, LosesItsPageWhateverTheOrder)
{
    auto const page_size = GetParam().page_size;
    SpilledDatabase database(page_size);
    auto texts = database.write_into_the_file(40);
    // Edited in an order of their own: each edit dirties the row's leaf and the one overflow page
    // that holds the bytes it changed.
    std::ranges::shuffle(texts, std::mt19937(7));
    for (auto& text : texts)
        text = edited(text, mark_of(1));
    database.writer().write(texts);
    database.copy();
    auto const frame = out_of_order(database.frames(), GetParam().kind);
    ASSERT_TRUE(frame.has_value());
    auto const lost = documents_on(pages_of_documents(database.directory()), frame->frame.page);
    ASSERT_FALSE(lost.empty());
    kivo::test::overwrite_bytes(database.log(),
                                kivo::test::frame_at(frame->index, page_size) + kivo::test::frame_header_size,
                                std::string(32, '\x55'));

    auto const verdict = carry_from(database.directory(), database.truth(), lost, GetParam().name);

    expect_committed_and_counted(verdict);
    EXPECT_EQ(verdict.older, verdict.told_possibly_older);
    EXPECT_EQ(verdict.older + verdict.left_behind, lost.size());
    EXPECT_EQ(verdict.carried + verdict.left_behind, database.truth().newest.size());
    EXPECT_FALSE(verdict.at_least);
}

INSTANTIATE_TEST_SUITE_P(Pages, ASpilledFrameWithADamagedBody,
                         testing::Values(BodyCase{"overflow_page_4k", 4096, &is_overflow_page},
                                         BodyCase{"overflow_page_8k", 8192, &is_overflow_page},
                                         BodyCase{"table_leaf_4k", 4096, &is_table_leaf},
                                         BodyCase{"table_leaf_1k", 1024, &is_table_leaf}),
                         [](auto const& info) { return std::string(info.param.name); });


// A third of the documents removed in one transaction that spills, as documents are added: the frame
// of a table leaf that held some of them, written out of the order of its transaction's pages, is
// noise, header and all. Nothing the transaction removed comes back, and nothing older is carried.
TEST(CarryOfASpilledLog, ANoiseFrameOfAPageWrittenOutOfOrderBringsNothingRemovedBack)
{
    constexpr std::size_t page_size = 4096;
    SpilledDatabase database(page_size);
    database.write_into_the_file(60);
    auto const pages_in_file = fs::file_size(database.writer().file()) / page_size;
    std::vector<std::string> texts;
    for (int index = 60; index < 80; ++index)
        texts.push_back(text_of(index, 1, page_size, 2.5));
    std::vector<std::string> removed;
    for (int index = 0; index < 60; index += 3)
        removed.push_back(id_of(index));
    database.writer().write(texts, removed);
    database.copy();
    auto const frame = out_of_order(database.frames(), [&](LogFrame const& frame) {
        return is_table_leaf(frame) && frame.frame.page <= pages_in_file;
    });
    ASSERT_TRUE(frame.has_value());

    auto const verdict = database.carry_over_noise_frame(*frame, 3, "noise_frame");

    expect_newest_and_counted(verdict);
}

// A log's first transaction, larger than the cache, spilled out of the order of its pages, under a
// log header that is damaged alone: every document is carried as that transaction left it.
TEST(CarryOfASpilledLog, TheLogHeaderAloneDamagedOverASpilledFirstTransactionLeavesNothingBehind)
{
    constexpr std::size_t page_size = 4096;
    SpilledDatabase database(page_size);
    auto texts = database.write_into_the_file(20);
    std::ranges::shuffle(texts, std::mt19937(5));
    for (auto& text : texts)
        text = edited(text, mark_of(1));
    for (int index = 20; index < 50; ++index)
        texts.push_back(text_of(index, 1, page_size, index % 2 == 0 ? 0.1 : 2.5));
    database.writer().write(texts);
    database.copy();
    kivo::test::overwrite_bytes(database.log(), 0, noise(kivo::test::log_header_size, 4));

    auto const verdict = carry_from(database.directory(), database.truth(), {}, "log_header");

    expect_newest_and_counted(verdict);
    EXPECT_EQ(verdict.carried, database.truth().newest.size());
    EXPECT_EQ(verdict.left_behind, 0U);
    EXPECT_FALSE(verdict.at_least);
}

// A log begun again, whose current round removes documents and writes others again in a transaction
// that spills, then writes a few more: its first frame is noise. No removed document comes back, and
// every document whose newest pages are intact is carried. The noise may have held a page of any
// document the spilled transaction edited: one whose pages lie both in the file and in that
// transaction after the noise goes as the file holds it, a committed version told as possibly
// older, never joined from the two.
TEST(CarryOfASpilledLog, AReusedLogWhoseFirstFrameIsNoiseLeavesNothingIntactBehind)
{
    constexpr std::size_t page_size = 4096;
    SpilledDatabase database(page_size);
    auto const texts = database.write_into_the_file(60);
    std::vector<std::string> older_round;
    for (int index = 0; index < 60; index += 2)
        older_round.push_back(edited(texts[static_cast<std::size_t>(index)], mark_of(1)));
    database.writer().write(older_round);
    database.writer().checkpoint("RESTART");
    std::vector<std::string> removed;
    std::vector<std::string> current_round;
    for (int index = 0; index < 60; ++index) {
        if (index % 4 == 1)
            removed.push_back(id_of(index));
        else if (index % 4 == 3)
            current_round.push_back(edited(texts[static_cast<std::size_t>(index)], mark_of(2)));
    }
    std::ranges::shuffle(current_round, std::mt19937(9));
    database.writer().write(current_round, removed);
    database.writer().write({text_of(0, 3, page_size, 0.1), text_of(100, 3, page_size, 0.1)});
    database.copy();
    auto const frames = database.frames();
    ASSERT_GT(frames.size(), 2U);

    auto const verdict = database.carry_over_noise_frame(frames.front(), 6, "reused_log_first_frame");

    expect_committed_and_counted(verdict);
}

// A document of many overflow pages edited twice at the same size: the second edit keeps the mark
// and changes a few bytes near the end, so that SQLite writes only the overflow page that holds
// them, and that frame of the log is damaged. The version before it, which SQLite reads, is not
// carried as the newest, though its bytes on the pages before the damaged one are the newest's too:
// it is carried told as possibly older.
TEST(CarryOfASpilledLog, ASameSizeEditWhoseNewestChainRunsThroughADamagedPageIsNotCarriedAsNewest)
{
    constexpr std::size_t page_size = 4096;
    SpilledDatabase database(page_size);
    auto const texts = database.write_into_the_file(10, [](int index) { return index == 0 ? 6.5 : 0.1; });
    auto const second = edited(texts.front(), mark_of(1));
    database.writer().write({second});
    auto newest = second;
    newest.replace(newest.size() - 40, 8, "ONCEMORE");
    // With a document of its own, so that the frame of the edited page is not the commit.
    database.writer().write({newest, text_of(50, 2, page_size, 0.1)});
    database.copy();
    auto const pages = pages_of_documents(database.directory());
    auto const frames = database.frames();
    // The last transaction's frame of the page the second edit changed.
    auto const edited_page = std::ranges::find_if(frames | std::views::reverse, [&](LogFrame const& frame) {
        return frame.frame.commit == 0 && is_overflow_page(frame) && pages.at(id_of(0)).contains(frame.frame.page);
    });
    ASSERT_NE(edited_page, (frames | std::views::reverse).end());
    kivo::test::overwrite_bytes(database.log(),
                                kivo::test::frame_at(edited_page->index, page_size) + kivo::test::frame_header_size + 100,
                                std::string(16, '\x55'));

    auto const verdict = carry_from(database.directory(), database.truth(), {id_of(0)}, "same_size_edit");

    expect_committed_and_counted(verdict);
    EXPECT_EQ(verdict.carried, database.truth().newest.size());
    EXPECT_EQ(verdict.older, 1U);
    EXPECT_EQ(verdict.told_possibly_older, 1U);
    EXPECT_EQ(verdict.left_behind, 0U);
}

// A transaction that writes every other document again, longer, so that SQLite moves rows from leaf
// to leaf, whose frame of a leaf that rows were moved onto has its page damaged, its header whole.
// The index names those documents, and no page read holds their rows: the file, the state before
// the transaction, holds each whole, and each is carried so, told possibly older.
TEST(CarryOfASpilledLog, DocumentsMovedOntoALostLeafAreCarriedAsTheStateBeforeHeldThem)
{
    constexpr std::size_t page_size = 4096;
    SpilledDatabase database(page_size);
    auto texts = database.write_into_the_file(60, [](int) { return 0.1; });
    auto const before = pages_of_documents(database.writer().file().parent_path().parent_path());
    for (int index = 0; index < 60; index += 2)
        texts[static_cast<std::size_t>(index)] = text_of(index, 1, page_size, 0.3);
    database.writer().write(texts);
    database.copy();
    auto const after = pages_of_documents(database.directory());
    auto const moved_onto = [&](LogFrame const& frame) {
        return std::ranges::count_if(documents_on(after, frame.frame.page),
                                     [&](std::string const& id) { return before.at(id) != after.at(id); });
    };
    auto const frames = database.frames();
    auto const leaf = std::ranges::max_element(frames, {}, [&](LogFrame const& frame) {
        return frame.frame.commit == 0 && is_table_leaf(frame) ? moved_onto(frame) : 0;
    });
    ASSERT_GT(moved_onto(*leaf), 0);
    kivo::test::overwrite_bytes(database.log(), kivo::test::frame_at(leaf->index, page_size) + kivo::test::frame_header_size + 200,
                                std::string(16, '\x55'));

    auto const verdict = carry_from(database.directory(), database.truth(), {}, "rows_moved_onto_a_lost_leaf");

    expect_committed_and_counted(verdict);
    EXPECT_EQ(verdict.carried, database.truth().newest.size());
    EXPECT_GE(verdict.told_possibly_older, documents_on(after, leaf->frame.page).size());
}

// A transaction that writes documents again with a new mark, beside new ones, and spills, then a
// later one that does so again, which the log no longer holds. A frame of the later one, of a table
// leaf the first wrote before, lies copied over a frame of an index's leaf of the first, header and
// all. Whether it names its page or was copied over, its place's frame cannot be proven, and so
// cannot the one after it, a leaf of the index of the lists' order. Every document is carried; one
// of the leaf that frame names is read from the state before its transaction, told possibly older.
// With a later frame of the first transaction's page copied over the order's leaf, the leaf is
// read from its older copy in the file, whose marks are older than the rows': they are carried too.
class AFrameOfALostTransactionCopiedOverAnIndexLeaf : public testing::TestWithParam<bool> {};

TEST_P(AFrameOfALostTransactionCopiedOverAnIndexLeaf, LeavesNothingIntactBehind)
{
    bool const over_the_order = GetParam();
    constexpr std::size_t page_size = 4096;
    SpilledDatabase database(page_size);
    auto texts = database.write_into_the_file(40, [](int) { return 0.1; });
    std::ranges::shuffle(texts, std::mt19937(11));
    texts.resize(20);
    for (auto& text : texts)
        text = edited(text, mark_of(1));
    for (int index = 40; index < 60; ++index)
        texts.push_back(text_of(index, 1, page_size, 0.1));
    database.writer().write(texts);
    database.copy();
    for (auto& text : texts)
        text = edited(text, mark_of(2));
    if (over_the_order)
        texts.push_back(text_of(60, 2, page_size, 0.1));
    database.writer().write(texts);
    auto const writer_log = kivo::test::file_bytes(fs::path(database.writer().file().string() + "-wal"));
    auto const frames = database.frames();
    auto const logged = frames_of(writer_log, page_size);
    auto const later = std::span(logged).subspan(frames.size());
    auto const order = kivo::test::page_stats(database.writer().file(), "documents_by_last_user_modified");
    ASSERT_EQ(order.size(), 1U);
    auto const index_leaf = std::ranges::find_if(frames, [&](LogFrame const& frame) {
        return over_the_order ? frame.frame.page == order.front().page : frame.kind == 10;
    });
    ASSERT_NE(index_leaf, frames.end());
    // Over the order's leaf, a page the first transaction writes again after it; else a table leaf
    // it wrote before.
    auto const written = over_the_order ? std::span(frames).subspan(index_leaf->index + 1)
                                        : std::span(frames).first(index_leaf->index);
    auto const copied = std::ranges::find_if(later, [&](LogFrame const& frame) {
        return frame.frame.commit == 0 && (over_the_order || is_table_leaf(frame))
            && std::ranges::any_of(written, [&](LogFrame const& other) { return other.frame.page == frame.frame.page; });
    });
    ASSERT_NE(copied, later.end());
    kivo::test::overwrite_bytes(database.log(), kivo::test::frame_at(index_leaf->index, page_size),
                                writer_log.substr(kivo::test::frame_at(copied->index, page_size),
                                                  kivo::test::frame_header_size + page_size));

    auto const verdict = carry_from(database.directory(), database.truth(), {},
                                    over_the_order ? "lost_frame_over_the_order_leaf" : "lost_frame_over_an_index_leaf");

    expect_committed_and_counted(verdict);
    EXPECT_EQ(verdict.carried, database.truth().newest.size());
}

INSTANTIATE_TEST_SUITE_P(Leaves, AFrameOfALostTransactionCopiedOverAnIndexLeaf, testing::Bool(),
                         [](auto const& info) { return std::string(info.param ? "order" : "first_index_leaf"); });

} // namespace
} // namespace carry_spilled_log_test
