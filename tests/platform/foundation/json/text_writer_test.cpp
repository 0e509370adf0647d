// The streaming writer gives the text nlohmann's ordered_json dumps for the same codec calls, byte
// for byte: every encoding, every escape, unfilled places and null members left out at every depth.

#include "null_members.h"
#include "foundation/json/codec.h"
#include "sample_records.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace json = osr::foundation::json;

namespace {

using Nulls = json::TextWriter::MemberNulls;

using kivo::test::erase_null_members;

// What the writer replaced: the ordered tree, its null members erased on request, dumped.
template<class T>
std::string tree_text(T const& value, Nulls nulls)
{
    // The tree always gets its null members first and loses them afterwards, whereas the writer
    // has to leave them out while it is streaming.
    auto document = json::to_json(value);
    if (nulls == Nulls::LeftOut)
        erase_null_members(document);
    return document.dump();
}

// Checks both null modes, since a record can match in one and differ in the other. The trace names
// the mode in a failure message.
template<class T>
void expect_same_text(T const& value)
{
    for (auto const nulls : {Nulls::Written, Nulls::LeftOut}) {
        SCOPED_TRACE(nulls == Nulls::Written ? "nulls written" : "null members left out");
        EXPECT_EQ(json::write(value, nulls), tree_text(value, nulls));
    }
}

// The full record with another name and ratio, and the numbers a double text gets wrong most easily.
sample::Record record_with(std::string name, double ratio)
{
    // The ratio must be finite, because a plain double that is NaN or infinite makes the write
    // throw.
    auto record = sample::full_record();
    record.name = std::move(name);
    record.ratio = ratio;
    // The same ratio is written here as text and in the table below as a bare number, so both
    // number formats are compared.
    record.values.push_back(sample::DoubleVectorValue{{1e300, -0.0, ratio}});
    // Replaces the MultiSignal of the full record, so the other alternative is written as well.
    record.wavelengths = sample::SampleReference{405, 620};
    record.table.rows.push_back({sample::Cell{ratio}});
    // A row without cells, which must come out as [].
    record.table.rows.emplace_back();
    // Keys need escaping just as values do: this one holds a line break and quotes.
    record.counts["plates\n\"two\""] = 2;
    return record;
}

} // namespace

TEST(JsonTextWriter, WritesEveryRecordAsTheTreeDumpsIt)
{
    std::vector<sample::Record> records;
    for (auto const& name : {std::string("Plate \"A\" \\ 1/2"), std::string("µg/ml – ü, 日本語"),
                             std::string("tab\there, line\nbreak, \x01\x1f and \x7f"), std::string()})
        for (double const ratio : {0.1, 100.0, -0.0, 1e21, 1e-7, 5e-324, std::numeric_limits<double>::max(), 3.0})
            records.push_back(record_with(name, ratio));
    // A default record, whose empty optionals and shared pointer are null and so vanish in the
    // mode that leaves nulls out.
    sample::Record empty;
    records.push_back(empty);
    empty.wavelengths = sample::MultiSignal{};
    // An empty text is not null, so it must stay in both modes.
    empty.note = "";
    records.push_back(empty);
    for (auto const& record : records) {
        SCOPED_TRACE(record.name);
        expect_same_text(record);
    }
}

// The codecs' calls in every order the writer must follow, played on a tree and on the writer.
TEST(JsonTextWriter, FollowsTheCallsAsATreeTakesThem)
{
    struct Case {
        char const* what;
        std::function<void(nlohmann::ordered_json&)> tree;
        std::function<void(json::TextSlot&)> text;
    };
    // One script for both: the same calls on either kind of place.
    auto const both = [](char const* what, auto script) {
        // Each side gets its own copy of the generic script, instantiated once for the tree and
        // once for the writer's slot.
        return Case{what, [script](nlohmann::ordered_json& out) { script(out); },
                    [script](json::TextSlot& out) { script(out); }};
    };
    std::vector<Case> const cases{
        both("nothing written", [](auto&) {}),
        both("a member asked for and left", [](auto& out) {
            // On a tree, merely asking for a member creates it as null, so the writer must account
            // for it although nothing is ever assigned.
            out["a"];
            out["b"] = std::int64_t{1};
            out["c"];
        }),
        both("an element asked for and left", [](auto& out) {
            // out is a reference, so its type has to be stripped before the static array() of
            // either kind can be called.
            out = std::remove_reference_t<decltype(out)>::array();
            out.emplace_back();
            out.emplace_back() = true;
            out.emplace_back();
        }),
        both("an empty slot becomes an object or array", [](auto& out) {
            // The list is finished before out gets its next member: ordered_json keeps members in
            // a vector, so adding one may move them and leave this reference dangling.
            auto& list = out["list"];
            list.emplace_back()["deep"] = std::string("x");
            list.emplace_back() = nullptr;
            out["empty"] = std::remove_reference_t<decltype(out)>::object();
            out["none"] = std::remove_reference_t<decltype(out)>::array();
        }),
        both("every top-level member null", [](auto& out) {
            // With nulls left out no member remains, yet the object has been opened and must still
            // be closed correctly.
            out["a"] = nullptr;
            out["b"];
        }),
        both("nulls first, between and last", [](auto& out) {
            // Only b and d are not null themselves, so a comma may depend only on whether a member
            // has been written before, not on the position in the calls.
            out["a"] = nullptr;
            out["b"] = std::uint64_t{2};
            out["c"] = nullptr;
            out["d"]["inner"] = nullptr;
            out["e"] = nullptr;
        }),
        both("a scalar at the top", [](auto& out) { out = 0.5; }),
        both("null at the top", [](auto& out) { out = nullptr; }),
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.what);
        for (auto const nulls : {Nulls::Written, Nulls::LeftOut}) {
            // Tree and writer are made anew for each mode, because the erasing changes the tree
            // and a writer takes its mode at construction.
            nlohmann::ordered_json tree;
            c.tree(tree);
            if (nulls == Nulls::LeftOut)
                erase_null_members(tree);
            json::TextWriter writer(nulls);
            c.text(writer.root());
            EXPECT_EQ(writer.finish(), tree.dump());
        }
    }
}

TEST(JsonTextWriter, TextThatIsNotUtf8FailsWithTheTreesMessage)
{
    auto record = record_with("\xff\xfe", 1.0);
    std::string tree_message;
    try {
        (void)json::to_json(record).dump();
    } catch (nlohmann::json::exception const& e) {
        // The expected message is taken from nlohmann at run time, so the test does not depend on
        // the wording of one library version.
        tree_message = e.what();
    }
    // Stops here if the dump did not throw; otherwise the comparison below would run against a
    // bare prefix.
    ASSERT_FALSE(tree_message.empty());
    try {
        (void)json::write(record);
        FAIL() << "write succeeded";
    } catch (std::runtime_error const& e) {
        EXPECT_EQ(std::string(e.what()), "An error occured while writing to JSON: " + tree_message);
    }
}

TEST(JsonTextWriter, AValueWrittenTwiceIntoOnePlaceIsAProgrammingError)
{
    json::TextWriter writer;
    // A tree would simply overwrite the first value. The writer streams its text, so a second
    // assignment to the same slot must throw std::logic_error.
    auto& member = writer.root()["a"];
    member = true;
    EXPECT_THROW(member = false, std::logic_error);
    // Needs its own writer, as the first one's root is already an object. Here the root holds a
    // number and can no longer take members.
    json::TextWriter scalar;
    scalar.root() = std::int64_t{1};
    EXPECT_THROW(scalar.root()["a"], std::logic_error);
}
