/*
 * Pins down the JSON that the module data types are stored as. Most tests build a value, pass it
 * to expect_round_trip and probe the JSON it returns for key order, enumerator names and the tags
 * that tell variant alternatives apart. The last test works the other way: it reads fixture texts
 * and compares the result with values spelled out in code. Non-finite numbers get checks of their
 * own, because JSON has no number for them and NaN does not equal itself.
 */
#include "foundation/data/module/v1/endpoint_data.h"
#include "foundation/data/module/v1/evaluation_overrides.h"
#include "foundation/data/module/v1/heatmap_config.h"
#include "foundation/data/module/v1/kinetic_config.h"
#include "foundation/data/module/v1/kinetic_data.h"
#include "foundation/data/module/v1/miravex_readout_config.h"
#include "foundation/data/module/v1/pelquin_readout_config.h"
#include "foundation/data/module/v1/regression_config.h"
#include "foundation/data/module/v1/simple_workflow.h"
#include "foundation/data/module/v1/well_data_table_component.h"
#include "foundation/data/module/v1/workflow_steps.h"
#include "foundation/data/module/v1/zorvane_readout_config.h"
#include "foundation/data/module/v2/fitting_parameters.h"
#include "foundation/data/module/v2/regression_config.h"
#include "foundation/data/module/v2/zorvane_readout_config.h"
#include "foundation/data/module/v3/cuvette_multi_readout_workflow.h"
#include "foundation/data/module/v3/cuvette_regression_workflow.h"
#include "foundation/data/module/v3/regression_config.h"
#include "foundation/data/module/v4/cuvette_regression_workflow.h"
#include "fixture.h"
#include "frozen_modules.h"
#include "round_trip.h"

#include <boost/uuid/string_generator.hpp>

#include <cmath>
#include <limits>

namespace json = osr::foundation::json;
namespace module = osr::foundation::data::module;
namespace v2data = osr::foundation::data::v2;
using kivo::test::expect_round_trip;
using nlohmann::ordered_json;

namespace {

// Fixed, so that the stored text is the same on each run. Its sixteen bytes all differ, which
// makes a lost or misplaced byte visible.
auto const some_id = boost::uuids::string_generator()("0f0e0d0c-0b0a-4908-8706-050403020100");

// Lists the member names in the order they were written. This relies on ordered_json keeping
// insertion order; the plain nlohmann::json sorts its keys and would hide a changed order.
std::vector<std::string> keys(ordered_json const& object)
{
    std::vector<std::string> names;
    for (auto const& [key, value] : object.items())
        names.push_back(key);
    return names;
}

} // namespace

TEST(WorkflowStepsJson, TagsEachStepKindAndCarriesItsOpaqueByte)
{
    using Steps = module::v1::WorkflowSteps;
    // The reserved byte is given a non-zero value so that losing it on the way shows up.
    Steps::Custom custom{.name = "Shake", .wait_time_seconds = 300, .wait_time_unit = Steps::TimeUnit::Minutes,
                         .wait_time_enabled = true, .picture_enabled = true, .reserved = 0xA5};
    // The length is passed because the bytes contain a zero: without the 6, the string would end
    // after "PNG". The bytes 0x89 and 0xff are not valid UTF-8 here either, so the picture cannot
    // go into a JSON string as it is.
    custom.picture.set_content(std::string("\x89PNG\0\xff", 6));
    Steps const steps{some_id, "osr.plq.protocol.workflow.steps",
                      {Steps::Readout{"Readout", "first", 7},
                       Steps::Timer{"Wait", "", 60, Steps::TimeUnit::Hours, 1}, custom}};

    auto const stored = expect_round_trip(steps);
    EXPECT_EQ(keys(stored), (std::vector<std::string>{"id", "urn", "steps"}));
    // The steps array holds different kinds side by side, so each element carries its own
    // step_type_id to say which alternative to read.
    EXPECT_EQ(stored["steps"][0]["step_type_id"], "Readout");
    EXPECT_EQ(stored["steps"][1]["step_type_id"], "Timer");
    EXPECT_EQ(stored["steps"][1]["wait_time_unit"], "Hours");
    EXPECT_EQ(stored["steps"][2]["step_type_id"], "Custom");
    EXPECT_EQ(stored["steps"][2]["reserved"], 0xA5);
    // Reads from dumped text rather than from the JSON tree, so the picture bytes also pass
    // through the serializer and parser.
    auto const back = json::read<Steps>(stored.dump());
    // std::get throws if the third step came back as another kind, which fails the test as well.
    EXPECT_EQ(std::get<Steps::Custom>(back.steps[2]).picture.content(), std::string("\x89PNG\0\xff", 6));
}

TEST(KineticConfig, StoresUnitsByNameAndConvertsThemToSeconds)
{
    using Config = module::v1::KineticConfig;
    EXPECT_EQ(Config::time_unit_in_sec(Config::TimeUnit::Seconds), 1);
    EXPECT_EQ(Config::time_unit_in_sec(Config::TimeUnit::Minutes), 60);
    EXPECT_EQ(Config::time_unit_in_sec(Config::TimeUnit::Hours), 3600);
    // A number outside the enumeration yields 0 instead of an error, so code that divides by the
    // factor has to allow for it.
    EXPECT_EQ(Config::time_unit_in_sec(static_cast<Config::TimeUnit>(9)), 0);

    // The two preferred units differ, so mixing up the interval's and the duration's unit on one
    // side would not go unnoticed.
    auto const stored = expect_round_trip(
        Config{some_id, "osr.mvx.protocol.kinetic", 30, 1800, Config::TimeUnit::Seconds, Config::TimeUnit::Minutes});
    // is_infinite_duration is not set above, yet its key is expected: a member at its default is
    // still written.
    EXPECT_EQ(keys(stored), (std::vector<std::string>{"id", "urn", "interval_seconds", "duration_seconds",
                                                      "preferred_interval_unit", "preferred_duration_unit",
                                                      "is_infinite_duration"}));
    EXPECT_EQ(stored["preferred_duration_unit"], "Minutes");
}

TEST(FittingParameterJson, TagsTheValueByValueIdAndStoresItsNumbersAsText)
{
    using Parameter = module::v2::FittingParameter;
    double const nan = std::numeric_limits<double>::quiet_NaN();
    // One row per alternative: the value, the tag expected for it and the JSON expected under that
    // tag.
    struct Case {
        Parameter::Value value;
        char const* value_id;
        ordered_json stored_value;
    };
    // Doubles become text without a trailing ".0", so 2.0 is stored as "2", while a bool stays a
    // JSON bool. The braced {"2", "-1"} becomes a JSON array, as its elements are strings and not
    // key-value pairs.
    for (auto const& [value, value_id, stored_value] :
         std::vector<Case>{{Parameter::DoubleValue{1.5}, "DoubleValue", "1.5"},
                           {Parameter::BoolValue{true}, "BoolValue", true},
                           {Parameter::StringValue{"x"}, "StringValue", "x"},
                           {Parameter::DoubleVectorValue{{2.0, -1.0}}, "DoubleVectorValue", {"2", "-1"}}}) {
        Parameter const parameter{"c", Parameter::Type::Limit, Parameter::Axis::XAxisSquare, value, -1.0, 2.5};
        auto const stored = expect_round_trip(parameter);
        EXPECT_EQ(keys(stored),
                  (std::vector<std::string>{"name", "type", "axis", "value", "lower_bound", "upper_bound"}));
        EXPECT_EQ(stored["type"], "Limit");
        EXPECT_EQ(stored["axis"], "XAxisSquare");
        EXPECT_EQ(stored["value"]["value_id"], value_id);
        EXPECT_EQ(stored["value"]["value"], stored_value);
        // Unlike the value, a bound is stored as a JSON number; the text "-1" would not compare
        // equal here.
        EXPECT_EQ(stored["lower_bound"], -1.0);
    }
    // Checked by searching the text, since NaN differs from itself and an equality check on the
    // read value would fail. It has to be stored as text because JSON has no NaN.
    auto const nan_text = json::write(Parameter{.value = Parameter::DoubleValue{nan}});
    EXPECT_NE(nan_text.find(R"("value":"NaN")"), std::string::npos) << nan_text;
}

TEST(ComponentJson, TagsTheConfigurationByType)
{
    using namespace module::v1;
    struct Case {
        WellDataTableConfig config;
        char const* type;
    };
    // The alternatives hold much the same data, three of them just one bool, so only the type tag
    // lets a reader tell them apart.
    for (auto const& [config, type] : std::vector<Case>{{StandardDataTableConfig{"mg/l", true}, "standard"},
                                                        {SampleWellDataTableConfig{true}, "sample"},
                                                        {SubtractionWellDataTableConfig{true}, "subtract"},
                                                        {B0WellDataTableConfig{true}, "b0"}}) {
        WellDataTableComponent const component{some_id, "Standards", "ST", "#ff0000", config,
                                               {some_id, "", {"concentration"}, {{1.5}}}};
        auto const stored = expect_round_trip(component);
        EXPECT_EQ(keys(stored), (std::vector<std::string>{"id", "name", "label", "color_hex", "config", "table"}));
        EXPECT_EQ(stored["config"]["type"], type);
    }
    // A default-constructed component has its configuration stored as null, without a type tag, so
    // readers must accept null here.
    EXPECT_TRUE(json::to_json(WellDataTableComponent{})["config"].is_null());
}

TEST(NumberSpecJson, StoresTheFormatLetterAsItsCharacterCode)
{
    v2data::DoubleValue const value{0.5, v2data::NumberSpec{.format = 'f', .suffix = "OD"}};
    auto const stored = expect_round_trip(value);
    EXPECT_EQ(stored["value"], "0.5");
    // 'f' is 102 in ASCII; the letter is stored as that number and not as a one-character string.
    EXPECT_EQ(stored["number_spec"]["format"], 102);
    // Only format and suffix were set, but all eight keys are expected, in this order.
    EXPECT_EQ(keys(stored["number_spec"]), (std::vector<std::string>{"format", "precision", "truncate",
                                                                     "omit_group_separator", "prefix", "suffix",
                                                                     "nan_text_id", "nan_reason_id"}));
}

TEST(ReadoutConfigJson, KeepsTheWavelengthFormsOfBothZorvaneGenerations)
{
    // The first form stores a pair as an array too; reading takes every array as the list.
    module::v1::ZorvaneReadoutConfig pair_config{.wavelengths = module::v1::SignalReferencePair{405, 620}};
    EXPECT_EQ(json::to_json(pair_config)["wavelengths"], ordered_json({405, 620}));
    // Compared by hand because a pair does not come back as a pair: [405, 620] reads as a
    // two-element vector, so an equality round trip on the whole config would fail.
    auto const read = json::read<module::v1::ZorvaneReadoutConfig>(json::write(pair_config));
    EXPECT_EQ(std::get<std::vector<std::int32_t>>(read.wavelengths), (std::vector<std::int32_t>{405, 620}));
    // With the vector alternative, which is what reading produces, the config does come back
    // equal.
    expect_round_trip(module::v1::ZorvaneReadoutConfig{some_id, "u", std::vector<std::int32_t>{405}, true, true});

    // Both alternatives hold two wavelengths, yet here each must come back as its own kind. The
    // decltype takes the variant type from the member, so the list follows the member if its type
    // changes.
    for (auto const& wavelengths : std::vector<decltype(module::v2::ZorvaneReadoutConfig::wavelength_config)>{
             module::v2::SampleReferenceWavelengths{450, 620}, module::v2::MultiSignalWavelengths{{405, 450}}})
        expect_round_trip(module::v2::ZorvaneReadoutConfig{some_id, "u", wavelengths, true, false});

    using Miravex = module::v1::MiravexReadoutConfig;
    // The four bounds of the filter set all differ, so exchanging two of them on one side would
    // break the round trip.
    auto const stored = expect_round_trip(Miravex{some_id, "u", {{498, 426, 584, 507}}, 2000, true, Miravex::Orientation::Top});
    EXPECT_EQ(stored["orientation"], "Top");
    EXPECT_EQ(keys(stored["filter_sets"][0]),
              (std::vector<std::string>{"excitation_wavelength_upper_bound", "excitation_wavelength_lower_bound",
                                        "measurement_wavelength_upper_bound", "measurement_wavelength_lower_bound"}));
    expect_round_trip(module::v1::PelquinReadoutConfig{some_id, "u", 405, true});
}

TEST(WorkflowModuleJson, RoundTripsEveryRegressionAndCuvetteWorkflowForm)
{
    // Bounds of 0.0 with no value: zero must not be taken for an unset bound, nor the missing
    // value for a zero.
    std::vector<module::v2::FittingParameter> const parameters{{.name = "a", .lower_bound = 0.0, .upper_bound = 0.0}};
    // One row mixes a text cell with a number cell, so the cells must keep their type when read
    // back.
    module::v3::Table const standards{some_id, "s", {"name", "concentration"}, {{std::string("S1"), 2.0}}};
    expect_round_trip(module::v1::RegressionConfig{some_id, "u", module::v1::FittingAlgorithm::Spline, parameters, true});
    // The version of a config and of its algorithm enumeration do not go together: the v1 and v2
    // configs take the v1 algorithms, the v3 config the v2 ones. The weight mode is the v1
    // enumeration in both forms that carry one here.
    auto const v2_stored = expect_round_trip(module::v2::RegressionConfig{
        some_id, "u", module::v1::FittingAlgorithm::FourPL, parameters, false, module::v1::FittingWeightMode::InverseY});
    EXPECT_EQ(v2_stored["weight_mode"], "InverseY");
    auto const v3_stored = expect_round_trip(module::v3::RegressionConfig{
        some_id, "u", module::v2::FittingAlgorithm::LogLinP2P, parameters, false, module::v1::FittingWeightMode::Unit});
    EXPECT_EQ(v3_stored["fitting_algorithm"], "LogLinP2P");
    expect_round_trip(module::v1::SimpleWorkflow{some_id, "u", true});
    expect_round_trip(module::v3::CuvetteMultiReadoutWorkflow{
        some_id, "u", true, true, false, 3, 60, {some_id, "", "(A-BK)/ST_0", true, false, true}, "mg/l"});
    expect_round_trip(module::v3::CuvetteRegressionWorkflow{
        some_id, "u", true, false, module::v1::FittingAlgorithm::Cubic, true, standards, parameters, "mg/l",
        module::v1::FittingWeightMode::InverseYSquared});
    // Built like the v3 workflow above, except that the algorithm comes from the v2 enumeration.
    expect_round_trip(module::v4::CuvetteRegressionWorkflow{
        some_id, "u", true, false, module::v2::FittingAlgorithm::LogLinP2P, true, standards, parameters, "mg/l",
        module::v1::FittingWeightMode::Unit});
    expect_round_trip(module::v2::FittingParameters{some_id, "u", parameters});
}

TEST(AssayModuleJson, StoresEndpointReadingsUnderMeasurement)
{
    using namespace module::v1;
    // The odd 7 microseconds would vanish if timestamps were stored in milliseconds, and the round
    // trip would then fail.
    auto const when = std::chrono::sys_days(std::chrono::year{2026} / 3 / 1) + std::chrono::microseconds(7);
    // One finite and one infinite reading; the second also has an empty quantity, which must
    // survive as an empty string.
    PlateMeasurement const plate{{{{0.25}, when, "absorbance"}, {{std::numeric_limits<double>::infinity()}, when, ""}}};

    auto const endpoint = expect_round_trip(EndpointData{{plate}});
    EXPECT_EQ(keys(endpoint), (std::vector<std::string>{"measurement"}));
    // The key appears twice because a reading's value is itself an object that holds the number
    // under "value". Infinity is written as text, as JSON has no number for it.
    EXPECT_EQ(endpoint["measurement"][0]["values"][1]["value"]["value"], "Infinity");
    // The outer key is "measurements" here but "measurement" for endpoint data; stored texts
    // depend on that difference.
    auto const kinetic = expect_round_trip(KineticData{{{when, {plate, plate}}}});
    EXPECT_EQ(keys(kinetic["measurements"][0]), (std::vector<std::string>{"scheduled_start", "measurements"}));

    auto const heatmap = expect_round_trip(HeatmapConfig{"Radon", 0.5, std::nullopt, HeatmapConfig::ScaleMode::Logarithmic});
    EXPECT_EQ(heatmap["scale_mode"], "Logarithmic");
    // Sets every override. The well indices are deliberately unsorted, so their order has to be
    // kept, and the two name overrides cover one with an id and one without.
    EvaluationOverrides const overrides{module::v2::FittingAlgorithm::P2P,
                                        std::vector<module::v2::FittingParameter>{{.name = "a"}},
                                        FittingWeightMode::InverseYSquared,
                                        true,
                                        std::vector<std::uint64_t>{13, 2},
                                        std::vector<NameOverride>{{some_id, 1, "Mine"}, {std::nullopt, 0, "Other"}}};
    auto const stored = expect_round_trip(overrides);
    EXPECT_EQ(stored["fitting_algorithm"], "P2P");
    // With nothing overridden, the absent members must read back as absent and not as defaults
    // such as false or an empty list.
    expect_round_trip(EvaluationOverrides{});
}

// The frozen texts in "fixtures" stand for what earlier releases stored of the assay modules.
TEST(AssayModuleJson, ReadsTheFrozenTextOfEveryAssayModule)
{
    using namespace module::v1;
    using kivo::test::frozen::at;
    using Value = v2data::DoubleValue;
    auto const endpoint = json::read<EndpointData>(kivo::test::fixture("endpoint_data_v1.json"));
    // The size checks are assertions because the lines after them index into the lists.
    ASSERT_EQ(endpoint.measurements.size(), 2U);
    auto const& first = endpoint.measurements[0].values;
    ASSERT_EQ(first.size(), 3U);
    EXPECT_EQ(first[0], (WellMeasurement{Value{0.2514, std::nullopt}, at(2026, 3, 1, 9, 15, 2, 7), "absorbance"}));
    EXPECT_EQ(first[1].value.value.value(), std::numeric_limits<double>::infinity());
    // Tested with isnan, since comparing the whole element, as done for first[0], would fail on
    // NaN even when it was read correctly.
    EXPECT_TRUE(std::isnan(first[2].value.value.value()));
    EXPECT_EQ(first[2].quantity, "");
    // Seven of the eight members are given; the last keeps its default. The space in " RFU"
    // belongs to the stored suffix and must not be trimmed.
    v2data::NumberSpec const counts{'f', 0, true, false, std::nullopt, " RFU", "value-overflow"};
    EXPECT_EQ(endpoint.measurements[1].values,
              (std::vector<WellMeasurement>{{Value{1873.0, counts}, at(2026, 3, 1, 9, 16, 40, 125000), "fluorescence"}}));

    auto const kinetic = json::read<KineticData>(kivo::test::fixture("kinetic_data_v1.json"));
    ASSERT_EQ(kinetic.measurements.size(), 2U);
    EXPECT_EQ(kinetic.measurements[0].scheduled_start, at(2026, 3, 1, 9, 15, 0, 0));
    // The nested braces make one plate with two wells, each with its own time a little after the
    // scheduled start.
    EXPECT_EQ(kinetic.measurements[0].measurements,
              (std::vector<PlateMeasurement>{{{{Value{0.1032, std::nullopt}, at(2026, 3, 1, 9, 15, 1, 500000), "absorbance"},
                                               {Value{0.0987, std::nullopt}, at(2026, 3, 1, 9, 15, 1, 750000), "absorbance"}}}}));
    EXPECT_EQ(kinetic.measurements[1].scheduled_start, at(2026, 3, 1, 9, 15, 30, 0));
    // Uses at() because the sizes inside the second entry are not asserted: a missing plate or
    // well then throws instead of reading out of bounds.
    EXPECT_EQ(kinetic.measurements[1].measurements.at(0).values.at(1).value.value.value(),
              -std::numeric_limits<double>::infinity());

    EXPECT_EQ(json::read<HeatmapConfig>(kivo::test::fixture("heatmap_config_v1.json")),
              (HeatmapConfig{"Radon", 0.05, 2.5, HeatmapConfig::ScaleMode::Logarithmic}));

    using P = module::v2::FittingParameter;
    auto const overrides = json::read<EvaluationOverrides>(kivo::test::fixture("evaluation_overrides_v1.json"));
    EXPECT_EQ(overrides.fitting_algorithm, module::v2::FittingAlgorithm::LogLinP2P);
    // Presence is tested before the size, and the assertion ends the test if either fails, so the
    // dereference on the next line has a list to refer to.
    ASSERT_TRUE(overrides.fitting_parameters && overrides.fitting_parameters->size() == 4U);
    auto const& parameters = *overrides.fitting_parameters;
    // A lower bound of 0.0 next to an absent upper one: the two must stay distinguishable after
    // reading.
    EXPECT_EQ(parameters[0], (P{"a", P::Type::Base, P::Axis::YAxis, P::Value{P::DoubleValue{0.052}}, 0.0, std::nullopt}));
    EXPECT_EQ(parameters[1], (P{"zero", P::Type::Derived, P::Axis::NoAxis, P::Value{P::BoolValue{true}}, std::nullopt, std::nullopt}));
    EXPECT_EQ(parameters[2],
              (P{"label", P::Type::Internal, P::Axis::XAxisSquare, P::Value{P::StringValue{"ST"}}, std::nullopt, std::nullopt}));
    // Compared member by member because its value contains a NaN, which would make a comparison of
    // the whole parameter fail.
    EXPECT_EQ(parameters[3].name, "knots");
    EXPECT_EQ(parameters[3].type, P::Type::Limit);
    EXPECT_EQ(parameters[3].axis, P::Axis::YAxisSquare);
    // The knots are wrapped numbers rather than plain doubles, hence the value() calls below;
    // std::get throws if the parameter was read as another kind of value.
    auto const& knots = std::get<P::DoubleVectorValue>(parameters[3].value->as_variant()).value;
    ASSERT_EQ(knots.size(), 3U);
    EXPECT_EQ(knots[0].value(), 0.0);
    EXPECT_EQ(knots[1].value(), 12.5);
    EXPECT_TRUE(std::isnan(knots[2].value()));
    EXPECT_EQ(parameters[3].lower_bound, -1.5);
    EXPECT_EQ(parameters[3].upper_bound, 100.0);
    EXPECT_EQ(overrides.weight_mode, FittingWeightMode::InverseYSquared);
    EXPECT_EQ(overrides.force_zero_intercept, true);
    // The indices are expected in the order of the text, neither sorted nor deduplicated into a
    // set.
    EXPECT_EQ(overrides.excluded_well_indices, (std::vector<std::uint64_t>{13, 2, 95}));
    // The first override names its target by id; the second has none, and its missing id must read
    // as nullopt rather than as an all-zero id.
    EXPECT_EQ(overrides.name_overrides,
              (std::vector<NameOverride>{{boost::uuids::string_generator()("d1000000-0000-4000-8000-000000000002"), 1,
                                          "Patient 18 (repeat)"},
                                         {std::nullopt, 0, "Calibrator"}}));
}
