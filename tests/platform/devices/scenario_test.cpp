/*
 * Checks the rules by which a simulation scenario turns a concentration into a reading: the layout
 * of the default plate and cuvette sequence, the linear and logistic channel responses, the growth
 * per cycle, the noise, and the JSON form that overrides them. A test takes a channel from a
 * scenario by wavelength or filter set and passes it to reading() with a concentration, a cycle
 * and a sample key. No reader is needed, and the tests share only the well() helper and the
 * constant curve of the default fluorescence.
 */
#include "devices/simulation/scenario.h"

#include <gtest/gtest.h>

using namespace osr::devices::simulation;

namespace {

// Dereferences the index without a check, so the name must be one that well_index() accepts, such
// as B2; a name like A13 has no index and must not be passed here.
double well(Scenario const& scenario, char const* name)
{
    return scenario.well_concentration(*well_index(QString::fromLatin1(name)));
}

// The default fluorescence: what a lab's immunoassay gives over its standards.
FourParameterLogistic const immunoassay{.a = 100, .b = 1, .c = 12.5, .d = 30000};

} // namespace

TEST(Scenario, DefaultPlateHoldsBlanksDuplicateStandardsAndNumberedSamples)
{
    Scenario const scenario;
    struct Case {
        char const* well;
        double concentration;
    };
    // Standards halve from row to row, starting at 100 in row A, so row H holds 100 / 2^7 =
    // 0.78125. Samples fill columns 4 to 12, nine to a row: B4 is 10 and H12 is 7 * 9 + 9 = 72.
    for (auto const& [name, concentration] : {Case{"A1", 0}, Case{"H1", 0}, Case{"A2", 100}, Case{"A3", 100}, Case{"B2", 50},
                                              Case{"H3", 0.78125}, Case{"A4", 1}, Case{"A12", 9}, Case{"B4", 10},
                                              Case{"H12", 72}})
        EXPECT_DOUBLE_EQ(well(scenario, name), concentration) << name;
    EXPECT_DOUBLE_EQ(scenario.cuvette_concentration(0), 0.0);
    EXPECT_DOUBLE_EQ(scenario.cuvette_concentration(4), 80.0);
    EXPECT_DOUBLE_EQ(scenario.cuvette_concentration(9), 0.0) << "the sequence starts over";
}

TEST(Scenario, ReadingsFollowTheChannelResponseAndGrowWithCycles)
{
    Scenario const scenario;
    auto const channel = scenario.absorbance(405);
    // Growth acts on the analyte's part and not on the offset, so a blank still reads 0.05 at
    // cycle 5. With a concentration of 10 the reading is 0.05 + 0.02 * 10 = 0.25, and one cycle
    // later only the 0.2 has grown by 2 %.
    EXPECT_DOUBLE_EQ(scenario.reading(channel, 0.0, 5, 1), 0.05);
    EXPECT_DOUBLE_EQ(scenario.reading(channel, 10.0, 0, 1), 0.25);
    EXPECT_DOUBLE_EQ(scenario.reading(channel, 10.0, 1, 1), 0.05 + 0.2 * 1.02);
    EXPECT_DOUBLE_EQ(scenario.reading(scenario.fluorescence(0), 2.0, 0, 1), immunoassay(2.0));
    // Filter set 3 follows the common curve; halfway between 100 and 30000 is 15050.
    EXPECT_DOUBLE_EQ(scenario.reading(scenario.fluorescence(3), 12.5, 0, 1), 15050.0) << "halfway at c";
    auto linear = scenario.fluorescence(0);
    // A logistic curve takes precedence while it is set. Without it the same channel uses its
    // linear fields: 100 + 50 * 2 = 200.
    linear.logistic.reset();
    EXPECT_DOUBLE_EQ(scenario.reading(linear, 2.0, 0, 1), 200.0) << "the linear part under it";
}

TEST(Scenario, NoiseIsBoundedAndTheSameForTheSameSample)
{
    Scenario scenario;
    scenario.set_noise(0.01);
    auto const channel = scenario.absorbance(405);
    // The sample key fixes the noise: asking again with the same key gives the same value, while
    // another well at the same wavelength gets a different one.
    auto const first = scenario.reading(channel, 10.0, 0, sample_key(3, 405));
    EXPECT_DOUBLE_EQ(first, scenario.reading(channel, 10.0, 0, sample_key(3, 405)));
    EXPECT_NE(first, scenario.reading(channel, 10.0, 0, sample_key(4, 405)));
    // The noise is relative to the reading: 1 % of 0.25 allows a deviation of 0.0025.
    EXPECT_NEAR(first, 0.25, 0.0025);
}

TEST(Scenario, JsonOverridesWhatItNames)
{
    auto const scenario = Scenario::from_json(R"({
        "seed": 7, "noise": 0.5,
        "absorbance": {"offset": 0.1},
        "wavelengths": {"450": {"slope": 0.03}},
        "filter_sets": {"1": {"offset": 80, "growth_per_cycle": 0}},
        "plate": {"A1": 3, "h12": 4.5},
        "cuvettes": [0, 1]
    })");
    ASSERT_TRUE(scenario) << scenario.error().toStdString();
    EXPECT_EQ(scenario->seed(), 7U);
    EXPECT_DOUBLE_EQ(scenario->noise(), 0.5);
    EXPECT_EQ(scenario->absorbance(405), (ChannelResponse{0.1, 0.02, 0.02}));
    // Overrides build up in layers: the offset 0.1 comes from the common absorbance entry, the
    // slope 0.03 from the entry for 450, and the growth 0.02 from the default.
    EXPECT_EQ(scenario->absorbance(450), (ChannelResponse{0.1, 0.03, 0.02}));
    // An entry for filter set 1 starts from the common fluorescence response and not from the
    // dimmer curve that the default scenario gives this set, hence the immunoassay curve here.
    EXPECT_EQ(scenario->fluorescence(1), (ChannelResponse{80, 50, 0, immunoassay}));
    EXPECT_EQ(scenario->fluorescence(0), (ChannelResponse{100, 50, 0.02, immunoassay}));
    EXPECT_DOUBLE_EQ(well(*scenario, "A1"), 3.0);
    EXPECT_DOUBLE_EQ(well(*scenario, "H12"), 4.5);
    EXPECT_DOUBLE_EQ(well(*scenario, "B2"), 50.0);
    // Two cuvettes repeat as 0, 1, 0, 1, so index 3 is the second one again.
    EXPECT_DOUBLE_EQ(scenario->cuvette_concentration(3), 1.0);
}

TEST(Scenario, ALogisticChannelFollowsItsCurveAndGrowsItsAnalyteWithCycles)
{
    Scenario scenario;
    scenario.set_fluorescence({.growth_per_cycle = 0.5, .logistic = FourParameterLogistic{.a = 100, .b = 2, .c = 10, .d = 1100}});
    auto const channel = scenario.fluorescence(0);
    EXPECT_DOUBLE_EQ(scenario.reading(channel, 0.0, 0, 1), 100.0) << "a: no analyte";
    EXPECT_DOUBLE_EQ(scenario.reading(channel, 10.0, 0, 1), 600.0) << "c: halfway";
    // The divisor is 1 + (20 / 10)^2 = 5, which gives 900.
    EXPECT_DOUBLE_EQ(scenario.reading(channel, 20.0, 0, 1), 1100.0 - 1000.0 / 5.0);
    // Growth adds up over the cycles and does not compound: 10 * (1 + 0.5 * 2) = 20, where
    // compounding would give 22.5.
    EXPECT_DOUBLE_EQ(scenario.reading(channel, 10.0, 2, 1), 1100.0 - 1000.0 / 5.0) << "10 grown twice by half is 20";
    EXPECT_NEAR(scenario.reading(channel, 1e9, 0, 1), 1100.0, 1e-6) << "d: saturation";
    EXPECT_DOUBLE_EQ(scenario.reading(scenario.absorbance(405), 10.0, 0, 1), 0.25) << "other channels stay linear";
}

// A kinetic cycle reads two wavelengths or two filter sets: the default reads each of them apart,
// so that a plate filed under the other channel shows. A response given for every channel of a
// kind takes them all.
TEST(Scenario, TheDefaultReadsTheSecondWavelengthAndFilterSetApartUntilEveryChannelIsSet)
{
    Scenario scenario;
    EXPECT_DOUBLE_EQ(scenario.reading(scenario.absorbance(450), 10.0, 0, 1), 0.34);
    EXPECT_DOUBLE_EQ(scenario.reading(scenario.absorbance(405), 10.0, 0, 1), 0.25);
    FourParameterLogistic const dimmer{.a = 80, .b = 1, .c = 12.5, .d = 18000};
    EXPECT_DOUBLE_EQ(scenario.reading(scenario.fluorescence(1), 2.0, 0, 1), dimmer(2.0));
    EXPECT_DOUBLE_EQ(scenario.reading(scenario.fluorescence(0), 2.0, 0, 1), immunoassay(2.0));

    // Setting a response without naming a channel also replaces the separate default responses of
    // 450 and filter set 1.
    scenario.set_absorbance({.offset = 0.1, .slope = 0.01});
    scenario.set_fluorescence({.offset = 7});
    EXPECT_EQ(scenario.absorbance(450), (ChannelResponse{.offset = 0.1, .slope = 0.01}));
    EXPECT_EQ(scenario.fluorescence(1), (ChannelResponse{.offset = 7}));

    // JSON keeps the same rule: naming the common entry removes the second channel's own default,
    // even when only the offset is given.
    auto const read = Scenario::from_json(R"({"absorbance": {"offset": 0.2}, "fluorescence": {"offset": 9}})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->absorbance(450), read->absorbance(405));
    EXPECT_EQ(read->fluorescence(1), read->fluorescence(0));
}

TEST(Scenario, JsonGivesAChannelALogisticResponseThatItsOverridesInherit)
{
    auto const scenario = Scenario::from_json(R"({
        "fluorescence": {"response": {"model": "4pl", "a": 50, "b": 1.2, "c": 10, "d": 30000}},
        "filter_sets": {"1": {"growth_per_cycle": 0}, "2": {"response": {"model": "linear"}}},
        "wavelengths": {"450": {"response": {"model": "4pl", "a": 0.1, "b": -1, "c": 5, "d": 2}}}
    })");
    ASSERT_TRUE(scenario) << scenario.error().toStdString();
    FourParameterLogistic const curve{.a = 50, .b = 1.2, .c = 10, .d = 30000};
    EXPECT_EQ(scenario->fluorescence(0), (ChannelResponse{100, 50, 0.02, curve}));
    EXPECT_EQ(scenario->fluorescence(1), (ChannelResponse{100, 50, 0, curve}));
    // A linear model in an override drops the inherited curve, while offset, slope and growth stay
    // as inherited.
    EXPECT_EQ(scenario->fluorescence(2), (ChannelResponse{100, 50, 0.02, std::nullopt}));
    EXPECT_EQ(scenario->absorbance(450).logistic, (FourParameterLogistic{.a = 0.1, .b = -1, .c = 5, .d = 2}));
    EXPECT_EQ(scenario->absorbance(405).logistic, std::nullopt);

    auto const linear = Scenario::from_json(R"({"fluorescence": {"response": {"model": "linear"}}})");
    ASSERT_TRUE(linear);
    EXPECT_EQ(linear->fluorescence(0), (ChannelResponse{100, 50, 0.02, std::nullopt}));
}

TEST(Scenario, MalformedJsonIsRefusedWithTheReason)
{
    struct Case {
        char const* json;
        char const* reason;
    };
    for (auto const& [json, reason] : {Case{"[]", "Not a JSON object"}, Case{R"({"sead": 1})", "Unknown or malformed key sead"},
                                       Case{R"({"plate": {"Z9": 1}})", "plate key Z9 is not a well"},
                                       Case{R"({"absorbance": {"slop": 1}})", "Unknown key absorbance.slop"},
                                       Case{R"({"cuvettes": []})", "cuvettes is not a non-empty array"},
                                       Case{R"({"wavelengths": {"blue": {}}})", "wavelengths key blue is not a number"},
                                       Case{R"({"fluorescence": {"response": {"model": "5pl"}}})",
                                            "fluorescence.response.model is neither"},
                                       Case{R"({"fluorescence": {"response": {"model": "4pl", "a": 1, "b": 1, "c": 1}}})",
                                            "fluorescence.response.d is not a number"},
                                       Case{R"({"fluorescence": {"response": {"model": "4pl", "a": 1, "b": 1, "c": 0, "d": 2}}})",
                                            "fluorescence.response.c is not above 0"},
                                       Case{R"({"fluorescence": {"response": {"model": "4pl", "a": 1, "b": 1, "c": 1, "d": 2, "e": 3}}})",
                                            "Unknown key fluorescence.response.e"},
                                       Case{R"({"filter_sets": {"1": {"response": {"model": "linear", "slope": 2}}}})",
                                            "Unknown key filter_sets.1.response.slope"}}) {
        // The reason is compared as a prefix, so a message may go on after it. One unknown key is
        // enough to refuse the whole document.
        auto const scenario = Scenario::from_json(json);
        ASSERT_FALSE(scenario) << json;
        EXPECT_TRUE(scenario.error().startsWith(QString::fromLatin1(reason))) << scenario.error().toStdString();
    }
    EXPECT_FALSE(Scenario::from_json_file(QStringLiteral("/nonexistent/scenario.json")));
}

TEST(Scenario, WellNamesAreRowLetterAndColumnNumber)
{
    // The index runs along the rows as row * 12 + column - 1, with A as row 0: H12 is 7 * 12 + 11
    // = 95.
    EXPECT_EQ(well_index(QStringLiteral("A1")), 0);
    EXPECT_EQ(well_index(QStringLiteral("a12")), 11);
    EXPECT_EQ(well_index(QStringLiteral("H12")), 95);
    for (auto const* name : {"I1", "A0", "A13", "A", "1A", "A1x"})
        EXPECT_EQ(well_index(QString::fromLatin1(name)), std::nullopt) << name;
}
