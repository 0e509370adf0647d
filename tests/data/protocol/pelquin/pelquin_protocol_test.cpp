// The Pelquin protocol: defaults, readout settings, measurement method, evaluation and analysis,
// synopsis, restriction unlock handlers, copies and the log text.

#include "data/meta/meta_row.h"
#include "data/protocol/duplicate_protocol.h"
#include "data/protocol/pelquin/default_modules.h"
#include "data/protocol/pelquin/direct_workflow_steps.h"
#include "data/protocol/pelquin/pelquin_protocol.h"

#include "log/identity.h"
#include "log_capture.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

namespace pelquin = data::protocol::pelquin;
using data::meta::MetaKind;
using data::meta::MetaRow;
using data::protocol::Analysis;
using data::protocol::Evaluation;
using data::protocol::MeasurementMethod;
using data::protocol::RestrictionKey;
using pelquin::PelquinProtocol;
using Steps = osr::foundation::data::module::v1::WorkflowSteps;

// The kind of every step: 0 readout, 1 timer, 2 custom.
std::vector<std::size_t> kinds(std::vector<Steps::Step> const& steps)
{
    std::vector<std::size_t> result;
    for (auto const& step : steps)
        result.push_back(step.index());
    return result;
}

// Collects the waits of the timer steps in workflow order and skips the other kinds. A direct
// workflow of two readouts gives {300}; one without timers gives an empty vector.
std::vector<std::int64_t> timer_waits(std::vector<Steps::Step> const& steps)
{
    std::vector<std::int64_t> result;
    for (auto const& step : steps)
        if (auto const* timer = std::get_if<Steps::Timer>(&step.as_variant()))
            result.push_back(timer->wait_time_seconds);
    return result;
}

// Builds the log line expected for a protocol by putting its log text in place of {}. The name and
// id are read at the time of the call, so a later rename would give a different line. fmt::runtime
// is needed because the format is not known at compile time.
std::string text(PelquinProtocol const& protocol, std::string const& format)
{
    return fmt::format(fmt::runtime(format), pelquin::format_as(protocol));
}

TEST(PelquinProtocol, NewProtocolReadsTheDefaults)
{
    // The protocol is const, so these checks go through getters that cannot insert a module on the
    // way.
    PelquinProtocol const protocol;

    EXPECT_EQ(protocol.wavelength(), 0);
    EXPECT_TRUE(protocol.automatic_measurement());
    EXPECT_EQ(protocol.analysis(), Analysis::NoAnalysis);
    EXPECT_EQ(protocol.evaluation(), Evaluation::NoEvaluation);
    EXPECT_EQ(protocol.measurement_method(), MeasurementMethod::Endpoint);
    EXPECT_FALSE(protocol.with_blank());
    EXPECT_TRUE(protocol.q_is_new());
    EXPECT_EQ(protocol.type(), PelquinProtocol::Type::Pelquin);
    EXPECT_EQ(protocol.creator_name(), "Pelquin");
    EXPECT_EQ(protocol.creator_version(), identity::version);
    EXPECT_EQ(protocol.measurement_unit(), "OD");
    EXPECT_EQ(protocol.q_protocol_method(), "protocol-type-absorbance");
    EXPECT_EQ(protocol.q_protocol_container(), "container-type-cuvette");

    ASSERT_EQ(protocol.workflow_steps().size(), 1);
    auto const* readout = std::get_if<Steps::Readout>(&protocol.workflow_steps().front().as_variant());
    ASSERT_NE(readout, nullptr);
    EXPECT_EQ(*readout, Steps::Readout{.name = "workflow-readout-step"});

    auto const data = protocol.data();
    // No readout configuration exists yet, although wavelength() and automatic_measurement() gave
    // answers above: the getters fall back on default values until a setter creates the module.
    EXPECT_FALSE(data.readout_config);
    // Of the three workflow modules a new protocol holds just the simple one, which is what
    // NoAnalysis stands on.
    EXPECT_FALSE(data.kinetic_config || data.cuvette_multi_readout_workflow || data.cuvette_regression_workflow);
    ASSERT_TRUE(data.simple_workflow);
    // Default modules are made once per process: every new protocol carries the same module id.
    EXPECT_EQ(data.simple_workflow->id, PelquinProtocol().data().simple_workflow->id);
    EXPECT_EQ(data.simple_workflow->urn, "osr.plq.protocol.workflow.simple");
}

TEST(PelquinProtocol, DefaultModulesHoldTheStartingValues)
{
    namespace module = osr::foundation::data::module;
    auto const& defaults = pelquin::default_modules();

    // The ids are not known in advance, so each expected module borrows the id of the default it
    // is compared with. The remaining fields are written out, and a changed default shows up here.
    EXPECT_EQ(defaults.readout_config, (module::v1::PelquinReadoutConfig{defaults.readout_config.id,
                                                                         "osr.plq.protocol.readout", 0, true}));
    EXPECT_EQ(defaults.simple_workflow,
              (module::v1::SimpleWorkflow{defaults.simple_workflow.id, "osr.plq.protocol.workflow.simple", false}));
    EXPECT_EQ(defaults.annotated_formula, (module::v1::AnnotatedFormula{defaults.annotated_formula.id}));
    // The default annotated formula is embedded with its id, so the nested copy must equal the
    // separate default. The regression module does the same with the standards table.
    EXPECT_EQ(defaults.multi_readout_workflow,
              (module::v3::CuvetteMultiReadoutWorkflow{defaults.multi_readout_workflow.id,
                                                       "osr.plq.protocol.workflow.multi", false, false, false, 2, 0,
                                                       defaults.annotated_formula, ""}));
    EXPECT_EQ(defaults.standards_table, (module::v3::Table{defaults.standards_table.id, "",
                                                           {"name", "short_name", "concentration"}, {}}));
    EXPECT_EQ(defaults.regression_workflow,
              (module::v4::CuvetteRegressionWorkflow{defaults.regression_workflow.id,
                                                     "osr.plq.protocol.workflow.regression", false, false,
                                                     module::v2::FittingAlgorithm::None, true,
                                                     defaults.standards_table, {}, "",
                                                     module::v1::FittingWeightMode::Unit}));

    // Each module has an id of its own.
    std::vector<boost::uuids::uuid> ids{defaults.readout_config.id,         defaults.simple_workflow.id,
                                        defaults.annotated_formula.id,      defaults.multi_readout_workflow.id,
                                        defaults.standards_table.id,        defaults.regression_workflow.id};
    for (auto const& id : ids)
        EXPECT_FALSE(id.is_nil());
    // Sorting puts equal ids next to each other, which adjacent_find needs in order to detect a
    // duplicate.
    std::ranges::sort(ids);
    EXPECT_EQ(std::ranges::adjacent_find(ids), ids.end());

    // The modules a protocol receives are these very modules.
    PelquinProtocol protocol;
    // Installing an analysis copies the default module with its id, so the whole module can be
    // compared as long as no setting has been changed.
    protocol.set_analysis(Analysis::Direct);
    EXPECT_EQ(protocol.data().cuvette_multi_readout_workflow, defaults.multi_readout_workflow);
    protocol.set_analysis(Analysis::Regression);
    EXPECT_EQ(protocol.data().cuvette_regression_workflow, defaults.regression_workflow);
    protocol.set_automatic_measurement(false);
    // Just the id is compared, because autostart is now false while the default holds true.
    EXPECT_EQ(protocol.data().readout_config->id, defaults.readout_config.id);
}

TEST(PelquinProtocol, SynopsisRowsStartWithWavelengthMethodAndAutoMeasure)
{
    PelquinProtocol protocol;
    auto const section = std::string(data::meta::META_SECTION_PARAMETERS);
    std::vector<MetaRow> rows;
    protocol.append_parameter_meta(rows);
    // Automatic measurement appears as a check row with an empty value, and the row is present
    // only while the setting is on. The second half of the test switches it off and expects two
    // rows instead of three.
    EXPECT_EQ(rows,
              (std::vector<MetaRow>{{section, "wavelength", "0 nm", MetaKind::Text},
                                    {section, "measurement-method", "measurement-method-endpoint", MetaKind::Text},
                                    {section, "auto-measure", "", MetaKind::Check}}));

    protocol.set_wavelength(405);
    protocol.set_automatic_measurement(false);
    protocol.set_measurement_method(MeasurementMethod::Kinetic);
    // append_parameter_meta adds to the vector it is given, so the earlier rows have to be removed
    // first.
    rows.clear();
    protocol.append_parameter_meta(rows);
    EXPECT_EQ(rows,
              (std::vector<MetaRow>{{section, "wavelength", "405 nm", MetaKind::Text},
                                    {section, "measurement-method", "measurement-method-kinetic", MetaKind::Text}}));
    // The full synopsis opens with the same parameter rows, so its first entry is the wavelength.
    EXPECT_EQ(protocol.synopsis_meta().front(), rows.front());
}

TEST(PelquinProtocol, FirstWavelengthStoresTheDefaultReadoutConfigurationWithIt)
{
    PelquinProtocol protocol;
    QSignalSpy const changed(&protocol, &PelquinProtocol::wavelength_changed);
    QSignalSpy const stored(&protocol, &PelquinProtocol::storable_data_changed);
    kivo::test::LogCapture const log;

    protocol.set_wavelength(405);

    // The order matters: the default configuration is added first, and the wavelength is then
    // written into it.
    EXPECT_EQ(log.texts(),
              (std::vector<std::string>{text(protocol, "Adding initial readout config to protocol {}"),
                                        text(protocol, "Setting readout wavelength of protocol {} to 405nm.")}));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toInt(), 405);
    // Creating the configuration and setting the wavelength are reported as one storable change,
    // not two.
    EXPECT_EQ(stored.count(), 1);
    auto const config = protocol.data().readout_config;
    ASSERT_TRUE(config);
    EXPECT_EQ(config->id, pelquin::default_modules().readout_config.id);
    // The new configuration keeps the default autostart, so setting a wavelength does not alter
    // automatic measurement.
    EXPECT_TRUE(config->autostart);

    // Setting the value already held emits no further signal.
    protocol.set_wavelength(405);
    EXPECT_EQ(changed.count(), 1);
}

TEST(PelquinProtocol, DefaultValuesInsertTheReadoutConfigurationSilently)
{
    PelquinProtocol protocol;
    PelquinProtocol other;
    QSignalSpy const stored(&protocol, &PelquinProtocol::storable_data_changed);
    QSignalSpy const autostart(&other, &PelquinProtocol::automatic_measurement_changed);

    // Both setters receive the value their getter already reports. The configuration is still
    // created, but nothing observable has changed, so neither signal may fire.
    protocol.set_wavelength(0);
    other.set_automatic_measurement(true);

    EXPECT_TRUE(protocol.data().readout_config);
    EXPECT_TRUE(other.data().readout_config);
    EXPECT_EQ(stored.count(), 0);
    EXPECT_EQ(autostart.count(), 0);

    // The capture starts here, after the silent insertions, and covers just the real change from
    // true to false.
    kivo::test::LogCapture const log;
    other.set_automatic_measurement(false);
    EXPECT_TRUE(log.contains(text(other, "Setting readout autostart of protocol {} to false.")));
    EXPECT_FALSE(other.automatic_measurement());
}

TEST(PelquinProtocol, QualitativeLeadsToDirectWithTwoReadoutsFiveMinutesApart)
{
    PelquinProtocol protocol;
    QSignalSpy const analysis(&protocol, &PelquinProtocol::analysis_changed);
    kivo::test::LogCapture const log;

    // The evaluation setter works through the analysis: Qualitative selects Direct, which brings
    // in the multi-readout module and its steps.
    protocol.set_evaluation(Evaluation::Qualitative);

    EXPECT_TRUE(log.contains(text(protocol, "Setting evaluation method of protocol {} to Qualitative.")));
    EXPECT_TRUE(log.contains(text(protocol, "Setting analysis method of protocol {} to Direct.")));
    EXPECT_EQ(protocol.analysis(), Analysis::Direct);
    // Qualitative does not read back as such, because a protocol with a direct analysis reports
    // Quantitative.
    EXPECT_EQ(protocol.evaluation(), Evaluation::Quantitative);
    EXPECT_EQ(protocol.readout_count(), 2);
    EXPECT_EQ(protocol.evaluation_formula(), "");
    EXPECT_EQ(protocol.evaluation_unit(), "");
    // Two readouts with 300 seconds between them give the steps readout, timer, readout, which is
    // {0, 1, 0} in kinds and {300} in waits.
    auto const expected = pelquin::direct_workflow_steps(2, std::chrono::seconds(300));
    EXPECT_EQ(kinds(protocol.workflow_steps()), kinds(expected));
    EXPECT_EQ(timer_waits(protocol.workflow_steps()), (std::vector<std::int64_t>{300}));
    EXPECT_EQ(analysis.count(), 1);

    // The analysis is already Direct, so asking for Quantitative must not install the module again
    // and wipe its settings; the signal count stays at one.
    protocol.set_evaluation(Evaluation::Quantitative);
    EXPECT_EQ(analysis.count(), 1);
    // Without an evaluation the analysis goes too, and the workflow shrinks back to a single
    // readout.
    protocol.set_evaluation(Evaluation::NoEvaluation);
    EXPECT_EQ(protocol.analysis(), Analysis::NoAnalysis);
    EXPECT_EQ(kinds(protocol.workflow_steps()), (std::vector<std::size_t>{0}));
}

TEST(PelquinProtocol, RegressionInstallsTheDefaultModuleAndRefreshesTheWorkflowProperties)
{
    PelquinProtocol protocol;
    // All the signals write into one list, since separate spies would show how often each fired
    // but not in which order.
    std::vector<std::string> order;
    // The outer lambda makes one slot per signal. Each slot holds its own copy of the name and a
    // reference to the shared list.
    auto const record = [&order](std::string name) { return [&order, name] { order.push_back(name); }; };
    QObject::connect(&protocol, &PelquinProtocol::with_blank_changed, record("with_blank"));
    QObject::connect(&protocol, &PelquinProtocol::use_blank_correction_changed, record("use_blank_correction"));
    QObject::connect(&protocol, &PelquinProtocol::with_standard_changed, record("with_standard"));
    QObject::connect(&protocol, &PelquinProtocol::readout_count_changed, record("readout_count"));
    QObject::connect(&protocol, &PelquinProtocol::with_dilution_changed, record("with_dilution"));
    QObject::connect(&protocol, &PelquinProtocol::evaluation_unit_changed, record("evaluation_unit"));
    QObject::connect(&protocol, &PelquinProtocol::standards_reset, record("standards_reset"));

    protocol.set_analysis(Analysis::Regression);

    // No readout_count entry appears, although that signal is connected: it is announced when a
    // direct analysis is installed, as the end of the test shows. In its place the regression
    // reports that its standards were reset.
    EXPECT_EQ(order, (std::vector<std::string>{"with_blank", "use_blank_correction", "with_standard", "with_dilution",
                                               "evaluation_unit", "standards_reset"}));
    auto const module = protocol.data().cuvette_regression_workflow;
    ASSERT_TRUE(module);
    EXPECT_EQ(module->standards.column_names, (std::vector<std::string>{"name", "short_name", "concentration"}));
    EXPECT_TRUE(module->standards.rows.empty());
    EXPECT_EQ(module->urn, "osr.plq.protocol.workflow.regression");
    EXPECT_TRUE(protocol.with_standard());
    EXPECT_EQ(protocol.fitting_algorithm(), osr::foundation::math::FittingAlgorithm::None);
    EXPECT_TRUE(protocol.fitting_parameters_ref());
    EXPECT_EQ(kinds(protocol.workflow_steps()), (std::vector<std::size_t>{0}));

    // The list is emptied so that the second comparison holds just the signals of the change to
    // Direct.
    order.clear();
    protocol.set_analysis(Analysis::Direct);
    // Here readout_count takes its place between with_standard and with_dilution, and
    // standards_reset is absent because this analysis has no standards table.
    EXPECT_EQ(order, (std::vector<std::string>{"with_blank", "use_blank_correction", "with_standard", "readout_count",
                                               "with_dilution", "evaluation_unit"}));
}

TEST(PelquinProtocol, ChangingTheAnalysisLosesTheSettingsOfTheOldOne)
{
    PelquinProtocol protocol;
    protocol.set_analysis(Analysis::Direct);
    protocol.set_evaluation_formula("OD[0]*2");
    protocol.set_readout_count(3);

    // Changing the analysis replaces the workflow module, so the formula and the count of 3
    // disappear with the old one.
    protocol.set_analysis(Analysis::Regression);
    EXPECT_FALSE(protocol.data().cuvette_multi_readout_workflow);
    protocol.set_analysis(Analysis::Direct);

    // Returning to Direct installs the default module and does not bring back the earlier one: the
    // formula is empty and the count is 2, not 3.
    EXPECT_EQ(protocol.evaluation_formula(), "");
    EXPECT_EQ(protocol.readout_count(), 2);
    EXPECT_FALSE(protocol.data().cuvette_regression_workflow);
}

TEST(PelquinProtocol, AnAnalysisOutsideTheEnumerationLeavesNoModule)
{
    PelquinProtocol protocol;
    kivo::test::LogCapture const log;
    // The cast makes a value that no enumerator has, and the log prints it as its number. The
    // setter drops the old module without installing another.
    protocol.set_analysis(static_cast<Analysis>(7));

    EXPECT_TRUE(log.contains(text(protocol, "Setting analysis method of protocol {} to 7.")));
    auto const data = protocol.data();
    EXPECT_FALSE(data.simple_workflow || data.cuvette_multi_readout_workflow || data.cuvette_regression_workflow);
    // With no module to ask, the getters must still give an answer: NoAnalysis for the analysis
    // and false for the blank. The missing module is logged, and the log is checked last because
    // it is these reads that may write it.
    EXPECT_EQ(protocol.analysis(), Analysis::NoAnalysis);
    EXPECT_FALSE(protocol.with_blank());
    EXPECT_TRUE(log.contains("Missing workflow module."));
}

TEST(PelquinProtocol, BlankMeasurementIsSwitchedOffOnlyByARealChangeOfMethod)
{
    PelquinProtocol protocol;
    protocol.set_with_blank(true);
    // The spy is attached after the blank has been switched on, so its count starts at zero for
    // the changes of method.
    QSignalSpy const blank(&protocol, &PelquinProtocol::with_blank_changed);

    // Endpoint is the method a new protocol already has, so this call changes nothing and the
    // blank must survive it.
    protocol.set_measurement_method(MeasurementMethod::Endpoint);
    EXPECT_TRUE(protocol.with_blank());
    EXPECT_EQ(blank.count(), 0);

    // This is a real change of method. It clears the blank and reports that once, with false as
    // the argument.
    protocol.set_measurement_method(MeasurementMethod::Kinetic);
    EXPECT_FALSE(protocol.with_blank());
    ASSERT_EQ(blank.count(), 1);
    EXPECT_FALSE(blank.at(0).at(0).toBool());
}

TEST(PelquinProtocol, KineticMethodEndsADirectAnalysisWithTheKineticStep)
{
    PelquinProtocol protocol;
    protocol.set_analysis(Analysis::Direct);
    protocol.set_with_blank(true);

    // Unlike a direct analysis chosen while the protocol is already kinetic, one that exists
    // before the change of method is dropped, together with its blank setting. The kinetic
    // configuration is created in the same step.
    protocol.set_measurement_method(MeasurementMethod::Kinetic);

    EXPECT_EQ(protocol.analysis(), Analysis::NoAnalysis);
    EXPECT_FALSE(protocol.with_blank());
    EXPECT_TRUE(protocol.data().kinetic_config);
    EXPECT_EQ(kinds(protocol.workflow_steps()), (std::vector<std::size_t>{0}));
}

TEST(PelquinProtocol, BackToEndpointADirectAnalysisGetsAStepForEachOfItsReadouts)
{
    PelquinProtocol protocol;
    protocol.set_measurement_method(MeasurementMethod::Kinetic);
    // The order counts: the method is set first, because setting it after the analysis would end
    // the analysis.
    protocol.set_analysis(Analysis::Direct); // kinetic: the one kinetic readout
    ASSERT_EQ(kinds(protocol.workflow_steps()), (std::vector<std::size_t>{0}));

    // The steps are rebuilt from the readout count held by the direct module. The default of 2
    // turns the single readout into readout, timer, readout with one wait of 300 seconds.
    protocol.set_measurement_method(MeasurementMethod::Endpoint);

    EXPECT_EQ(protocol.readout_count(), 2);
    EXPECT_EQ(kinds(protocol.workflow_steps()), kinds(pelquin::direct_workflow_steps(2, std::chrono::seconds(300))));
    EXPECT_EQ(timer_waits(protocol.workflow_steps()), (std::vector<std::int64_t>{300}));
}

// A kinetic readout runs no timer step: the readout count waits for the endpoint method.
TEST(PelquinProtocol, ReadoutCountOfAKineticProtocolAddsNoTimerStep)
{
    PelquinProtocol protocol;
    protocol.set_measurement_method(MeasurementMethod::Kinetic);
    protocol.set_analysis(Analysis::Direct);
    QSignalSpy const count(&protocol, &PelquinProtocol::readout_count_changed);

    // The count is stored and announced at once, but the steps stay as they are while the method
    // is kinetic.
    protocol.set_readout_count(3);

    EXPECT_EQ(count.count(), 1);
    EXPECT_EQ(protocol.readout_count(), 3);
    EXPECT_EQ(kinds(protocol.workflow_steps()), (std::vector<std::size_t>{0}));

    // The stored count now takes effect: three readouts with a timer between neighbours give five
    // steps, {0, 1, 0, 1, 0}.
    protocol.set_measurement_method(MeasurementMethod::Endpoint);
    EXPECT_EQ(kinds(protocol.workflow_steps()), (std::vector<std::size_t>{0, 1, 0, 1, 0}));
}

TEST(PelquinProtocol, UnlockedDuplicateClearsHiddenReadoutSettings)
{
    PelquinProtocol protocol;
    protocol.set_wavelength(405);
    protocol.set_automatic_measurement(false);
    // Both settings differ from their defaults, but neither is hidden yet. Hidden content needs
    // both conditions.
    EXPECT_FALSE(protocol.has_nonempty_hidden_restrictions());
    ASSERT_TRUE(protocol.set_hidden_restriction(RestrictionKey::Wavelength, true));
    ASSERT_TRUE(protocol.set_hidden_restriction(RestrictionKey::AutomaticMeasurement, true));
    // A read-only restriction is added as well, so that the unlocked duplicate can be shown to
    // lose both kinds.
    ASSERT_TRUE(protocol.set_read_only_restriction(RestrictionKey::Wavelength, true));
    EXPECT_TRUE(protocol.has_nonempty_hidden_restrictions());
    ASSERT_TRUE(protocol.lock("secret"));

    // Locked: the restrictions stay as they are.
    EXPECT_FALSE(protocol.set_hidden_restriction(RestrictionKey::Wavelength, false));
    EXPECT_FALSE(protocol.set_read_only_restriction(RestrictionKey::Wavelength, false));
    EXPECT_TRUE(protocol.is_read_only_restriction(RestrictionKey::Wavelength));

    // With false the duplicate stays locked and keeps the hidden wavelength, 405.
    PelquinProtocol const kept(data::protocol::duplicate_data(protocol, false));
    EXPECT_TRUE(kept.locked());
    EXPECT_EQ(kept.wavelength(), 405);

    // With true the lock and the restrictions go, and the hidden settings return to their
    // defaults, so 405 becomes 0 and automatic measurement is on again.
    PelquinProtocol const unlocked(data::protocol::duplicate_data(protocol, true));
    EXPECT_FALSE(unlocked.locked());
    EXPECT_EQ(unlocked.wavelength(), 0);
    EXPECT_TRUE(unlocked.automatic_measurement());
    EXPECT_FALSE(unlocked.is_hidden_restriction(RestrictionKey::Wavelength));
    EXPECT_FALSE(unlocked.is_read_only_restriction(RestrictionKey::Wavelength));
    // The duplicate is a protocol of its own with a new id, and the source must keep its
    // wavelength and its lock.
    EXPECT_NE(unlocked.id(), protocol.id());
    EXPECT_EQ(protocol.wavelength(), 405);
    EXPECT_TRUE(protocol.locked());
}

// Clearing hidden readout settings goes through the setters: their logs, signals and storage.
TEST(PelquinProtocol, UnlockingClearsTheReadoutSettingsThroughTheirSetters)
{
    PelquinProtocol protocol;
    protocol.set_wavelength(405);
    protocol.set_automatic_measurement(false);
    for (auto const key : {RestrictionKey::Wavelength, RestrictionKey::AutomaticMeasurement})
        ASSERT_TRUE(protocol.set_hidden_restriction(key, true));
    ASSERT_TRUE(protocol.lock("secret"));
    // The duplicate is made locked, so the spies can be connected before the unlocking happens.
    // Asking duplicate_data for an unlocked copy would return plain data, with the signals already
    // past.
    PelquinProtocol duplicate(data::protocol::duplicate_data(protocol, false));
    QSignalSpy const wavelength(&duplicate, &PelquinProtocol::wavelength_changed);
    QSignalSpy const autostart(&duplicate, &PelquinProtocol::automatic_measurement_changed);
    kivo::test::LogCapture const log;

    // Called directly, this step needs no password and acts on an object the test can observe.
    data::protocol::detail::Duplication::unlock(duplicate);

    EXPECT_EQ(duplicate.wavelength(), 0);
    EXPECT_TRUE(duplicate.automatic_measurement());
    // One signal for each setting, carrying the default it returns to: 0 for the wavelength and
    // true for automatic measurement.
    ASSERT_EQ(wavelength.count(), 1);
    EXPECT_EQ(wavelength.at(0).at(0).toInt(), 0);
    ASSERT_EQ(autostart.count(), 1);
    EXPECT_TRUE(autostart.at(0).at(0).toBool());
    EXPECT_TRUE(log.contains(text(duplicate, "Setting readout wavelength of protocol {} to 0nm.")));
    EXPECT_TRUE(log.contains(text(duplicate, "Setting readout autostart of protocol {} to true.")));
    // With the settings back at their defaults there is no hidden content left.
    EXPECT_FALSE(duplicate.has_nonempty_hidden_restrictions());
}

TEST(PelquinProtocol, HiddenReadoutSettingsAtTheirDefaultsHoldNoContent)
{
    PelquinProtocol protocol;
    // Hiding a setting does not count as content by itself. The wavelength still reads 0 and
    // automatic measurement is on, so an unlocked duplicate would have nothing to clear.
    protocol.set_hidden_restriction(RestrictionKey::Wavelength, true);
    protocol.set_hidden_restriction(RestrictionKey::AutomaticMeasurement, true);
    EXPECT_FALSE(protocol.has_nonempty_hidden_restrictions());
}

TEST(PelquinProtocol, ClonesAndCopiesKeepIdAndNewFlagAssignmentsAreSilent)
{
    PelquinProtocol original;
    original.set_name("Nitrite");
    original.set_wavelength(540);

    // clone() returns a pointer to a base type, so the cast also checks that the clone is a real
    // PelquinProtocol.
    auto const clone = std::dynamic_pointer_cast<PelquinProtocol>(original.clone());
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->id(), original.id());
    EXPECT_TRUE(clone->q_is_new());
    EXPECT_EQ(clone->data(), original.data());
    // The clone is owned by a shared pointer and can hand it out. The original lives on the stack,
    // so its shared_ptr() is empty.
    EXPECT_EQ(clone->shared_ptr(), clone);
    // The data is equal but the formula object is not shared, so an edit through one protocol's
    // object cannot reach the other.
    EXPECT_NE(clone->q_evaluation_formula(), original.q_evaluation_formula());
    EXPECT_FALSE(original.shared_ptr());

    PelquinProtocol target;
    QSignalSpy const stored(&target, &PelquinProtocol::storable_data_changed);
    QSignalSpy const wavelength(&target, &PelquinProtocol::wavelength_changed);
    QSignalSpy const replaced(&target, &PelquinProtocol::record_replaced);
    target = original;
    EXPECT_EQ(target.data(), original.data());
    // The move takes from a separate copy, which leaves the original intact for the comparison
    // that follows.
    PelquinProtocol moved_from(original);
    target = std::move(moved_from);
    EXPECT_EQ(target.id(), original.id());
    // Counts are never negative, so a sum of zero means that neither signal fired.
    EXPECT_EQ(stored.count() + wavelength.count(), 0);
    // Assignment announces the replacement of the whole record instead of single properties: once
    // for the copy and once for the move.
    EXPECT_EQ(replaced.count(), 2);
}

TEST(PelquinProtocol, LogTextIsNameBlankAndBracedId)
{
    PelquinProtocol protocol;
    auto const id = protocol.q_id().toString(QUuid::WithBraces).toStdString();
    // The blank between name and id is written even when the name is empty, so the text of an
    // unnamed protocol starts with a space.
    EXPECT_EQ(pelquin::format_as(protocol), " " + id);
    protocol.set_name("Phosphate");
    EXPECT_EQ(pelquin::format_as(protocol), "Phosphate " + id);
    // fmt finds format_as by itself, so a protocol can be passed to a log call directly.
    EXPECT_EQ(fmt::format("{}", protocol), "Phosphate " + id);
}

TEST(PelquinProtocol, DefaultValidationCriterionFollowsTheBlankCorrection)
{
    PelquinProtocol protocol;
    // Each criterion is a value fixed at the time of the call: this one is taken before the blank
    // is switched on and keeps its correction off.
    auto const plain = protocol.default_validation_criterion();
    protocol.set_with_blank(true);
    auto const with_blank = protocol.default_validation_criterion();

    EXPECT_TRUE(plain.enabled);
    EXPECT_TRUE(plain.name.empty());
    EXPECT_FALSE(plain.formula.use_blank_correction);
    EXPECT_TRUE(with_blank.formula.use_blank_correction);
    EXPECT_FALSE(with_blank.formula.use_dilution || with_blank.formula.use_concentration);
    EXPECT_TRUE(with_blank.formula.text.empty() && with_blank.formula.urn.empty());
    // Every call here yields a formula with its own id, so two criteria added to one protocol can
    // be told apart.
    EXPECT_NE(plain.formula.id, with_blank.formula.id);
    EXPECT_FALSE(plain.formula.id.is_nil());
}

} // namespace
