// The streamed stored text is the text the ordered tree gave before, byte for byte, for every
// stored record type: every frozen version of every protocol and result, each migrated to its
// latest record and stored, a long kinetic result and the document files' meta record.

#include "fixture.h"
#include "null_members.h"
#include "data/protocol/pelquin/v1/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v2/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v3/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v4/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v5/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v6/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v7/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v8/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v9/pelquin_protocol_data.h"
#include "data/protocol/pelquin/pelquin_protocol_serializer.h"
#include "data/protocol/miravex/v1/miravex_protocol_data.h"
#include "data/protocol/miravex/v2/miravex_protocol_data.h"
#include "data/protocol/miravex/v3/miravex_protocol_data.h"
#include "data/protocol/miravex/v4/miravex_protocol_data.h"
#include "data/protocol/miravex/miravex_protocol_serializer.h"
#include "data/protocol/zorvane/v1/zorvane_protocol_data.h"
#include "data/protocol/zorvane/v2/zorvane_protocol_data.h"
#include "data/protocol/zorvane/v3/zorvane_protocol_data.h"
#include "data/protocol/zorvane/v4/zorvane_protocol_data.h"
#include "data/protocol/zorvane/v5/zorvane_protocol_data.h"
#include "data/protocol/zorvane/zorvane_protocol_serializer.h"
#include "data/protocol/undecided/v1/undecided_protocol_data.h"
#include "data/protocol/undecided/v2/undecided_protocol_data.h"
#include "data/protocol/undecided/v3/undecided_protocol_data.h"
#include "data/protocol/undecided/undecided_protocol_serializer.h"
#include "data/assay/pelquin/v1/pelquin_assay_data.h"
#include "data/assay/pelquin/v2/pelquin_assay_data.h"
#include "data/assay/pelquin/v3/pelquin_assay_data.h"
#include "data/assay/pelquin/v4/pelquin_assay_data.h"
#include "data/assay/pelquin/v5/pelquin_assay_data.h"
#include "data/assay/pelquin/v6/pelquin_assay_data.h"
#include "data/assay/pelquin/v7/pelquin_assay_data.h"
#include "data/assay/pelquin/v8/pelquin_assay_data.h"
#include "data/assay/pelquin/v9/pelquin_assay_data.h"
#include "data/assay/pelquin/v10/pelquin_assay_data.h"
#include "data/assay/pelquin/pelquin_assay_serializer.h"
#include "data/assay/miravex/v1/miravex_assay_data.h"
#include "data/assay/miravex/v2/miravex_assay_data.h"
#include "data/assay/miravex/v3/miravex_assay_data.h"
#include "data/assay/miravex/v4/miravex_assay_data.h"
#include "data/assay/miravex/miravex_assay_serializer.h"
#include "data/assay/zorvane/v1/zorvane_assay_data.h"
#include "data/assay/zorvane/v2/zorvane_assay_data.h"
#include "data/assay/zorvane/v3/zorvane_assay_data.h"
#include "data/assay/zorvane/v4/zorvane_assay_data.h"
#include "data/assay/zorvane/v5/zorvane_assay_data.h"
#include "data/assay/zorvane/zorvane_assay_serializer.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "data/assay/miravex/miravex_assay.h"

#include "foundation/data/persistence/document_meta.h"
#include "foundation/json/codec.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <sstream>
#include <string>

namespace {

namespace json = osr::foundation::json;
using Nulls = json::TextWriter::MemberNulls;

using kivo::test::erase_null_members;

// What the streaming writer replaced: the ordered tree, its null members erased on request.
template<class Record>
std::string tree_text(Record const& record, Nulls nulls)
{
    auto document = json::to_json(record);
    // Erases from the tree built here, so the record stays as it was and can be written again in
    // the other mode.
    if (nulls == Nulls::LeftOut)
        erase_null_members(document);
    // Without an indent argument dump() gives compact text, so the streamed text must have no
    // padding either.
    return document.dump();
}

// Compares the texts as strings and not as parsed values, so a change in member order, spacing,
// escaping or number format fails even where the JSON would mean the same.
template<class Record>
void expect_same_text(Record const& record)
{
    // Called without a mode, write() has to keep null members; this line also pins that default.
    EXPECT_EQ(json::write(record), tree_text(record, Nulls::Written));
    EXPECT_EQ(json::write(record, Nulls::LeftOut), tree_text(record, Nulls::LeftOut));
}

// The record of one stored version, read from each of its fixtures, written both ways.
template<class Record>
void expect_writers_agree(std::string const& stem, std::initializer_list<char const*> forms)
{
    // A form is the end of a fixture's name: stem "pelquin_protocol_v1" with form "_locked" reads
    // "pelquin_protocol_v1_locked.json".
    for (auto const* form : forms) {
        // The helper's expectations sit on the same lines for every fixture, so the trace is what
        // tells which one failed.
        SCOPED_TRACE(stem + form);
        // The text is read straight into Record with no migration, so the type given by the caller
        // must be of the version named in the stem.
        expect_same_text(json::read<Record>(kivo::test::fixture(stem + form + ".json")));
    }
}

// Every fixture of the family read as the latest record (migrated where older), stored as before.
template<class Latest>
void expect_latest_written_as_before(std::string const& stem, int latest, bool locked)
{
    using Serializer = osr::foundation::data::Serializer<Latest>;
    // Counts from 1 up to and including `latest`, so each version in between needs a fixture. With
    // a new version, both this number and the type argument change at the call.
    for (int version = 1; version <= latest; ++version) {
        for (auto const* form : {"", "_locked"}) {
            // An empty form has '\0' as its first character, so this skips just "_locked" for
            // families that have no such fixtures.
            if (*form != '\0' && !locked)
                continue;
            // The stem ends in "v" here and the number is added: "pelquin_protocol_v" gives
            // "pelquin_protocol_v3_locked" for version 3.
            auto const name = stem + std::to_string(version) + form;
            SCOPED_TRACE(name);
            // Deserialize takes the text of any version in the loop and returns the latest record,
            // so the migrations run within this call.
            auto const record = Serializer::deserialize(kivo::test::fixture(name + ".json"));
            // The stored form is the one without null members, hence the tree with its nulls
            // erased as the expected text.
            EXPECT_EQ(Serializer::serialize(record), tree_text(record, Nulls::LeftOut));
            // The serializer covers one mode only; this runs the writer itself in both, on a
            // record that came through migration.
            expect_same_text(record);
        }
    }
}

} // namespace

// The family namespaces occur under both data::protocol and data::assay, so each test opens just
// the one it needs within its own body. A new stored version needs a line of its own here and a
// change to the last call.
TEST(StoredTextWriters, PelquinProtocolsOfEveryVersion)
{
    using namespace data::protocol;
    expect_writers_agree<pelquin::v1::PelquinProtocolData>("pelquin_protocol_v1", {"", "_locked"});
    expect_writers_agree<pelquin::v2::PelquinProtocolData>("pelquin_protocol_v2", {"", "_locked"});
    expect_writers_agree<pelquin::v3::PelquinProtocolData>("pelquin_protocol_v3", {"", "_locked"});
    expect_writers_agree<pelquin::v4::PelquinProtocolData>("pelquin_protocol_v4", {"", "_locked"});
    expect_writers_agree<pelquin::v5::PelquinProtocolData>("pelquin_protocol_v5", {"", "_locked"});
    expect_writers_agree<pelquin::v6::PelquinProtocolData>("pelquin_protocol_v6", {"", "_locked"});
    expect_writers_agree<pelquin::v7::PelquinProtocolData>("pelquin_protocol_v7", {"", "_locked"});
    expect_writers_agree<pelquin::v8::PelquinProtocolData>("pelquin_protocol_v8", {"", "_locked"});
    expect_writers_agree<pelquin::v9::PelquinProtocolData>("pelquin_protocol_v9", {"", "_locked"});
    // Nine versions in two forms make 18 texts, each brought to v9 before it is written.
    expect_latest_written_as_before<pelquin::v9::PelquinProtocolData>("pelquin_protocol_v", 9, true);
}

TEST(StoredTextWriters, MiravexProtocolsOfEveryVersion)
{
    using namespace data::protocol;
    expect_writers_agree<miravex::v1::MiravexProtocolData>("miravex_protocol_v1", {"", "_locked"});
    expect_writers_agree<miravex::v2::MiravexProtocolData>("miravex_protocol_v2", {"", "_locked"});
    expect_writers_agree<miravex::v3::MiravexProtocolData>("miravex_protocol_v3", {"", "_locked"});
    expect_writers_agree<miravex::v4::MiravexProtocolData>("miravex_protocol_v4", {"", "_locked"});
    expect_latest_written_as_before<miravex::v4::MiravexProtocolData>("miravex_protocol_v", 4, true);
}

TEST(StoredTextWriters, ZorvaneProtocolsOfEveryVersion)
{
    using namespace data::protocol;
    expect_writers_agree<zorvane::v1::ZorvaneProtocolData>("zorvane_protocol_v1", {"", "_locked"});
    expect_writers_agree<zorvane::v2::ZorvaneProtocolData>("zorvane_protocol_v2", {"", "_locked"});
    expect_writers_agree<zorvane::v3::ZorvaneProtocolData>("zorvane_protocol_v3", {"", "_locked"});
    expect_writers_agree<zorvane::v4::ZorvaneProtocolData>("zorvane_protocol_v4", {"", "_locked"});
    expect_writers_agree<zorvane::v5::ZorvaneProtocolData>("zorvane_protocol_v5", {"", "_locked"});
    expect_latest_written_as_before<zorvane::v5::ZorvaneProtocolData>("zorvane_protocol_v", 5, true);
}

// Follows the other protocol families, with three versions in two forms: six texts end up as v3
// records.
TEST(StoredTextWriters, UndecidedProtocolsOfEveryVersion)
{
    using namespace data::protocol;
    expect_writers_agree<undecided::v1::UndecidedProtocolData>("undecided_protocol_v1", {"", "_locked"});
    expect_writers_agree<undecided::v2::UndecidedProtocolData>("undecided_protocol_v2", {"", "_locked"});
    expect_writers_agree<undecided::v3::UndecidedProtocolData>("undecided_protocol_v3", {"", "_locked"});
    expect_latest_written_as_before<undecided::v3::UndecidedProtocolData>("undecided_protocol_v", 3, true);
}

// Results are read from the plain fixture alone, so the list of forms holds just the empty one.
TEST(StoredTextWriters, PelquinResultsOfEveryVersion)
{
    using namespace data::assay;
    expect_writers_agree<pelquin::v1::PelquinAssayData>("pelquin_assay_v1", {""});
    expect_writers_agree<pelquin::v2::PelquinAssayData>("pelquin_assay_v2", {""});
    expect_writers_agree<pelquin::v3::PelquinAssayData>("pelquin_assay_v3", {""});
    expect_writers_agree<pelquin::v4::PelquinAssayData>("pelquin_assay_v4", {""});
    expect_writers_agree<pelquin::v5::PelquinAssayData>("pelquin_assay_v5", {""});
    expect_writers_agree<pelquin::v6::PelquinAssayData>("pelquin_assay_v6", {""});
    expect_writers_agree<pelquin::v7::PelquinAssayData>("pelquin_assay_v7", {""});
    expect_writers_agree<pelquin::v8::PelquinAssayData>("pelquin_assay_v8", {""});
    expect_writers_agree<pelquin::v9::PelquinAssayData>("pelquin_assay_v9", {""});
    expect_writers_agree<pelquin::v10::PelquinAssayData>("pelquin_assay_v10", {""});
    // With false the "_locked" form is skipped, which leaves ten texts, one for each version.
    expect_latest_written_as_before<pelquin::v10::PelquinAssayData>("pelquin_assay_v", 10, false);
}

TEST(StoredTextWriters, MiravexResultsOfEveryVersion)
{
    using namespace data::assay;
    expect_writers_agree<miravex::v1::MiravexAssayData>("miravex_assay_v1", {""});
    expect_writers_agree<miravex::v2::MiravexAssayData>("miravex_assay_v2", {""});
    expect_writers_agree<miravex::v3::MiravexAssayData>("miravex_assay_v3", {""});
    expect_writers_agree<miravex::v4::MiravexAssayData>("miravex_assay_v4", {""});
    expect_latest_written_as_before<miravex::v4::MiravexAssayData>("miravex_assay_v", 4, false);
}

TEST(StoredTextWriters, ZorvaneResultsOfEveryVersion)
{
    using namespace data::assay;
    expect_writers_agree<zorvane::v1::ZorvaneAssayData>("zorvane_assay_v1", {""});
    expect_writers_agree<zorvane::v2::ZorvaneAssayData>("zorvane_assay_v2", {""});
    expect_writers_agree<zorvane::v3::ZorvaneAssayData>("zorvane_assay_v3", {""});
    expect_writers_agree<zorvane::v4::ZorvaneAssayData>("zorvane_assay_v4", {""});
    expect_writers_agree<zorvane::v5::ZorvaneAssayData>("zorvane_assay_v5", {""});
    expect_latest_written_as_before<zorvane::v5::ZorvaneAssayData>("zorvane_assay_v", 5, false);
}

TEST(StoredTextWriters, PelquinResultsOfTheOldestVersionWithRowsThatCannotBePlaced)
{
    using namespace data::assay;
    // Both texts are read and written as v1 records only; this test doesn't migrate them to the
    // latest version.
    expect_writers_agree<pelquin::v1::PelquinAssayData>("pelquin_assay_v1", {"_malformed", "_rogue"});
}

TEST(StoredTextWriters, KineticMiravexResult)
{
    namespace module = osr::foundation::data::module;
    // `auto` makes a copy, which is needed because the assay and its protocol are temporaries that
    // end with this statement.
    auto record = data::assay::miravex::MiravexAssay(data::protocol::miravex::MiravexProtocol()).data();
    // Has to come before the loop, which reaches into `kinetic` through ->.
    record.kinetic.emplace();
    // A fixed time instead of the current one, so every run writes the same text.
    auto const start = std::chrono::system_clock::time_point(std::chrono::seconds(1700000000));
    // 20 cycles of 96 wells give 1920 values.
    for (int cycle = 0; cycle < 20; ++cycle) {
        module::v1::PlateMeasurement plate;
        // The small term gives the numbers many digits, so both writers must format doubles alike:
        // cycle 2, well 3 is 2 + 3.75 + 0.000000003 = 5.750000003. Its time lies 3 microseconds
        // after the start, which tests fractions of a second as well.
        for (int well = 0; well < 96; ++well)
            plate.values.push_back(
                {{cycle + well * 1.25 + 1e-9 * well, std::nullopt}, start + std::chrono::microseconds(well), "RFU"});
        // Cycles lie 30 seconds apart, so the last one, cycle 19, is stamped 570 seconds after the
        // start. Each holds a single plate.
        record.kinetic->measurements.push_back({start + std::chrono::seconds(30 * cycle), {plate}});
    }
    using Serializer = osr::foundation::data::Serializer<decltype(record)>;
    // The serializer is chosen by the record's own type, so the test needs no version number and
    // follows when data() returns a newer one.
    EXPECT_EQ(Serializer::serialize(record), tree_text(record, Nulls::LeftOut));
    expect_same_text(record);
}

TEST(StoredTextWriters, DocumentFileMeta)
{
    using osr::foundation::data::persistence::DocumentMeta;
    // The meta record is checked through the writer alone, once as read from its fixture and once
    // as built in code.
    expect_writers_agree<DocumentMeta>("document_meta_v1", {""});
    // The values are given by position, so a changed member order in DocumentMeta has to be
    // followed here.
    expect_same_text(DocumentMeta{1, "com.ostrel.test", "Kivo", "2026.9.3", "c2lnbmF0dXJl", "#00ff00"});
}
