/*
 * Declares plain structs with Boost.Describe lists, which decide what the codec stores: a
 * described member is written under its name in list order, and an undescribed one is skipped in
 * both directions. Between them the types cover inheritance, enums, optionals, shared pointers,
 * maps, tagged unions and untagged variants. full_record fills a Record with boundary values, and
 * the tests compare against literal texts made from them, so a value changed here must be changed
 * there too.
 */
#pragma once

// Stored records shaped like the documents' own, shared by the codec tests.

#include "foundation/data/v2/serializable_double.h"
#include "foundation/json/attributes.h"

#include <boost/describe.hpp>
#include <boost/uuid/string_generator.hpp>
#include <boost/uuid/uuid.hpp>

#include <chrono>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sample {

using osr::foundation::data::detail::SerializableDouble;
using osr::foundation::json::Literal;
using osr::foundation::json::TaggedUnion;

enum class Unit { Seconds, Minutes };
BOOST_DESCRIBE_ENUM(Unit, Seconds, Minutes)

struct Module {
    // The braces give a default module the nil uuid even where Boost's uuid is a plain aggregate
    // that would otherwise stay uninitialised.
    boost::uuids::uuid id{};
    std::string urn;
};
BOOST_DESCRIBE_STRUCT(Module, (), (id, urn))

struct Kinetic : Module {
    // The byte-sized underlying type does not show in the JSON: the name "Infinite" is stored, not
    // a number.
    enum class Mode : std::uint8_t { Fixed, Infinite };
    BOOST_DESCRIBE_NESTED_ENUM(Mode, Fixed, Infinite)

    std::int64_t interval = 0;
    Unit unit = Unit::Seconds;
    Mode mode = Mode::Fixed;
};
// Naming Module as a base is what brings id and urn into the stored object, ahead of the members
// listed here.
BOOST_DESCRIBE_STRUCT(Kinetic, (Module), (interval, unit, mode))

struct DoubleValue {
    // Stored under "value_id" beside the members; on reading, this text selects the alternative,
    // so changing it makes documents already stored unreadable.
    static constexpr std::string_view json_tag = "DoubleValue";
    SerializableDouble value;
};
BOOST_DESCRIBE_STRUCT(DoubleValue, (), (value))

struct StringValue {
    static constexpr std::string_view json_tag = "StringValue";
    std::string value;
};
BOOST_DESCRIBE_STRUCT(StringValue, (), (value))

struct DoubleVectorValue {
    static constexpr std::string_view json_tag = "DoubleVectorValue";
    std::vector<SerializableDouble> value;
};
BOOST_DESCRIBE_STRUCT(DoubleVectorValue, (), (value))

using Value = TaggedUnion<"value_id", DoubleValue, StringValue, DoubleVectorValue>;

using Cell = std::variant<std::string, std::int32_t, double, boost::uuids::uuid>;

struct Table {
    boost::uuids::uuid id{};
    std::vector<std::string> column_names;
    // Rows may differ in length from each other and from column_names. An empty cell is stored as
    // null, so it keeps its position in the row.
    std::vector<std::vector<std::optional<Cell>>> rows;
};
BOOST_DESCRIBE_STRUCT(Table, (), (id, column_names, rows))

struct SampleReference {
    int signal = 0;
    int reference = -1;
};
BOOST_DESCRIBE_STRUCT(SampleReference, (), (signal, reference))

struct MultiSignal {
    // Shares no key with SampleReference, so a stored object can fit only one alternative of
    // Wavelengths.
    std::vector<int> wavelengths;
};
BOOST_DESCRIBE_STRUCT(MultiSignal, (), (wavelengths))

using Wavelengths = std::variant<SampleReference, MultiSignal>;

struct Record {
    // Carries no data of its own: it is written as "3", and reading any other text, or a number,
    // fails.
    Literal<"3"> derived_version;
    std::string name;
    bool starred = false;
    bool fresh = false; // never stored
    // Stored as a number, so 'x' becomes 120.
    char marker = 0;
    std::int8_t tiny = 0;
    std::uint16_t small = 0;
    std::int64_t large = 0;
    std::uint64_t huge = 0;
    double ratio = 0.0;
    float gain = 0.0F;
    // The clock's own tick depends on the standard library, while the next member fixes
    // microseconds; both are stored with six decimals.
    std::chrono::system_clock::time_point created;
    std::chrono::time_point<std::chrono::system_clock, std::chrono::microseconds> scheduled_start;
    std::optional<Kinetic> kinetic;
    std::optional<std::string> note;
    std::vector<Value> values;
    Wavelengths wavelengths;
    Table table;
    std::vector<int> measurements; // stored as "measurement"
    std::map<std::string, int> counts;
    std::shared_ptr<Module> shared;
};
// The order here is the order of the keys. A new member that is declared but not listed would be
// dropped silently on writing and keep its default on reading.
BOOST_DESCRIBE_STRUCT(Record, (),
                      (derived_version, name, starred, marker, tiny, small, large, huge, ratio, gain, created,
                       scheduled_start, kinetic, note, values, wavelengths, table, measurements, counts, shared))

// A record with every member set, the texts and numbers in their awkward forms.
inline Record full_record()
{
    using std::chrono::microseconds;
    boost::uuids::string_generator const uuid_of;
    Record record;
    record.name = "Protocol \"A\" – ü";
    record.starred = true;
    // Set against its default so that a test can tell that it did not travel.
    record.fresh = true;
    record.marker = 'x';
    record.tiny = -128;
    record.small = 65535;
    record.large = std::numeric_limits<std::int64_t>::min();
    // Too large for a signed 64-bit integer, so it must stay unsigned all the way through the
    // codec.
    record.huge = std::numeric_limits<std::uint64_t>::max();
    record.ratio = 0.1;
    record.gain = 0.1F;
    record.created = std::chrono::system_clock::time_point{microseconds{1'781'358'301'123'456}};
    record.scheduled_start = decltype(record.scheduled_start){microseconds{-1}};
    Kinetic kinetic;
    kinetic.id = uuid_of("0f8e3a52-9c1d-4b7e-8a21-5d6c7b8e9f01");
    kinetic.urn = "osr.plq.protocol.kinetic";
    kinetic.interval = 30;
    kinetic.unit = Unit::Minutes;
    kinetic.mode = Kinetic::Mode::Infinite;
    record.kinetic = kinetic;
    // One of each alternative, in an order the tests rely on: they look up values by index.
    record.values = {DoubleValue{std::numeric_limits<double>::quiet_NaN()}, StringValue{"blank"},
                     DoubleVectorValue{{1.5, -std::numeric_limits<double>::infinity()}}};
    record.wavelengths = MultiSignal{{405, 450}};
    record.table.id = uuid_of("a1b2c3d4-e5f6-4789-9abc-def012345678");
    record.table.column_names = {"id", "row", "concentration", "component_id"};
    record.table.rows = {{Cell{"S1"}, Cell{3}, Cell{2.0}, Cell{kinetic.id}}, {std::nullopt, Cell{"not-a-uuid"}}};
    record.measurements = {1, 2, 3};
    // The map sorts its keys, so "plates" is written before "wells".
    record.counts = {{"wells", 96}, {"plates", 1}};
    record.shared = std::make_shared<Module>(Module{kinetic.id, "shared"});
    return record;
}

} // namespace sample

// Changes only the stored key; the description above and C++ code keep using measurements.
OSR_JSON_RENAME(sample::Record, measurements, "measurement");
