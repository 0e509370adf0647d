// What the migration steps of the stored Pelquin protocol change beyond the common record.

#include "data/protocol/pelquin/v2/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v3/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v4/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v5/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v6/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v7/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v8/pelquin_protocol_data.h"
#include "data/protocol/pelquin/v9/pelquin_protocol_data.h"

#include "log_capture.h"

#include <boost/uuid/uuid_io.hpp>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace {

namespace pelquin = data::protocol::pelquin;
namespace module = osr::foundation::data::module;
using Steps = module::v1::WorkflowSteps;

// The name under which the migration to version 5 recognises the protocol's own direct workflow.
// Tests that need a foreign one overwrite it after calling multi_workflow.
constexpr auto multi_urn = "osr.plq.protocol.workflow.multi";

// Collects copies of the modules of one kind, in the order of the record. As copies they stay
// valid when the migrated record was a temporary, which several tests make use of. The result is
// empty if there is no such module; tests that then call at(0) fail with an exception instead of
// reading beyond the end.
template<class Kind, class Modules>
std::vector<Kind> modules_of(Modules const& modules)
{
    std::vector<Kind> found;
    for (auto const& module : modules)
        if (auto const* held = std::get_if<Kind>(&module.as_variant()))
            found.push_back(*held);
    return found;
}

// Builds a direct workflow that the migrations take for the protocol's own. The two flags set the
// corrections applied beside the formula, not the with_ switches for measurements and inputs;
// those and the readout count keep their defaults unless a test sets them.
module::v3::CuvetteMultiReadoutWorkflow multi_workflow(std::string formula, bool auto_blank = false,
                                                        bool auto_dilution = false)
{
    module::v3::CuvetteMultiReadoutWorkflow workflow;
    workflow.urn = multi_urn;
    workflow.evaluation_formula.text = std::move(formula);
    workflow.evaluation_formula.use_blank_correction = auto_blank;
    workflow.evaluation_formula.use_dilution = auto_dilution;
    return workflow;
}

// Reduces steps of different kinds to their names, so one comparison checks kind, number and order
// together. The visitor compiles only as long as each kind of step has a name.
std::vector<std::string> step_names(std::vector<Steps::Step> const& steps)
{
    std::vector<std::string> names;
    for (auto const& step : steps)
        names.push_back(std::visit([](auto const& held) { return held.name; }, step.as_variant()));
    return names;
}

TEST(PelquinProtocolMigrations, VersionTwoGetsTheStepsOfItsDirectWorkflow)
{
    pelquin::v2::PelquinProtocolData stored;
    auto workflow = multi_workflow("OD");
    // Three readouts need a wait between neighbours but none after the last, so 3 readouts and 2
    // timers make 5 steps. Each timer takes over the 60 seconds of the workflow.
    workflow.readout_count = 3;
    workflow.wait_time_seconds = 60;
    stored.common.modules.emplace_back(workflow);

    auto const migrated = pelquin::v2::migrate_one(stored);

    auto const steps = modules_of<Steps>(migrated.common.modules);
    ASSERT_EQ(steps.size(), 1U);
    EXPECT_EQ(steps[0].urn, "osr.plq.protocol.workflow.steps");
    EXPECT_THAT(step_names(steps[0].steps),
                testing::ElementsAre("workflow-readout-step #1", "workflow-timer-step #1", "workflow-readout-step #2",
                                     "workflow-timer-step #2", "workflow-readout-step #3"));
    auto const& timer = std::get<Steps::Timer>(steps[0].steps[1].as_variant());
    EXPECT_EQ(timer.wait_time_seconds, 60);
    EXPECT_TRUE(migrated.was_migrated());
}

TEST(PelquinProtocolMigrations, VersionTwoWithoutDirectWorkflowGetsOneReadout)
{
    // The record has no modules at all. The step still appears, and as the only one it carries no
    // number, unlike the numbered names of a workflow with several readouts.
    pelquin::v2::PelquinProtocolData stored;

    auto const steps = modules_of<Steps>(pelquin::v2::migrate_one(stored).common.modules);

    ASSERT_EQ(steps.size(), 1U);
    EXPECT_THAT(step_names(steps[0].steps), testing::ElementsAre("workflow-readout-step"));
}

// The new steps module is appended even beside one already there; a direct workflow under
// another urn is not the protocol's own and gives no steps.
TEST(PelquinProtocolMigrations, VersionTwoAppendsItsStepsModuleBesideAnyOther)
{
    pelquin::v2::PelquinProtocolData stored;
    auto foreign = multi_workflow("OD");
    foreign.urn = "osr.zrv.protocol.workflow.multi";
    foreign.readout_count = 3;
    stored.common.modules.emplace_back(foreign);
    // This steps module has the protocol's own urn but no steps. It comes first in the migrated
    // record and stays empty, which tells it from the appended one.
    stored.common.modules.emplace_back(Steps{{}, "osr.plq.protocol.workflow.steps", {}});

    auto const steps = modules_of<Steps>(pelquin::v2::migrate_one(stored).common.modules);

    ASSERT_EQ(steps.size(), 2U);
    EXPECT_TRUE(steps[0].steps.empty());
    EXPECT_EQ(steps[1].urn, "osr.plq.protocol.workflow.steps");
    // The appended module must bring an id of its own; the one built in this test has none.
    EXPECT_FALSE(steps[1].id.is_nil());
    // The foreign workflow asks for 3 readouts. One unnumbered step shows that its count was not
    // used.
    EXPECT_THAT(step_names(steps[1].steps), testing::ElementsAre("workflow-readout-step"));
}

TEST(PelquinProtocolMigrations, VersionTwoWithADamagedReadoutCountIsRefused)
{
    // One count is below zero, the other would lead to 1,999,999,999 steps. Both have to end in an
    // exception rather than in an empty list or an attempt to build all the steps.
    for (int const count : {-1, 1'000'000'000}) {
        pelquin::v2::PelquinProtocolData stored;
        auto workflow = multi_workflow("OD");
        workflow.readout_count = count;
        stored.common.modules.emplace_back(workflow);

        EXPECT_THROW(static_cast<void>(pelquin::v2::migrate_one(stored)), std::runtime_error) << count;
    }
}

TEST(PelquinProtocolMigrations, FormulaVariablesAreRenamedInVersionsFiveAndSix)
{
    pelquin::v4::PelquinProtocolData stored;
    stored.common.modules.emplace_back(multi_workflow("(OD-blank)/Standard*DILUTION", true, true));
    module::v1::AssayValidation validation{{}, "osr.plq.protocol.assay_validation", {}};
    // The criterion's formula is written with its corrections on, like the workflow above, so the
    // renaming and the clearing of flags can be checked in both places.
    validation.criteria.push_back({true, "check", {}, {{}, {}, "Standard*DILUTION>Blank", true, true, false}, {}});
    stored.common.modules.emplace_back(validation);

    auto const v5 = pelquin::v4::migrate_one(stored);
    auto const multi_v5 = modules_of<module::v3::CuvetteMultiReadoutWorkflow>(v5.common.modules).at(0);
    // The step to version 5 numbers the standard from 1 and gives the dilution an index, but
    // leaves the word for the blank alone: Standard becomes Standard_1 and DILUTION becomes
    // DILUTION[0].
    EXPECT_EQ(multi_v5.evaluation_formula.text, "(OD-blank)/Standard_1*DILUTION[0]");
    EXPECT_TRUE(multi_v5.with_blank);
    EXPECT_TRUE(multi_v5.with_standard);
    EXPECT_TRUE(multi_v5.with_dilution);
    // The formula names the blank and the dilution itself, so the automatic corrections are
    // switched off. Left on, they would be applied in addition to the variables.
    EXPECT_FALSE(multi_v5.evaluation_formula.use_blank_correction);
    EXPECT_FALSE(multi_v5.evaluation_formula.use_dilution);
    auto const criterion_v5 = modules_of<module::v1::AssayValidation>(v5.common.modules).at(0).criteria.at(0);
    EXPECT_EQ(criterion_v5.formula.text, "Standard_1*DILUTION[0]>Blank");
    EXPECT_FALSE(criterion_v5.formula.use_blank_correction);
    EXPECT_FALSE(criterion_v5.formula.use_dilution);
    EXPECT_FALSE(v5.fresh);

    // The second step works on the result of the first, so the order is fixed: Standard must have
    // its number before version 6 can turn Standard_1 into ST_0.
    auto const v6 = pelquin::v5::migrate_one(v5);
    EXPECT_EQ(modules_of<module::v3::CuvetteMultiReadoutWorkflow>(v6.common.modules).at(0).evaluation_formula.text,
              "(OD-BK)/ST_0*DILUTION[0]");
    EXPECT_EQ(modules_of<module::v1::AssayValidation>(v6.common.modules).at(0).criteria.at(0).formula.text,
              "ST_0*DILUTION[0]>BK");
}

TEST(PelquinProtocolMigrations, VersionFiveStandardsCountFromZero)
{
    pelquin::v5::PelquinProtocolData stored;
    // Two standards in one formula show that each number is lowered by one on its own: Standard_2
    // becomes ST_1 and Standard_1 becomes ST_0. Shortening the name without the shift would make
    // the formula use the wrong standards.
    stored.common.modules.emplace_back(multi_workflow("Standard_2-Standard_1"));

    auto const v6 = pelquin::v5::migrate_one(stored);

    EXPECT_EQ(modules_of<module::v3::CuvetteMultiReadoutWorkflow>(v6.common.modules).at(0).evaluation_formula.text,
              "ST_1-ST_0");
}

// Matching ignores case; a measurement or input the formula names is switched on, one already on
// stays on.
TEST(PelquinProtocolMigrations, VersionFiveSwitchesOnWhatTheFormulaNames)
{
    // Groups the three switches so that one comparison covers them all, and a failure in any of
    // them is reported with the formula being traced.
    struct Flags {
        bool blank;
        bool standard;
        bool dilution;
        bool operator==(Flags const&) const = default;
    };
    struct Case {
        std::string before;
        Flags flags_before;
        std::string after;
        Flags flags_after;
    };
    // The first case switches on the blank but keeps the spelling "BLANK", since version 5 does
    // not rename it. In the second, lower-case names are replaced by Standard_1 and DILUTION[0].
    // The third shows that switches are not turned off when the formula names nothing, the fourth
    // that they are not turned on without a reason.
    std::vector<Case> const cases{
        {"od-BLANK", {false, false, false}, "od-BLANK", {true, false, false}},
        {"OD/standard*dilution", {false, false, false}, "OD/Standard_1*DILUTION[0]", {false, true, true}},
        {"OD", {true, true, true}, "OD", {true, true, true}},
        {"OD*2", {false, false, false}, "OD*2", {false, false, false}},
    };
    for (auto const& [before, flags_before, after, flags_after] : cases) {
        SCOPED_TRACE(before);
        pelquin::v4::PelquinProtocolData stored;
        auto workflow = multi_workflow(before);
        workflow.with_blank = flags_before.blank;
        workflow.with_standard = flags_before.standard;
        workflow.with_dilution = flags_before.dilution;
        stored.common.modules.emplace_back(workflow);

        // at(0) refers into a vector that is gone at the end of this statement, so the module has
        // to be copied here and not bound to a reference.
        auto const multi =
            modules_of<module::v3::CuvetteMultiReadoutWorkflow>(pelquin::v4::migrate_one(stored).common.modules).at(0);

        EXPECT_EQ(multi.evaluation_formula.text, after);
        EXPECT_EQ((Flags{multi.with_blank, multi.with_standard, multi.with_dilution}), flags_after);
    }
}

// Version 5 looks for the protocol's own modules by their urn; version 6 rewrites every module
// of a kind whatever its urn.
TEST(PelquinProtocolMigrations, VersionFiveRewritesOnlyModulesOfTheProtocolsOwnUrns)
{
    pelquin::v4::PelquinProtocolData stored;
    auto multi = multi_workflow("Standard*DILUTION-Blank");
    multi.urn = "osr.zrv.protocol.workflow.multi";
    stored.common.modules.emplace_back(multi);
    module::v1::AssayValidation validation{{}, "osr.zrv.protocol.assay_validation", {}};
    validation.criteria.push_back({true, "check", {}, {{}, {}, "Standard>1", true, true, false}, {}});
    stored.common.modules.emplace_back(validation);
    stored.common.modules.emplace_back(module::v1::RestrictionPolicy{{}, "osr.zrv.protocol.restriction_policy", {}, {}, {}});

    auto const v5 = pelquin::v4::migrate_one(stored);

    // Whole modules are compared, so a changed flag would be noticed as well as a changed formula.
    EXPECT_EQ(modules_of<module::v3::CuvetteMultiReadoutWorkflow>(v5.common.modules).at(0), multi);
    EXPECT_EQ(modules_of<module::v1::AssayValidation>(v5.common.modules).at(0), validation);
    EXPECT_FALSE(modules_of<module::v1::RestrictionPolicy>(v5.common.modules).at(0).is_value_hidden("MeasurementMethod"));

    auto const v6 = pelquin::v5::migrate_one(v5);
    // Version 6 shortens the blank but leaves Standard as it is, because it has no number here:
    // the version 5 step passed this module over and never gave it one. The dilution is not
    // touched by version 6 either.
    EXPECT_EQ(modules_of<module::v3::CuvetteMultiReadoutWorkflow>(v6.common.modules).at(0).evaluation_formula.text,
              "Standard*DILUTION-BK");
    EXPECT_EQ(modules_of<module::v1::AssayValidation>(v6.common.modules).at(0).criteria.at(0).formula.text,
              "Standard>1");
}

// Version 6 matches the old names in any case and leaves other modules as they were.
TEST(PelquinProtocolMigrations, VersionSixShortensTheNamesInAnyCase)
{
    pelquin::v5::PelquinProtocolData stored;
    stored.common.modules.emplace_back(multi_workflow("(OD-blank)/standard_3+BLANK"));
    module::v1::AssayValidation validation{{}, "osr.plq.protocol.assay_validation", {}};
    validation.criteria.push_back({true, "first", {}, {{}, {}, "Standard_1>Blank", false, false, false}, {}});
    // A number of two digits has to be read as a whole: STANDARD_10 becomes ST_9. Taking the first
    // digit alone would give ST_00.
    validation.criteria.push_back({true, "second", {}, {{}, {}, "STANDARD_10<1", false, false, false}, {}});
    stored.common.modules.emplace_back(validation);
    // A module without a formula. It has to come through the migration equal in all its fields.
    module::v1::PelquinReadoutConfig const readout{{}, "osr.plq.protocol.readout", 405, true};
    stored.common.modules.emplace_back(readout);

    auto const v6 = pelquin::v5::migrate_one(stored);

    EXPECT_EQ(modules_of<module::v3::CuvetteMultiReadoutWorkflow>(v6.common.modules).at(0).evaluation_formula.text,
              "(OD-BK)/ST_2+BK");
    auto const criteria = modules_of<module::v1::AssayValidation>(v6.common.modules).at(0).criteria;
    EXPECT_EQ(criteria.at(0).formula.text, "ST_0>BK");
    EXPECT_EQ(criteria.at(1).formula.text, "ST_9<1");
    EXPECT_EQ(modules_of<module::v1::PelquinReadoutConfig>(v6.common.modules).at(0), readout);
}

// A flag whose variable the formula does not name keeps applying its correction.
TEST(PelquinProtocolMigrations, CorrectionFlagsStayWhereTheFormulaDoesNotNameTheirVariable)
{
    pelquin::v4::PelquinProtocolData stored;
    // Both corrections are on, but the formula names neither the blank nor the dilution. Clearing
    // the flags here would change the computed result, since nothing in the formula takes their
    // place.
    stored.common.modules.emplace_back(multi_workflow("OD*2", true, true));

    auto const migrated = pelquin::v4::migrate_one(stored);
    auto const multi = modules_of<module::v3::CuvetteMultiReadoutWorkflow>(migrated.common.modules).at(0);

    EXPECT_TRUE(multi.evaluation_formula.use_blank_correction);
    EXPECT_TRUE(multi.evaluation_formula.use_dilution);
    // The correction flag and the with_blank switch are independent: a correction that stays on
    // does not switch on the blank measurement.
    EXPECT_FALSE(multi.with_blank);
}

// Version 8 keeps the last direct workflow, so every one of them gets the renamed variables.
TEST(PelquinProtocolMigrations, EveryDirectWorkflowOfVersionFourIsRenamed)
{
    pelquin::v4::PelquinProtocolData stored;
    // Two workflows under the same urn. A migration that stopped at the first match would leave
    // the second with the bare name Standard.
    stored.common.modules.emplace_back(multi_workflow("Standard"));
    stored.common.modules.emplace_back(multi_workflow("2*Standard"));

    auto const migrated = pelquin::v4::migrate_one(stored);
    auto const workflows = modules_of<module::v3::CuvetteMultiReadoutWorkflow>(migrated.common.modules);

    EXPECT_EQ(workflows.at(0).evaluation_formula.text, "Standard_1");
    EXPECT_EQ(workflows.at(1).evaluation_formula.text, "2*Standard_1");
}

TEST(PelquinProtocolMigrations, VersionFourHidesTheMeasurementMethod)
{
    pelquin::v4::PelquinProtocolData stored;
    // The policy starts without any hidden value, so the entry found afterwards was added by the
    // migration. It is added to a policy with this urn; the one with a foreign urn in the test
    // above stays as it was.
    stored.common.modules.emplace_back(
        module::v1::RestrictionPolicy{{}, "osr.plq.protocol.restriction_policy", {}, {}, {}});

    auto const migrated = pelquin::v4::migrate_one(stored);
    auto const policy = modules_of<module::v1::RestrictionPolicy>(migrated.common.modules).at(0);

    EXPECT_TRUE(policy.is_value_hidden("MeasurementMethod"));
}

// Builds a standards table with no id and a fixed urn, so that two tables differ in their columns
// and rows alone and can be compared as a whole.
module::v3::Table standards(std::vector<std::string> columns, std::vector<module::v3::TableRow> rows)
{
    return {{}, "osr.plq.protocol.standards", std::move(columns), std::move(rows)};
}

TEST(PelquinProtocolMigrations, StandardsGetShortNamesAfterTheirNames)
{
    using Cell = module::v3::TableCell;
    struct Case {
        module::v3::Table before;
        module::v3::Table after;
    };
    // The new column goes directly behind the name column, wherever that is, and the later cells
    // of a row move along: {"Low", 1.0} becomes {"Low", "ST_0", 1.0}. Rows are numbered from 0, in
    // line with the renamed formulas. A table that already has short names, or has no name column,
    // is left unchanged.
    std::vector<Case> const cases{
        {standards({"name", "concentration"}, {{Cell{"Low"}, Cell{1.0}}, {Cell{"High"}, Cell{2.0}}}),
         standards({"name", "short_name", "concentration"},
                   {{Cell{"Low"}, Cell{"ST_0"}, Cell{1.0}}, {Cell{"High"}, Cell{"ST_1"}, Cell{2.0}}})},
        // A short row gets an empty name cell rather than a short name in the name's place.
        {standards({"concentration", "name"}, {{Cell{1.0}}}),
         standards({"concentration", "name", "short_name"}, {{Cell{1.0}, std::nullopt, Cell{"ST_0"}}})},
        {standards({"name", "short_name"}, {{Cell{"Low"}, Cell{"L"}}}),
         standards({"name", "short_name"}, {{Cell{"Low"}, Cell{"L"}}})},
        {standards({"concentration"}, {{Cell{1.0}}}), standards({"concentration"}, {{Cell{1.0}}})},
    };
    for (auto const& [before, after] : cases) {
        pelquin::v5::PelquinProtocolData stored;
        module::v3::CuvetteRegressionWorkflow workflow;
        workflow.standards = before;
        stored.common.modules.emplace_back(workflow);

        auto const migrated = pelquin::v5::migrate_one(stored);

        EXPECT_EQ(modules_of<module::v3::CuvetteRegressionWorkflow>(migrated.common.modules).at(0).standards, after);
    }
}

TEST(PelquinProtocolMigrations, VersionEightTakesTheModulesOutOfTheCommonRecord)
{
    pelquin::v7::PelquinProtocolData stored;
    // Two flags outside the common record are set, because they are copied separately from the
    // modules and could be lost without any module missing.
    stored.starred = true;
    stored.fresh = true;
    module::v1::KineticConfig kinetic{};
    kinetic.interval_seconds = 30;
    module::v3::CuvetteRegressionWorkflow regression{};
    regression.fitting_method = module::v1::FittingAlgorithm::FourPL;
    module::v1::ZorvaneReadoutConfig foreign{};
    // The list mixes four modules that version 8 has a place for with one it has not. The
    // wavelength of 340 and the interval of 30 seconds are there to recognise the modules in their
    // new places.
    stored.common.modules = {module::v1::PelquinReadoutConfig{{}, {}, 340, false}, kinetic, regression,
                             Steps{{}, "osr.plq.protocol.workflow.steps", {}}, foreign};
    kivo::test::LogCapture log;

    auto const v8 = pelquin::v7::migrate_one(stored);

    EXPECT_EQ(v8.readout_config->wavelength, 340);
    EXPECT_EQ(v8.kinetic_config, kinetic);
    EXPECT_EQ(v8.cuvette_regression_workflow, regression);
    // The places of modules the old record did not have stay empty instead of being filled with
    // defaults, so later code has to check them before use.
    EXPECT_FALSE(v8.simple_workflow);
    EXPECT_FALSE(v8.cuvette_multi_readout_workflow);
    EXPECT_EQ(v8.common.workflow_steps->size(), 1U);
    EXPECT_TRUE(v8.starred);
    EXPECT_TRUE(v8.fresh);
    EXPECT_TRUE(v8.was_migrated());
    // A module without a place is dropped, not refused. The log line with the module's type and
    // the protocol's id is the trace that it leaves, and it must come once.
    EXPECT_EQ(log.count(fmt::format("Migrating protocol {}: a ZorvaneReadoutConfig module has no place in version 8 "
                                    "and is left behind",
                                    boost::uuids::to_string(stored.common.id))),
              1U);

    auto const v9 = pelquin::v8::migrate_one(v8);
    // Version 9 uses another enumeration for the fitting method, so the value is translated by
    // meaning. The id and the other modules are carried over unchanged.
    EXPECT_EQ(v9.cuvette_regression_workflow->fitting_method, module::v2::FittingAlgorithm::FourPL);
    EXPECT_EQ(v9.cuvette_regression_workflow->id, regression.id);
    EXPECT_EQ(v9.kinetic_config, kinetic);
}

// Each of the five modules has its place in version 8: none is said to be left behind.
TEST(PelquinProtocolMigrations, VersionEightFindsAPlaceForEveryPelquinModule)
{
    pelquin::v7::PelquinProtocolData stored;
    module::v1::SimpleWorkflow const simple{{}, "osr.plq.protocol.workflow.simple", true};
    auto const multi = multi_workflow("OD");
    // One module of each kind with a field of its own in version 8. The steps module is left out,
    // as it goes into the common record instead.
    stored.common.modules = {module::v1::KineticConfig{}, module::v1::PelquinReadoutConfig{{}, {}, 405, true}, simple,
                             multi, module::v3::CuvetteRegressionWorkflow{}};
    kivo::test::LogCapture log;

    auto const v8 = pelquin::v7::migrate_one(stored);

    // Tests that the three optional places are filled. The simple and the direct workflow are
    // compared by content below, which would also fail for an empty place.
    EXPECT_TRUE(v8.kinetic_config && v8.readout_config && v8.cuvette_regression_workflow);
    EXPECT_EQ(v8.simple_workflow, simple);
    EXPECT_EQ(v8.cuvette_multi_readout_workflow, multi);
    // Looks at the end of each captured line instead of counting one exact text, so a complaint
    // about any kind of module is caught and printed.
    for (auto const& text : log.texts())
        EXPECT_FALSE(text.ends_with("is left behind")) << text;
}

} // namespace
