// The settings of a Pelquin protocol's workflow modules: which analysis has which setting, their
// signals, and the two-way link with the protocol's formula object.

#include "data/protocol/pelquin/pelquin_protocol.h"

#include "log_capture.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>
#include <string>
#include <vector>

namespace {

namespace pelquin = data::protocol::pelquin;
using data::protocol::Analysis;
using osr::foundation::math::FittingAlgorithm;
using osr::foundation::math::FittingWeightMode;
using pelquin::PelquinProtocol;

std::string invalid_access(PelquinProtocol const& protocol, std::string const& operation)
{
    // The wording has to match the log letter by letter, since several tests compare whole
    // messages. The operation is the name of the refusing function as it appears in the log.
    return fmt::format("Invalid access for workflow of protocol {}: {}.", protocol, operation);
}

PelquinProtocol with_analysis(Analysis analysis)
{
    // The analysis is set before the protocol is handed out, so spies and log captures that a test
    // creates afterwards start without traces of this call.
    PelquinProtocol protocol;
    protocol.set_analysis(analysis);
    return protocol;
}

TEST(PelquinWorkflow, EachAnalysisOffersOnlyItsOwnSettings)
{
    // The name is both the label in a failure and the operation expected in the log message, so it
    // must equal the getter's own name.
    struct Getter {
        char const* name;
        std::function<void(PelquinProtocol const&)> read;
    };
    std::vector<Getter> const getters{
        {"with_blank", [](auto const& p) { (void)p.with_blank(); }},
        {"with_standard", [](auto const& p) { (void)p.with_standard(); }},
        {"with_dilution", [](auto const& p) { (void)p.with_dilution(); }},
        {"readout_count", [](auto const& p) { (void)p.readout_count(); }},
        {"evaluation_formula", [](auto const& p) { (void)p.evaluation_formula(); }},
        {"evaluation_formula_with_auto_blank", [](auto const& p) { (void)p.evaluation_formula_with_auto_blank(); }},
        {"evaluation_formula_with_auto_dilution",
         [](auto const& p) { (void)p.evaluation_formula_with_auto_dilution(); }},
        {"evaluation_unit", [](auto const& p) { (void)p.evaluation_unit(); }},
        {"fitting_algorithm", [](auto const& p) { (void)p.fitting_algorithm(); }},
        {"fitting_weight_mode", [](auto const& p) { (void)p.fitting_weight_mode(); }},
        {"standards", [](auto const& p) { (void)p.standards(); }},
    };
    // The getters that log an invalid access, per analysis.
    struct Case {
        // Getters that are absent from the list must stay silent. with_blank and with_dilution
        // appear in none of the three lists, so they can be read in all three analyses.
        Analysis analysis;
        std::vector<std::string> invalid;
    };
    std::vector<Case> const cases{
        {Analysis::NoAnalysis,
         {"with_standard", "readout_count", "evaluation_formula", "evaluation_formula_with_auto_blank",
          "evaluation_formula_with_auto_dilution", "evaluation_unit", "fitting_algorithm", "fitting_weight_mode",
          "standards"}},
        {Analysis::Direct, {"fitting_algorithm", "fitting_weight_mode", "standards"}},
        {Analysis::Regression,
         {"readout_count", "evaluation_formula", "evaluation_formula_with_auto_blank",
          "evaluation_formula_with_auto_dilution"}},
    };
    for (auto const& [analysis, invalid] : cases) {
        auto const protocol = with_analysis(analysis);
        for (auto const& [name, read] : getters) {
            // A new capture for each getter keeps the messages of the previous one out of the
            // comparison.
            kivo::test::LogCapture const log;
            read(protocol);
            auto const expected = std::ranges::find(invalid, name) != invalid.end()
                                      ? std::vector<std::string>{invalid_access(protocol, name)}
                                      : std::vector<std::string>{};
            // The complete log is compared, so a refused getter must write exactly one line and an
            // allowed one none at all.
            EXPECT_EQ(log.texts(), expected) << name << " in analysis " << static_cast<int>(analysis);
        }
    }
}

TEST(PelquinWorkflow, NewProtocolFallbacks)
{
    PelquinProtocol const protocol;
    kivo::test::LogCapture const log;
    EXPECT_FALSE(protocol.with_blank());
    EXPECT_FALSE(protocol.with_dilution());
    // Checked between the two groups of getters: blank and dilution are answered without a
    // message, while the three that follow log a refusal and return a fallback, namely false, 1
    // and an empty text.
    EXPECT_TRUE(log.texts().empty());
    EXPECT_FALSE(protocol.with_standard());
    EXPECT_EQ(protocol.readout_count(), 1);
    EXPECT_EQ(protocol.evaluation_unit(), "");
    EXPECT_EQ(log.texts(), (std::vector<std::string>{invalid_access(protocol, "with_standard"),
                                                     invalid_access(protocol, "readout_count"),
                                                     invalid_access(protocol, "evaluation_unit")}));
    EXPECT_FALSE(protocol.fitting_parameters_ref());
}

TEST(PelquinWorkflow, SettersOfAnotherAnalysisChangeNothing)
{
    auto protocol = with_analysis(Analysis::NoAnalysis);
    // A full copy of the record, so the comparison after the refused setters also catches a change
    // in a setting this test does not name.
    auto const before = protocol.data();
    QSignalSpy const stored(&protocol, &PelquinProtocol::storable_data_changed);
    kivo::test::LogCapture const log;

    protocol.set_with_standard(true);
    // Reading the dilution without an analysis is silent, but setting it is refused. Getter and
    // setter follow different rules here.
    protocol.set_with_dilution(true);
    protocol.set_readout_count(4);
    protocol.set_evaluation_formula("1");
    protocol.set_evaluation_unit("mg");

    EXPECT_EQ(protocol.data(), before);
    EXPECT_EQ(stored.count(), 0);
    for (auto const* name : {"set_with_standard", "set_with_dilution", "set_readout_count", "set_evaluation_formula",
                              "set_evaluation_unit"})
        EXPECT_TRUE(log.contains(invalid_access(protocol, name))) << name;
}

TEST(PelquinWorkflow, StoredDataWithoutWorkflowModuleReportsItMissing)
{
    // A default record has no workflow module at all, which differs from choosing NoAnalysis. The
    // analysis still reads as NoAnalysis, but using the blank setting reports the missing module.
    PelquinProtocol::Data data;
    PelquinProtocol protocol(std::move(data));
    kivo::test::LogCapture const log;

    EXPECT_EQ(protocol.analysis(), Analysis::NoAnalysis);
    EXPECT_FALSE(protocol.with_blank());
    protocol.set_with_blank(true);
    // Three calls came before, but only two messages are expected, and the comparison covers the
    // whole log.
    EXPECT_EQ(log.texts(), (std::vector<std::string>{"Missing workflow module.", "Missing workflow module."}));
    // A protocol built from a record counts as stored, even when that record is empty.
    EXPECT_FALSE(protocol.q_is_new());
}

TEST(PelquinWorkflow, BlankSwitchSignalsBlankAndBlankCorrection)
{
    for (auto const analysis : {Analysis::NoAnalysis, Analysis::Direct, Analysis::Regression}) {
        auto protocol = with_analysis(analysis);
        QSignalSpy const blank(&protocol, &PelquinProtocol::with_blank_changed);
        QSignalSpy const correction(&protocol, &PelquinProtocol::use_blank_correction_changed);
        QSignalSpy const stored(&protocol, &PelquinProtocol::storable_data_changed);
        kivo::test::LogCapture const log;

        protocol.set_with_blank(true);
        // The repeated call must have no effect, which the counts of 1 and the single log line
        // below confirm.
        protocol.set_with_blank(true);

        EXPECT_TRUE(protocol.with_blank());
        EXPECT_TRUE(protocol.use_blank_correction());
        EXPECT_EQ(blank.count(), 1);
        // One switch drives two signals, because the blank correction follows the blank
        // measurement. The record is still reported as changed only once.
        EXPECT_EQ(correction.count(), 1);
        EXPECT_EQ(stored.count(), 1);
        EXPECT_EQ(log.texts(),
                  (std::vector<std::string>{fmt::format("Enabling blank measurement of protocol {}.", protocol)}));
    }
}

TEST(PelquinWorkflow, ReadoutCountRegeneratesTheDirectSteps)
{
    auto protocol = with_analysis(Analysis::Direct);
    QSignalSpy const count(&protocol, &PelquinProtocol::readout_count_changed);

    protocol.set_readout_count(3);
    // Setting the same count again must not signal or rebuild anything, hence the single signal
    // below.
    protocol.set_readout_count(3);

    ASSERT_EQ(count.count(), 1);
    EXPECT_EQ(count.at(0).at(0).toInt(), 3);
    // Three readouts with a timer between neighbours make 3 + 2 = 5 steps. Two readouts, the count
    // a direct analysis starts with, make 3.
    ASSERT_EQ(protocol.workflow_steps().size(), 5);
    auto const* timer = std::get_if<osr::foundation::data::module::v1::WorkflowSteps::Timer>(
        &protocol.workflow_steps().at(3).as_variant());
    // get_if gives a null pointer when the step is of another kind, so this has to be asserted
    // before the wait time is read.
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->wait_time_seconds, 300);
}

TEST(PelquinWorkflow, ReadoutCountsNoWorkflowCanRunAreRefused)
{
    auto protocol = with_analysis(Analysis::Direct);
    // One value below and one above the permitted range, the upper one derived from the constant
    // so that it follows a changed limit.
    for (auto const count : {-1, PelquinProtocol::max_readout_count + 1}) {
        kivo::test::LogCapture const log;
        protocol.set_readout_count(count);
        EXPECT_TRUE(log.contains(fmt::format("Readout count {} of protocol {} is out of range.", count, protocol)));
        // A refused count leaves both the setting and the steps at their starting values, 2
        // readouts and 3 steps, so the two cannot drift apart.
        EXPECT_EQ(protocol.readout_count(), 2);
        EXPECT_EQ(protocol.workflow_steps().size(), 3);
    }
}

TEST(PelquinWorkflow, StandardSwitchOffClearsTheCurveOptions)
{
    auto protocol = with_analysis(Analysis::Regression);
    protocol.set_fitting_algorithm(FittingAlgorithm::Linear);
    protocol.set_fitting_weight_mode(FittingWeightMode::InverseY);
    protocol.q_set_force_zero_intercept(true);
    // Confirms the starting point. Were the option not on here, the check that it is off
    // afterwards would prove nothing.
    ASSERT_TRUE(protocol.q_force_zero_intercept());
    QSignalSpy const predefined(&protocol, &PelquinProtocol::standard_predefined_changed);
    QSignalSpy const standard(&protocol, &PelquinProtocol::with_standard_changed);

    protocol.set_with_standard(false);

    ASSERT_EQ(predefined.count(), 1);
    // The two signals carry opposite values: the standard is predefined, true, exactly when it is
    // no longer measured, false.
    EXPECT_TRUE(predefined.at(0).at(0).toBool());
    ASSERT_EQ(standard.count(), 1);
    EXPECT_FALSE(standard.at(0).at(0).toBool());
    // Switching the standard off also resets what only makes sense for a fitted curve: the weight
    // returns to Unit and the forced zero intercept is cleared.
    EXPECT_EQ(protocol.fitting_weight_mode(), FittingWeightMode::Unit);
    EXPECT_FALSE(protocol.q_force_zero_intercept());
    EXPECT_TRUE(protocol.meta_standard_predefined());
}

TEST(PelquinWorkflow, FittingSettingsLiveInTheRegressionModule)
{
    auto protocol = with_analysis(Analysis::Regression);
    protocol.set_fitting_algorithm(FittingAlgorithm::FourPL);
    protocol.set_fitting_weight_mode(FittingWeightMode::InverseYSquared);

    auto const module = protocol.data().cuvette_regression_workflow;
    ASSERT_TRUE(module);
    // The setter takes the math library's enumeration, but the record holds the module's own one.
    // The two are separate types, so a new algorithm needs a counterpart on both sides.
    EXPECT_EQ(module->fitting_method, osr::foundation::data::module::v2::FittingAlgorithm::FourPL);
    EXPECT_EQ(module->weight_mode, osr::foundation::data::module::v1::FittingWeightMode::InverseYSquared);
    EXPECT_FALSE(module->fitting_parameters.empty());

    auto direct = with_analysis(Analysis::Direct);
    kivo::test::LogCapture const log;
    direct.set_fitting_algorithm(FittingAlgorithm::Linear);
    // The refusal names the inner function ending in _impl and not the setter that was called,
    // unlike the other refusals in these tests.
    EXPECT_TRUE(log.contains(invalid_access(direct, "set_fitting_algorithm_impl")));
    EXPECT_FALSE(direct.fitting_parameters_ref());
}

TEST(PelquinWorkflow, DilutionSwitchesTheFormulasAutomaticDilution)
{
    auto protocol = with_analysis(Analysis::Direct);
    auto const formula = protocol.q_evaluation_formula();
    // The formula object stores the opposite of the protocol's flag: manual processing is true
    // while automatic dilution is off. Mixing up the two senses would invert the setting.
    EXPECT_TRUE(formula->dilution_manual_processing());
    QSignalSpy const dilution(&protocol, &PelquinProtocol::with_dilution_changed);
    QSignalSpy const auto_dilution(&protocol, &PelquinProtocol::evaluation_formula_with_auto_dilution_changed);

    protocol.set_with_dilution(true);

    EXPECT_EQ(dilution.count(), 1);
    EXPECT_EQ(auto_dilution.count(), 1);
    EXPECT_TRUE(protocol.evaluation_formula_with_auto_dilution());
    EXPECT_FALSE(formula->dilution_manual_processing());

    auto regression = with_analysis(Analysis::Regression);
    kivo::test::LogCapture const log;
    regression.set_with_dilution(true);
    EXPECT_TRUE(regression.with_dilution());
    // In a regression the dilution itself is stored, but there is no evaluation formula to pass it
    // on to. The second half of the switch is therefore refused and logged, while the first half
    // stays in effect.
    EXPECT_TRUE(log.contains(invalid_access(regression, "set_evaluation_formula_with_auto_dilution")));
}

TEST(PelquinWorkflow, FormulaTextIsStoredWithoutWhitespaceThroughTheEcho)
{
    auto protocol = with_analysis(Analysis::Direct);
    kivo::test::LogCapture const log;

    protocol.set_evaluation_formula("(OD[0] - BK[0]) / 2");

    EXPECT_EQ(protocol.evaluation_formula(), "(OD[0]-BK[0])/2");
    EXPECT_EQ(protocol.q_evaluation_formula()->text(), QStringLiteral("(OD[0]-BK[0])/2"));
    auto const setting = [&protocol](char const* text) {
        return fmt::format("Setting evaluation formula of protocol {} to {}.", protocol, text);
    };
    // Two lines come from one call. The text is set as given, the formula object strips the blanks
    // and reports its version back, and the protocol sets that one as well. The exchange ends
    // there, since the stripped text no longer changes.
    EXPECT_EQ(log.texts(), (std::vector<std::string>{setting("(OD[0] - BK[0]) / 2"), setting("(OD[0]-BK[0])/2")}));
}

TEST(PelquinWorkflow, FormulaEditorChangesReachTheProtocol)
{
    auto protocol = with_analysis(Analysis::Direct);
    auto* formula = protocol.q_evaluation_formula_ptr();
    QSignalSpy const unit(&protocol, &PelquinProtocol::evaluation_unit_changed);
    QSignalSpy const auto_blank(&protocol, &PelquinProtocol::evaluation_formula_with_auto_blank_changed);

    formula->set_text(QStringLiteral("OD[0]*DILUTION[0]"));
    formula->set_unit(QStringLiteral("mg/l"));
    // Blank processing starts switched off, so this call changes nothing and only the next one
    // signals. That is why one signal is expected for two calls.
    formula->set_blank_auto_processing(false);
    formula->set_blank_auto_processing(true);
    // Manual processing off means automatic dilution on, so the protocol's flag is expected to be
    // true below.
    formula->set_dilution_manual_processing(false);

    EXPECT_EQ(protocol.evaluation_formula(), "OD[0]*DILUTION[0]");
    EXPECT_EQ(protocol.evaluation_unit(), "mg/l");
    ASSERT_EQ(unit.count(), 1);
    EXPECT_EQ(unit.at(0).at(0).toString(), QStringLiteral("mg/l"));
    EXPECT_TRUE(protocol.evaluation_formula_with_auto_blank());
    EXPECT_EQ(auto_blank.count(), 1);
    EXPECT_TRUE(protocol.evaluation_formula_with_auto_dilution());
}

TEST(PelquinWorkflow, ReplacedRecordReachesTheFormulaEditor)
{
    auto const direct_with = [](char const* text, char const* unit) {
        auto protocol = with_analysis(Analysis::Direct);
        protocol.set_evaluation_formula(text);
        protocol.set_evaluation_unit(unit);
        return protocol;
    };
    auto const replacement = direct_with("OD[0]*3", "mM");
    // Copy and move assignment are separate code paths that must both update the formula object,
    // so the same checks run for each.
    for (auto const move : {false, true}) {
        auto target = direct_with("OD[0]*2", "mg/l");
        // Taken before the assignment on purpose: the formula object must stay the same one and
        // receive the new text and unit, because an editor may still hold this pointer.
        auto* formula = target.q_evaluation_formula_ptr();
        QSignalSpy const stored(&target, &PelquinProtocol::storable_data_changed);

        // A copy for each pass, as moving from the replacement itself would leave it unusable.
        auto source = replacement;
        if (move)
            target = std::move(source);
        else
            target = source;

        EXPECT_EQ(formula->text(), QStringLiteral("OD[0]*3")) << move;
        EXPECT_EQ(formula->unit(), QStringLiteral("mM")) << move;
        // Replacing the record is not an edit, so updating the formula object must not echo back
        // as a stored change.
        EXPECT_EQ(stored.count(), 0) << move;
        // An edit in the formula editor builds on the formula now stored.
        formula->set_text(formula->text() + QStringLiteral("+1"));
        // The new text is built from what the editor shows. Had it kept the old formula, the
        // result would be OD[0]*2+1.
        EXPECT_EQ(target.evaluation_formula(), "OD[0]*3+1") << move;
    }
}

TEST(PelquinWorkflow, LoadedDirectFormulaIsStrippedDuringConstruction)
{
    auto stored = with_analysis(Analysis::Direct).data();
    stored.cuvette_multi_readout_workflow->evaluation_formula.text = "OD[0] * 2";
    stored.cuvette_multi_readout_workflow->evaluation_formula.use_blank_correction = true;
    stored.cuvette_multi_readout_workflow->evaluation_unit = "mM";
    // Moved back by an hour so that the strict comparison below does not depend on the resolution
    // of the clock.
    stored.common.last_user_modified -= std::chrono::hours(1);
    auto const before = stored.common.last_user_modified;

    PelquinProtocol const protocol(std::move(stored));

    EXPECT_EQ(protocol.evaluation_formula(), "OD[0]*2");
    // Stripping the blanks while loading changes the record and therefore renews its modification
    // time.
    EXPECT_GT(protocol.last_modified(), before);
    auto const formula = protocol.q_evaluation_formula();
    EXPECT_EQ(formula->text(), QStringLiteral("OD[0]*2"));
    EXPECT_TRUE(formula->blank_auto_processing());
    // Only the blank flag was switched on in the stored formula. Dilution stayed off, which reads
    // here as manual processing.
    EXPECT_TRUE(formula->dilution_manual_processing());
    EXPECT_EQ(formula->unit(), QStringLiteral("mM"));
}

TEST(PelquinWorkflow, RegressionUnitIsTheConcentrationUnitAndFollowsIntoTheFormula)
{
    auto protocol = with_analysis(Analysis::Regression);
    protocol.q_set_evaluation_unit(QStringLiteral("µg/ml"));
    // A regression has no evaluation unit member of its own; the value goes into the concentration
    // unit. The micro sign also checks that the text survives the conversion between QString and
    // the stored UTF-8.
    EXPECT_EQ(protocol.data().cuvette_regression_workflow->concentration_unit, "µg/ml");
    EXPECT_EQ(protocol.q_evaluation_unit(), QStringLiteral("µg/ml"));
    // The formula object gets the unit too, although a regression refuses access to the formula
    // text.
    EXPECT_EQ(protocol.q_evaluation_formula()->unit(), QStringLiteral("µg/ml"));
}

} // namespace
