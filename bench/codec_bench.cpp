// Decoding a stored document to its record against parsing the same text alone, and writing it.
// The decode/parse ratio is printed after the runs.

#include "foundation/data/v2/serializable_double.h"
#include "foundation/json/codec.h"

#include <benchmark/benchmark.h>
#include <boost/json/parse.hpp>
#include <boost/describe.hpp>
#include <boost/uuid/random_generator.hpp>
#include <fmt/format.h>

#include <iostream>
#include <map>
#include <string>
#include <vector>

namespace bench_doc {

using osr::foundation::data::detail::SerializableDouble;
using osr::foundation::json::Literal;
using osr::foundation::json::TaggedUnion;
using Clock = std::chrono::system_clock;

enum class LabelKind { Blank, Standard, Sample, Control };
// Boost.Describe knows only the enumerators listed here, so a new one has to be added to this list
// as well as to the enum.
BOOST_DESCRIBE_ENUM(LabelKind, Blank, Standard, Sample, Control)

struct Common {
    boost::uuids::uuid id{};
    std::string name;
    std::string creator_name;
    std::string creator_version;
    Clock::time_point created;
    Clock::time_point modified;
    Clock::time_point last_user_modified;
    bool migrated = false;
    std::optional<std::string> description;
    std::vector<std::string> tags;
};
// The empty parentheses mean no base classes. A member left out of the second list stays unknown
// to Boost.Describe, so the list has to follow the struct.
BOOST_DESCRIBE_STRUCT(Common, (), (id, name, creator_name, creator_version, created, modified, last_user_modified,
                                   migrated, description, tags))

struct DoubleValue {
    // The alternatives of a TaggedUnion here each carry a json_tag, and the tags differ within one
    // union.
    static constexpr std::string_view json_tag = "DoubleValue";
    SerializableDouble value;
    std::optional<std::string> format;
};
BOOST_DESCRIBE_STRUCT(DoubleValue, (), (value, format))
struct BoolValue {
    static constexpr std::string_view json_tag = "BoolValue";
    bool value = false;
};
BOOST_DESCRIBE_STRUCT(BoolValue, (), (value))
struct DoubleVectorValue {
    static constexpr std::string_view json_tag = "DoubleVectorValue";
    std::vector<SerializableDouble> value;
};
BOOST_DESCRIBE_STRUCT(DoubleVectorValue, (), (value))
using Value = TaggedUnion<"value_id", DoubleValue, BoolValue, DoubleVectorValue>;

struct FittingParameter {
    std::string name;
    LabelKind type = LabelKind::Blank;
    std::optional<Value> value;
    std::optional<double> lower_bound;
    std::optional<double> upper_bound;
};
BOOST_DESCRIBE_STRUCT(FittingParameter, (), (name, type, value, lower_bound, upper_bound))

struct ReadoutStep {
    static constexpr std::string_view json_tag = "readout";
    boost::uuids::uuid id{};
    int wavelength = 0;
    // Holds a small number, not a letter: make_document stores 1 here and 0 in the timer steps.
    char flags = 0;
};
BOOST_DESCRIBE_STRUCT(ReadoutStep, (), (id, wavelength, flags))
struct TimerStep {
    static constexpr std::string_view json_tag = "timer";
    std::int64_t seconds = 0;
    char flags = 0;
};
BOOST_DESCRIBE_STRUCT(TimerStep, (), (seconds, flags))
using Step = TaggedUnion<"step_type_id", ReadoutStep, TimerStep>;

using Cell = std::variant<std::string, std::int32_t, double, boost::uuids::uuid>;
// Each row is a list of cells in the order of column_names. An empty optional is a cell without a
// value. The type does not tie a row's length to the number of columns; the code that fills the
// table keeps them equal.
struct Table {
    boost::uuids::uuid id{};
    std::string urn;
    std::vector<std::string> column_names;
    std::vector<std::vector<std::optional<Cell>>> rows;
};
BOOST_DESCRIBE_STRUCT(Table, (), (id, urn, column_names, rows))

struct StandardConfig {
    static constexpr std::string_view json_tag = "standard";
    std::string unit;
    std::optional<bool> use_as_blank;
};
BOOST_DESCRIBE_STRUCT(StandardConfig, (), (unit, use_as_blank))
struct SampleConfig {
    static constexpr std::string_view json_tag = "sample";
    bool allow_override = false;
};
BOOST_DESCRIBE_STRUCT(SampleConfig, (), (allow_override))
using ComponentConfig = TaggedUnion<"type", StandardConfig, SampleConfig>;

// Held by shared pointer in the document; the plate layout refers to a component by its id, not by
// the pointer.
struct Component {
    boost::uuids::uuid id{};
    std::string name;
    std::string label;
    std::string color_hex;
    std::optional<ComponentConfig> config;
    Table table;
};
BOOST_DESCRIBE_STRUCT(Component, (), (id, name, label, color_hex, config, table))

struct WellMeasurement {
    Clock::time_point time;
    std::int32_t well = 0;
    SerializableDouble value;
    std::vector<SerializableDouble> raw;
};
BOOST_DESCRIBE_STRUCT(WellMeasurement, (), (time, well, value, raw))

struct Document {
    // The value is part of the type, so make_document never sets this member.
    Literal<"4"> derived_version;
    Common common;
    bool starred = false;
    std::vector<Step> steps;
    std::vector<FittingParameter> fitting_parameters;
    std::vector<std::shared_ptr<Component>> components;
    Table plate_layout;
    std::vector<WellMeasurement> measurements;
};
BOOST_DESCRIBE_STRUCT(Document, (), (derived_version, common, starred, steps, fitting_parameters, components,
                                     plate_layout, measurements))

constexpr int wells = 96;

// Makes rows of a text and two numbers, one cell per column: row 0 gives "S1", 0.5 and 1.0, row 1
// gives "S2", 1.0 and 0.5. Counting from row + 1 keeps the division away from zero.
Table component_table(boost::uuids::random_generator& random, int rows)
{
    Table table{random(), "osr.mvx.protocol.component", {"id", "concentration", "dilution"}, {}};
    for (int row = 0; row < rows; ++row)
        table.rows.push_back({Cell{fmt::format("S{}", row + 1)}, Cell{0.5 * (row + 1)}, Cell{1.0 / (row + 1)}});
    return table;
}

// Builds a document that uses every alternative of the unions above, as well as filled and empty
// optionals. The ids are random and the times are the current ones, so two calls give different
// documents.
Document make_document()
{
    boost::uuids::random_generator random;
    auto const now = Clock::now();
    Document doc;
    // Filled by position, so the values must stay in the order in which Common declares its
    // members.
    doc.common = {random(), "Bradford protein assay", "Kivo", "2026.9.3", now, now, now, false,
                  "Standard curve with eight standards and duplicate samples.", {"protein", "bradford"}};
    doc.starred = true;
    // Six rounds of a readout and a timer, twelve steps in all, so the alternatives take turns.
    for (int i = 0; i < 6; ++i) {
        doc.steps.emplace_back(ReadoutStep{random(), 595, 1});
        doc.steps.emplace_back(TimerStep{300, 0});
    }
    doc.fitting_parameters = {{"a", LabelKind::Standard, Value{DoubleValue{1.25, "f"}}, 0.0, 10.0},
                              {"b", LabelKind::Standard, Value{BoolValue{true}}, std::nullopt, std::nullopt},
                              {"c", LabelKind::Sample, Value{DoubleVectorValue{{1.0, 2.5, 3.75}}}, -1.0, 1.0}};
    for (int c = 0; c < 3; ++c) {
        auto component = std::make_shared<Component>();
        component->id = random();
        component->name = fmt::format("Component {}", c);
        component->label = fmt::format("C{}", c);
        component->color_hex = "#3366cc";
        // Component 0 gets the standard configuration; 1 and 2 get the sample one, with the
        // override allowed for component 1 only.
        component->config = c == 0 ? ComponentConfig{StandardConfig{"mg/ml", true}}
                                   : ComponentConfig{SampleConfig{c == 1}};
        component->table = component_table(random, 12);
        doc.components.push_back(component);
    }
    doc.plate_layout = {random(), "osr.mvx.protocol.plate_layout", {"well", "component_id", "row", "weight"}, {}};
    for (int well = 0; well < wells; ++well) {
        auto& row = doc.plate_layout.rows.emplace_back();
        // Twelve wells to a letter: well 0 is "A1", well 13 is "B2" and well 95 is "H12".
        row.emplace_back(Cell{fmt::format("{}{}", static_cast<char>('A' + well / 12), well % 12 + 1)});
        // The wells go round the components made above, so this index needs at least three of
        // them.
        row.emplace_back(Cell{doc.components[well % 3]->id});
        row.emplace_back(Cell{well / 3});
        // Every fifth well, starting with well 0, has no weight: 20 of the 96 cells are empty.
        row.emplace_back(well % 5 == 0 ? std::nullopt : std::optional{Cell{0.125 * well}});
        // Many of these numbers have no short decimal form, such as 1.0 / 3 for well 2, so the
        // text holds long numbers too. The + 1 keeps well 0 from dividing by zero.
        doc.measurements.push_back({now, well, 0.01 * well + 0.123456789, {0.5, 1.0 / (well + 1), 1e-3 * well}});
    }
    return doc;
}

// The text is written once, on the first call, and kept. Every benchmark that reads it thus works
// on the same bytes, which separate calls of make_document would not give. The benchmarks fetch it
// before their timed loop, so building it is not measured.
std::string const& document_text()
{
    static std::string const text = osr::foundation::json::write(make_document());
    return text;
}

} // namespace bench_doc

namespace {

// The first baseline of the printed ratio. main looks its time up by this function's name, so a
// rename has to be made there too.
void parse_only(benchmark::State& state)
{
    auto const& text = bench_doc::document_text();
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
// Seven repetitions give the library a median to report, and RatioReporter keeps only that
// aggregate.
BENCHMARK(parse_only)->Repetitions(7)->ReportAggregatesOnly(true);

// The second baseline: the same bytes through Boost.JSON, also looked up by name in main.
void parse_boost(benchmark::State& state)
{
    auto const& text = bench_doc::document_text();
    for (auto _ : state)
        benchmark::DoNotOptimize(boost::json::parse(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(parse_boost)->Repetitions(7)->ReportAggregatesOnly(true);

// Asks for no repetitions of its own, so it is there for the table and not for the ratios; the
// same holds for the other benchmarks registered without them.
void parse_ordered(benchmark::State& state)
{
    auto const& text = bench_doc::document_text();
    for (auto _ : state)
        benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(parse_ordered);

void tree_only(benchmark::State& state)
{
    auto const& text = bench_doc::document_text();
    for (auto _ : state) {
        // A new tree in each iteration, so that no storage is carried over from the parse before.
        osr::foundation::json::Tree tree;
        benchmark::DoNotOptimize(tree.parse(text));
    }
}
BENCHMARK(tree_only);

// The tree is parsed once before the loop and stays alive through it, so only the filling of the
// record is timed. Beside tree_only this tells the cost of the tree from the cost of the record.
void from_tree(benchmark::State& state)
{
    auto const& text = bench_doc::document_text();
    osr::foundation::json::Tree tree;
    // Stops before the loop would decode from the root of a tree that failed to parse.
    if (!tree.parse(text))
        throw std::runtime_error("no tree");
    for (auto _ : state)
        benchmark::DoNotOptimize(osr::foundation::json::from_json<bench_doc::Document>(tree.root()));
}
BENCHMARK(from_tree);

// Fills the same record from an nlohmann tree parsed beforehand; against from_tree, only the kind
// of source tree differs.
void from_nlohmann(benchmark::State& state)
{
    auto const parsed = nlohmann::json::parse(bench_doc::document_text());
    for (auto _ : state)
        benchmark::DoNotOptimize(osr::foundation::json::from_json<bench_doc::Document>(parsed));
}
BENCHMARK(from_nlohmann);

// The whole way from text to record, the numerator of both printed ratios.
void decode(benchmark::State& state)
{
    auto const& text = bench_doc::document_text();
    for (auto _ : state)
        benchmark::DoNotOptimize(osr::foundation::json::read<bench_doc::Document>(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(decode)->Repetitions(7)->ReportAggregatesOnly(true);

void encode(benchmark::State& state)
{
    // Built once outside the loop, so only the writing is timed. This is a document of its own,
    // with other ids than the shared text has.
    auto const doc = bench_doc::make_document();
    for (auto _ : state)
        benchmark::DoNotOptimize(osr::foundation::json::write(doc));
}
BENCHMARK(encode);

// Keeps the median time per iteration of each benchmark so that the ratios can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Tabular output without the colour option.
    RatioReporter()
        : ConsoleReporter(OO_Tabular)
    {
    }

    void ReportRuns(std::vector<Run> const& reports) override
    {
        // Single repetitions, means and deviations pass by; only the median is kept. The key is
        // the bare function name, without the suffixes the library adds for repetitions and
        // aggregates.
        for (auto const& run : reports)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                times_[run.run_name.function_name] = run.GetAdjustedRealTime();
        // The base class still prints the table; without this call the runs would be recorded but
        // not shown.
        ConsoleReporter::ReportRuns(reports);
    }
    // Gives 0 for a benchmark that has no median, for example one left out by a filter on the
    // command line; main takes 0 as missing.
    [[nodiscard]] double time_of(std::string const& name) const
    {
        auto const found = times_.find(name);
        return found == times_.end() ? 0.0 : found->second;
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv)
{
    // The repetitions of the parsers and the decoder interleaved, not each in a block: a busy spell
    // of the shared machine then falls on every side of a ratio alike.
    std::vector<char*> arguments(argv, argv + argc);
    // The argument list holds a pointer into this string, so it has to outlive the list's use and
    // be writable, as argv is.
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    // Placed right after the program's name, ahead of the user's own flags, so that the same flag
    // given on the command line is read later and wins.
    arguments.insert(arguments.begin() + 1, interleave.data());
    auto count = static_cast<int>(arguments.size());
    // Initialize takes the flags it knows out of the list and lowers the count to match.
    benchmark::Initialize(&count, arguments.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    auto const parse = reporter.time_of("parse_only");
    auto const boost_parse = reporter.time_of("parse_boost");
    auto const decoded = reporter.time_of("decode");
    std::cout << fmt::format("document: {} bytes, medians of 7 interleaved repetitions\n", bench_doc::document_text().size());
    // Ratios are printed only when all three medians exist, which also rules out a division by
    // zero. The times are in nanoseconds, the library's default unit: a decode of 3000 against a
    // parse of 2000 prints as 3.0 us and 1.50x.
    if (parse > 0 && boost_parse > 0 && decoded > 0)
        std::cout << fmt::format("decode {:.1f} us: {:.2f}x nlohmann::json::parse ({:.1f} us), {:.2f}x "
                                 "boost::json::parse ({:.1f} us)\n",
                                 decoded / 1000.0, decoded / parse, parse / 1000.0, decoded / boost_parse,
                                 boost_parse / 1000.0);
    benchmark::Shutdown();
    return 0;
}
