/*
 * Checks how the extraction functions turn the mixed module list of a CommonData record into typed
 * slots, one per kind. A test fills data.modules by hand, runs an extractor and compares the
 * slots, so the tests share no state and need no order. The last test asks the opposite question:
 * which modules found no slot, reported by name.
 */
#include "data/modules/module_extraction.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

namespace module = osr::foundation::data::module;
using osr::foundation::data::common::commondata::v8::CommonData;

// The interval is the only field set, so it alone tells two configs apart when a test asks which
// of them was taken.
module::v1::KineticConfig kinetic(std::int64_t interval)
{
    module::v1::KineticConfig config{};
    config.interval_seconds = interval;
    return config;
}

TEST(ModuleExtraction, TheLastModuleOfAKindWins)
{
    CommonData data;
    data.modules = {kinetic(10), kinetic(20)};

    // The list holds 10 and then 20, so a reader that stopped at the first match would give 10 and
    // fail here.
    EXPECT_EQ(data::modules::extract_base_protocol_modules(data).kinetic_config, kinetic(20));
    EXPECT_EQ(data::modules::extract_pelquin_protocol_modules(data).kinetic_config, kinetic(20));
    EXPECT_EQ(data::modules::extract_zorvane_protocol_modules(data).kinetic_config, kinetic(20));
}

TEST(ModuleExtraction, PelquinModulesAreCopiedAndOtherReadersIgnored)
{
    CommonData data;
    module::v1::PelquinReadoutConfig const pelquin{{}, "osr.plq.protocol.readout", 405, true};
    module::v1::SimpleWorkflow const simple{{}, "osr.plq.protocol.workflow.simple", true};
    module::v3::CuvetteMultiReadoutWorkflow multi{};
    multi.readout_count = 2;
    // The Zorvane readout stands between the modules that are wanted, so skipping a foreign kind
    // must not end the walk through the list.
    data.modules = {pelquin, module::v1::ZorvaneReadoutConfig{}, simple, multi};
    // Kept for the last check, which shows that extraction leaves the source record as it was.
    auto const before = data;

    auto const modules = data::modules::extract_pelquin_protocol_modules(data);

    EXPECT_EQ(modules.readout_config, pelquin);
    EXPECT_EQ(modules.simple_workflow, simple);
    EXPECT_EQ(modules.cuvette_multi_readout_workflow, multi);
    // A kind missing from the list leaves its slot empty, not filled with a default config.
    EXPECT_FALSE(modules.cuvette_regression_workflow);
    EXPECT_FALSE(modules.kinetic_config);
    EXPECT_EQ(data, before);
}

TEST(ModuleExtraction, ZorvaneModulesIgnoreThePelquinReadout)
{
    CommonData data;
    data.modules = {module::v1::PelquinReadoutConfig{}};

    auto const modules = data::modules::extract_zorvane_protocol_modules(data);

    EXPECT_FALSE(modules.readout_config);
    EXPECT_FALSE(modules.kinetic_config);
}

TEST(ModuleExtraction, AssayModulesTakeTheFittingParameters)
{
    CommonData data;
    EXPECT_FALSE(data::modules::extract_assay_modules(data).fitting_parameters);

    module::v2::FittingParameters const parameters{{}, "osr.plq.data.assay.assay.fitting", {}};
    data.modules = {kinetic(5), parameters};
    EXPECT_EQ(data::modules::extract_assay_modules(data).fitting_parameters, parameters);
}

TEST(ModuleExtraction, ModulesLeftBehindAreThoseNeitherExtractedNorKeptByTheCommonRecord)
{
    CommonData data;
    data.modules = {kinetic(10), module::v1::WorkflowSteps{}, module::v2::FittingParameters{}, kinetic(20),
                    module::v1::Blob{}, module::v4::Table{}};

    EXPECT_THAT(data::modules::protocol_modules_left_behind(data, {7}),
                testing::ElementsAre("KineticConfig", "FittingParameters"));
    // With {} both KineticConfig entries are named and with {7} only one, so names come once per
    // module and in list order, not once per kind.
    EXPECT_THAT(data::modules::protocol_modules_left_behind(data, {}),
                testing::ElementsAre("KineticConfig", "FittingParameters", "KineticConfig"));
}

} // namespace
