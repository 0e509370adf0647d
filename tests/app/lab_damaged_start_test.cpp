// Real starts of the application on a lab's database damaged where damage hides most from
// SQLite: the file's header, its schema page, an interior page of the documents' table, half the
// file, every page after the first, the log's header and its first frames after the log was begun
// again over a transaction that spilled. Each start ends normally within a few times the time and
// the memory of an undamaged start of the same database, the new database holds every document
// whose pages are intact, text for text but for those the notice tells may not be as last saved,
// and the notice never tells fewer documents left behind than were. A carry that fills the
// disk is finished by a start once there is room, bringing back none of what the user removed in
// between, and one the system ends (a log-out) is told at the next start.

#include "damaged_files.h"
#include "kivo_home.h"
#include "kivo_start.h"
#include "lab_database.h"
#include "own_disk.h"
#include "virtual_display.h"

#include "foundation/data/database/database.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kivo::test::KivoStart;
using kivo::test::lab::DocumentKey;
using kivo::test::lab::LabDatabase;
using kivo::test::lab::Texts;

QString const set_aside = QStringLiteral("Kivo's database was damaged. Kivo started a new one");
QString const found_running = QStringLiteral("Kivo found damage in its database.");
QString const window_up = QStringLiteral("User interface created");
QString const found_sound = QStringLiteral("The check of every page of the database 'kivo_db' found it sound");

using Home = kivo::test::KivoHome;

// What the notice said was left behind.
struct Told {
    // The count it gives, if any.
    std::optional<int> count;
    // Whether it says that the count is a least one, or that some are left without a count.
    bool at_least = false;
    bool disk_full = false;
    // How many documents it says may not be as they were last saved.
    int possibly_older = 0;
};

// The last damaged-database notice in a run's output.
std::optional<Told> told_in(QString const& output)
{
    static QRegularExpression const notice(QStringLiteral("Message: \\tKivo's database was damaged[^\\n]*\\nExtended:\\t([^\\n]*)"));
    std::optional<QString> extended;
    for (auto match = notice.globalMatch(output); match.hasNext();)
        extended = match.next().captured(1);
    if (!extended)
        return std::nullopt;
    static QRegularExpression const count(QStringLiteral("(At least |The disk is full: )?(\\d+) documents? (could not|of the)"));
    Told told;
    if (auto const match = count.match(*extended); match.hasMatch()) {
        told.count = match.captured(2).toInt();
        told.at_least = match.captured(1) == QLatin1String("At least ");
        told.disk_full = match.captured(1).startsWith(QLatin1String("The disk"));
    } else {
        told.at_least = extended->contains(QLatin1String("Some documents could not be read"));
    }
    static QRegularExpression const possibly_older(QStringLiteral("(\\d+) documents? may not be as"));
    if (auto const match = possibly_older.match(*extended); match.hasMatch())
        told.possibly_older = match.captured(1).toInt();
    return told;
}

using kivo::test::StartLog;

// What a start cost up to a point: the processor time it took, which a busy machine does not
// stretch as it stretches the time on the clock, and the most memory it held.
struct StartCost {
    double seconds = 0;
    long peak_kb = 0;
};

StartCost cost_of(KivoStart const& start)
{
    return {start.processor_seconds().value_or(0), start.peak_memory_kb().value_or(0)};
}

// What an undamaged start cost once its window was up, and once its lists were read and the check of
// every page, which reads every page as a carry does, found the file sound.
struct UndamagedStart {
    StartCost window_up;
    StartCost checked;
};

// A start over an undamaged copy of `fixture`: the measure of a start over a damaged copy of it
// right after.
UndamagedStart undamaged_start(fs::path const& fixture)
{
    Home const home(fixture);
    StartLog const log(home.data());
    KivoStart kivo(KIVO_BINARY, home.folder.path());
    UndamagedStart cost;
    EXPECT_TRUE(kivo.wait_for_output(window_up)) << kivo.output().toStdString();
    cost.window_up = cost_of(kivo);
    EXPECT_TRUE(kivo.wait_until([&] { return log.text().contains(found_sound); })) << log.text().toStdString();
    cost.checked = cost_of(kivo);
    EXPECT_EQ(kivo.terminate(), 0) << kivo.output().toStdString();
    return cost;
}

// A start over a damaged copy of a fixture reads the damaged file and writes the new database
// before its window is up: at most a few times the processor time of a whole undamaged start, and
// a few times the memory an undamaged start holds at the same point (its window up; or its lists
// read, for a start that found the damage while it read them), as it reads the damaged file a piece
// at a time and keeps a few bytes of each page. Measured here: a carry takes 1.1 to 1.4 times a
// whole undamaged start's time and 1.7 times the memory of its window; a start that found the
// damage as much as the undamaged one.
constexpr double most_time_factor = 3.0;
constexpr double most_memory_factor = 2.5;

void expect_within_the_undamaged_start(StartCost const& cost, UndamagedStart const& undamaged, bool lists_read)
{
    auto const& same_point = lists_read ? undamaged.checked : undamaged.window_up;
    std::cout << "start: " << cost.seconds << " s, " << cost.peak_kb / 1024 << " MB; undamaged: " << undamaged.checked.seconds
              << " s, " << same_point.peak_kb / 1024 << " MB" << std::endl;
    EXPECT_LE(cost.seconds, most_time_factor * undamaged.checked.seconds);
    EXPECT_LE(static_cast<double>(cost.peak_kb), most_memory_factor * static_cast<double>(same_point.peak_kb));
}

// Starts the application over `home`, a copy of `fixture` damaged, until its window is up and the
// log holds one of `texts`; the log of the start, or nothing when it took too long. The start is
// then ended as a log-out ends it; it took a few times the undamaged start's time and memory at
// most.
std::optional<QString> start_until_logged(Home const& home, fs::path const& fixture, QStringList const& texts)
{
    auto const undamaged = undamaged_start(fixture);
    StartLog const log(home.data());
    KivoStart kivo(KIVO_BINARY, home.folder.path());
    bool const logged = kivo.wait_until([&] {
        if (!kivo.output().contains(window_up))
            return false;
        auto const text = log.text();
        return std::ranges::any_of(texts, [&](QString const& wanted) { return text.contains(wanted); });
    });
    EXPECT_TRUE(logged) << kivo.output().toStdString() << log.text().toStdString();
    expect_within_the_undamaged_start(cost_of(kivo), undamaged, log.text().contains(found_running));
    EXPECT_EQ(kivo.terminate(), 0) << kivo.output().toStdString();
    return logged ? std::optional(log.text()) : std::nullopt;
}

// Starts the application until a start sets the damaged database aside (the start after the one
// that finds damage while running does); that start's log.
std::optional<QString> start_until_set_aside(Home const& home, fs::path const& fixture)
{
    for (int start = 0; start < 2; ++start) {
        auto const log = start_until_logged(home, fixture, {set_aside, found_running});
        if (!log || log->contains(set_aside))
            return log;
    }
    return std::nullopt;
}

// Of the reused copy: which documents damage to its log leaves whole.
enum class Reused {
    No,
    // Every one: the frames of the log's current round count through their checksums.
    AllIntact,
    // Those that lie on no page its first frames hold: those frames are damaged, and the frame after
    // the last of them, whose sum was damaged with them, no sum proves.
    AllButOnFirstFrames,
};

struct LabCase {
    char const* kind;
    // Damages the copy in the data folder; the pages of the main file it damaged.
    std::function<std::set<std::uint32_t>(fs::path const& data, LabDatabase const& lab)> damage;
    Reused reused = Reused::No;
    // Of a reused copy whose first frames are damaged, how many are lost.
    std::size_t frames_lost = 0;
    friend void PrintTo(LabCase const& c, std::ostream* os) { *os << c.kind; }
};

// The reused copy's documents that lie on no page its log's first `frames` frames hold.
std::set<DocumentKey> off_first_frames(LabDatabase const& lab, std::size_t frames)
{
    std::set<std::uint32_t> lost(lab.reused_frame_pages.begin(),
                                 lab.reused_frame_pages.begin() + static_cast<std::ptrdiff_t>(frames));
    std::set<DocumentKey> documents;
    for (auto const& [document, pages] : lab.reused_pages)
        if (std::ranges::none_of(pages, [&](auto const page) { return lost.contains(page); }))
            documents.insert(document);
    return documents;
}

std::set<std::uint32_t> pages_from(std::uint32_t first, std::uint32_t last)
{
    std::set<std::uint32_t> pages;
    for (auto page = first; page <= last; ++page)
        pages.insert(page);
    return pages;
}

class LabDamagedStart : public testing::TestWithParam<LabCase> {};

TEST_P(LabDamagedStart, CarriesEveryDocumentOnIntactPagesAndNeverUndercounts)
{
    auto const& lab = kivo::test::lab::lab_database();
    bool const reused = GetParam().reused != Reused::No;
    Home const home(reused ? lab.reused() : lab.closed());
    auto const damaged = GetParam().damage(home.data(), lab);
    auto const& written = reused ? lab.reused_texts : lab.closed_texts;
    std::set<DocumentKey> intact;
    if (GetParam().reused == Reused::AllIntact)
        for (auto const& [document, text] : written)
            intact.insert(document);
    else if (GetParam().reused == Reused::AllButOnFirstFrames)
        intact = off_first_frames(lab, GetParam().frames_lost);
    else
        intact = kivo::test::lab::intact(lab, damaged);

    auto const output = start_until_set_aside(home, reused ? lab.reused() : lab.closed());
    ASSERT_TRUE(output.has_value());
    auto const carried = kivo::test::lab::documents_in(home.data());

    std::size_t missing = 0;
    for (auto const& document : intact) {
        auto const found = carried.find(document);
        if (found == carried.end() || found->second != written.at(document))
            ++missing;
    }
    EXPECT_EQ(missing, 0U) << "of " << intact.size() << " intact documents";
    auto const told = told_in(*output);
    ASSERT_TRUE(told.has_value());
    // A text not as last written is one the notice tells may not be as last saved.
    int not_as_written = 0;
    for (auto const& [document, text] : carried)
        if (written.count(document) == 0 || written.at(document) != text)
            ++not_as_written;
    EXPECT_LE(not_as_written, told->possibly_older);

    auto const left_behind = static_cast<int>(written.size() - carried.size());
    if (left_behind > 0) {
        EXPECT_TRUE(told->at_least || told->count.value_or(0) >= left_behind)
            << left_behind << " left behind, told " << told->count.value_or(-1) << " (" << output->toStdString() << ")";
    }
    RecordProperty("documents", static_cast<int>(written.size()));
    RecordProperty("intact", static_cast<int>(intact.size()));
    RecordProperty("carried", static_cast<int>(carried.size()));
    RecordProperty("told_left_behind", (told->at_least ? "at least " : "") + std::to_string(told->count.value_or(0)));
    RecordProperty("told_possibly_older", told->possibly_older);
    std::cout << GetParam().kind << ": " << written.size() << " documents, " << intact.size() << " intact, "
              << carried.size() << " carried (" << told->possibly_older << " told possibly older), " << left_behind
              << " left behind, told " << (told->at_least ? "at least " : "") << told->count.value_or(0) << std::endl;

    // The next start over the new database lists the same.
    KivoStart next(KIVO_BINARY, home.folder.path());
    EXPECT_TRUE(next.wait_for_output(window_up)) << next.output().toStdString();
    EXPECT_EQ(next.terminate(), 0) << next.output().toStdString();
    EXPECT_EQ(kivo::test::lab::documents_in(home.data()), carried);
}

using kivo::test::damaged::file_in;
using kivo::test::damaged::log_in;
using kivo::test::damaged::overwrite_at;
using kivo::test::damaged::overwrite_page;

INSTANTIATE_TEST_SUITE_P(
    Lab, LabDamagedStart,
    testing::Values(
        LabCase{"file_header",
                [](fs::path const& data, LabDatabase const&) {
                    overwrite_at(file_in(data), 0, 100);
                    return std::set<std::uint32_t>{1};
                }},
        LabCase{"schema_page",
                [](fs::path const& data, LabDatabase const& lab) {
                    overwrite_at(file_in(data), 100, lab.page_size - 100);
                    return std::set<std::uint32_t>{1};
                }},
        LabCase{"table_interior",
                [](fs::path const& data, LabDatabase const& lab) {
                    auto const [page_size, pages] = kivo::test::damaged::pages_of(file_in(lab.closed()), "documents", "internal");
                    auto const page = pages.at(pages.size() / 2);
                    overwrite_page(file_in(data), page_size, page);
                    return std::set<std::uint32_t>{page};
                }},
        LabCase{"cut_to_half",
                [](fs::path const& data, LabDatabase const& lab) {
                    auto const kept = lab.page_count / 2;
                    fs::resize_file(file_in(data), kept * lab.page_size);
                    return pages_from(kept + 1, lab.page_count);
                }},
        LabCase{"every_page_after_the_first",
                [](fs::path const& data, LabDatabase const& lab) {
                    overwrite_at(file_in(data), lab.page_size, (lab.page_count - 1) * lab.page_size);
                    return pages_from(2, lab.page_count);
                }},
        // The log's current round removed documents: the file's older copies of its pages that
        // SQLite reads without the log give none of them back.
        LabCase{"log_header_after_reuse",
                [](fs::path const& data, LabDatabase const&) {
                    overwrite_at(log_in(data), 0, 32);
                    return std::set<std::uint32_t>{};
                },
                Reused::AllIntact},
        LabCase{"log_salt_after_reuse",
                [](fs::path const& data, LabDatabase const&) {
                    overwrite_at(log_in(data), 16, 8);
                    return std::set<std::uint32_t>{};
                },
                Reused::AllIntact},
        // A page number no file of these bytes holds under a header zeroed: the frame's sum, which
        // the second frame proves, tells its page from the header's a few at most.
        LabCase{"log_first_frame_names_a_wild_page",
                [](fs::path const& data, LabDatabase const&) {
                    kivo::test::overwrite_bytes(log_in(data), 0, std::string(32, '\0'));
                    kivo::test::overwrite_bytes(log_in(data), 32, std::string("\x01\xc9\xc3\x80", 4));
                    return std::set<std::uint32_t>{};
                },
                Reused::AllButOnFirstFrames, 1},
        LabCase{"log_begins_in_noise",
                [](fs::path const& data, LabDatabase const&) {
                    overwrite_at(log_in(data), 0, 64);
                    return std::set<std::uint32_t>{};
                },
                Reused::AllButOnFirstFrames, 2},
        LabCase{"log_header_and_three_frames_noise",
                [](fs::path const& data, LabDatabase const& lab) {
                    overwrite_at(log_in(data), 0, 32 + 3 * (24 + lab.page_size));
                    return std::set<std::uint32_t>{};
                },
                Reused::AllButOnFirstFrames, 4}),
    [](auto const& info) { return std::string(info.param.kind); });

// A log-out ends the run while it carries: the notice of what was carried is shown at the next start.
TEST(LabDamagedStartEnded, ByTheSystemDuringTheCarryTellsTheCarryAtTheNextStart)
{
    auto const& lab = kivo::test::lab::lab_database();
    Home const home(lab.closed());
    overwrite_at(file_in(home.data()), 0, 100);
    {
        KivoStart first(KIVO_BINARY, home.folder.path());
        ASSERT_TRUE(first.wait_until([&] { return kivo::test::any_entry_starting_with(home.data(), "kivo_db.carrying-"); }))
            << first.output().toStdString();
        EXPECT_EQ(first.terminate(), 0) << first.output().toStdString();
    }
    auto const next = start_until_logged(home, lab.closed(), {set_aside});
    ASSERT_TRUE(next.has_value());
    EXPECT_TRUE(
        next->contains(QStringLiteral("Kivo started a new one with the %1 documents it could read.").arg(lab.closed_texts.size())))
        << next->toStdString();
}

// On a screen, the start shows that Kivo is repairing its database while it carries, and a log-out
// ends the start there: the carry stays marked, for the next start to finish.
TEST(LabDamagedStartEnded, ByTheSystemWhileTheRepairWindowIsShown)
{
    kivo::test::VirtualDisplay const display;
    auto const& lab = kivo::test::lab::lab_database();
    Home const home(lab.closed());
    overwrite_at(file_in(home.data()), 0, 100);
    KivoStart first(KIVO_BINARY, home.folder.path(), 120000, QStringLiteral("xcb"));
    ASSERT_TRUE(first.wait_for_output(QStringLiteral("Kivo shows that it repairs its database"))) << first.output().toStdString();

    EXPECT_EQ(first.terminate(), 0) << first.output().toStdString();

    EXPECT_FALSE(first.output().contains(window_up)) << first.output().toStdString();
    EXPECT_TRUE(fs::exists(home.data() / "kivo_db.carry-unfinished"));
}

// Removes a few of the documents the new database in the data folder holds, as the user does in
// the window between two starts; which.
std::vector<DocumentKey> remove_some_carried(fs::path const& data)
{
    std::vector<DocumentKey> removed;
    for (auto const& [document, text] : kivo::test::lab::documents_in(data)) {
        removed.push_back(document);
        if (removed.size() == 5)
            break;
    }
    osr::foundation::data::Database database("kivo_db", {"Kivo", "test"}, data);
    for (auto const& document : removed)
        database.remove(document.id, document.scope, document.type);
    return removed;
}

// Run on a disk of its own (kivo::test::OwnDisk), over the lab's database the run that started it made.
void carry_onto_a_disk_that_fills(fs::path const& lab)
{
    auto const written = kivo::test::lab::documents_in(lab);
    auto const size = fs::file_size(file_in(lab));
    Home const home;
    auto const data = home.data();
    // Room for the kept database and a fifth of what the new one needs.
    kivo::test::OwnDisk disk(data, size + size / 5);
    ASSERT_TRUE(disk.mounted()) << "no file system could be mounted";
    home.put(lab);
    overwrite_at(file_in(data), 0, 100);
    {
        // The full disk takes no line of the log file either: what the start met is in its output.
        auto const undamaged = undamaged_start(lab);
        KivoStart first(KIVO_BINARY, home.folder.path());
        EXPECT_TRUE(first.wait_for_output(window_up)) << first.output().toStdString();
        expect_within_the_undamaged_start(cost_of(first), undamaged, false);
        EXPECT_EQ(first.terminate(), 0) << first.output().toStdString();
        EXPECT_TRUE(first.output().contains(QStringLiteral("The disk filled while the documents of the damaged database were carried")))
            << first.output().toStdString();
        EXPECT_TRUE(fs::exists(data / "kivo_db.carry-unfinished"));
        auto const carried = kivo::test::lab::documents_in(data).size();
        EXPECT_LT(carried, written.size());
        std::cout << "disk full: " << carried << " of " << written.size() << " carried" << std::endl;
    }
    ASSERT_TRUE(disk.grow_to(4 * size));
    // The user removes some of what was carried before the carry is finished.
    auto expected = written;
    auto const removed = remove_some_carried(data);
    ASSERT_FALSE(removed.empty());
    for (auto const& document : removed)
        expected.erase(document);
    auto const next = start_until_logged(home, lab, {set_aside});
    ASSERT_TRUE(next.has_value());
    EXPECT_TRUE(next->contains(QStringLiteral("Kivo started a new one with the %1 documents it could read.").arg(written.size())))
        << next->toStdString();
    EXPECT_EQ(kivo::test::lab::documents_in(data), expected);
    EXPECT_FALSE(fs::exists(data / "kivo_db.carry-unfinished"));
}

// A carry cut short by a full disk stays marked and the start after space returns finishes it.
TEST(LabDamagedStartOnAFullDisk, IsFinishedByTheStartAfterSpaceReturns)
{
    if (auto const lab = kivo::test::own_disk_value()) {
        carry_onto_a_disk_that_fills(*lab);
        return;
    }
    auto const run = kivo::test::run_again_with_own_disk(kivo::test::lab::lab_database().closed().string());
    if (!run)
        GTEST_SKIP() << "the system allows this user no mount namespace of its own";
    std::cout << run->output;
    EXPECT_TRUE(run->passed);
}

} // namespace
