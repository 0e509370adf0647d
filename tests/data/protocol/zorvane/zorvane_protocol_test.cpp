// The Zorvane protocol: defaults, the wavelength shape rules with their signals and logs, the
// lazily stored readout settings, rapid measurement against the method, analysis, parameter rows,
// unlocking a duplicate, copies and clones.
#include "data/meta/meta_row.h"
#include "data/protocol/duplicate_protocol.h"
#include "data/protocol/zorvane/zorvane_protocol.h"
#include "log/identity.h"
#include "log_capture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <QSignalSpy>

#include <optional>
#include <string>
#include <vector>

namespace {

namespace module = osr::foundation::data::module;
using data::protocol::Analysis;
using data::protocol::Evaluation;
using data::protocol::MeasurementMethod;
using data::protocol::RestrictionKey;
using data::protocol::zorvane::ZorvaneProtocol;
using osr::foundation::math::FittingAlgorithm;
using SignalWithReference = module::v2::SampleReferenceWavelengths;
using SeveralSignals = module::v2::MultiSignalWavelengths;
using Config = decltype(module::v2::ZorvaneReadoutConfig::wavelength_config);

// Reads the stored variant itself instead of the getters, because only the variant tells one
// signal with a reference from several signals: {405, -1} and {{405}} would both list 405. It
// needs a readout config in the record, so a setter must have run or the record must have been
// built with one.
Config stored_wavelengths(ZorvaneProtocol const& protocol)
{
    return protocol.data().readout_config.value().wavelength_config;
}

// Name and value of every parameter row; the measurement-method row by name only.
std::vector<std::string> parameter_rows(ZorvaneProtocol const& protocol)
{
    std::vector<data::meta::MetaRow> rows;
    protocol.append_parameter_meta(rows);
    std::vector<std::string> texts;
    // An empty value gives the bare name, which is how flag rows such as auto-measure appear in
    // the expected lists; a filled one is joined, as in "wavelength=405 nm".
    for (auto const& row : rows)
        texts.push_back(row.value.empty() ? row.name : row.name + "=" + row.value);
    return texts;
}

// Asks the protocol for its own measurement-method row and formats it as parameter_rows does, so
// expected lists can contain that row without fixing its text. front() relies on the protocol
// appending at least one row.
std::string method_row(ZorvaneProtocol const& protocol)
{
    std::vector<data::meta::MetaRow> rows;
    protocol.append_measurement_method_meta(rows);
    return rows.front().value.empty() ? rows.front().name : rows.front().name + "=" + rows.front().value;
}

// The spies of every signal a wavelength setter emits.
struct Spies {
    // A spy counts from its construction on. Tests that create this after their setup calls
    // therefore see only the signals of the step under test.
    explicit Spies(ZorvaneProtocol& protocol)
        : wavelengths(&protocol, &ZorvaneProtocol::wavelengths_changed),
          reference(&protocol, &ZorvaneProtocol::reference_wavelength_changed),
          stored(&protocol, &ZorvaneProtocol::storable_data_changed),
          modified(&protocol, &ZorvaneProtocol::last_modified_changed)
    {
    }
    QSignalSpy wavelengths;
    QSignalSpy reference;
    QSignalSpy stored;
    QSignalSpy modified;
};

} // namespace

TEST(ZorvaneProtocol, NewProtocolHasTheAbsorbanceDefaultsAndNoReadoutConfig)
{
    ZorvaneProtocol const protocol;
    EXPECT_EQ(protocol.type_id(), "osr.zrv.protocol");
    EXPECT_EQ(protocol.type(), osr::foundation::data::common::v1::CommonBase::Type::Zorvane);
    EXPECT_EQ(protocol.creator_name(), "Zorvane");
    EXPECT_EQ(protocol.creator_version(), identity::version);
    EXPECT_TRUE(protocol.property("isNew").toBool());
    // None of the optional parts exists yet, so the getters below must answer without them: an
    // empty list, reference -1 and both flags false.
    EXPECT_FALSE(protocol.data().readout_config.has_value());
    EXPECT_FALSE(protocol.data().kinetic_config.has_value());
    EXPECT_FALSE(protocol.data().evaluation.has_value());
    EXPECT_TRUE(protocol.property("wavelengths").value<QList<int>>().isEmpty());
    EXPECT_EQ(protocol.property("wavelength").toString(), QString());
    // -1 means that no reference is set. 0 is not the same: a stored reference of 0 reads back as
    // 0 and still shows in the wavelength text.
    EXPECT_EQ(protocol.property("reference_wavelength").toInt(), -1);
    EXPECT_FALSE(protocol.property("rapidMeasurement").toBool());
    EXPECT_FALSE(protocol.property("automaticMeasurement").toBool());
    EXPECT_EQ(protocol.measurement_method(), MeasurementMethod::Endpoint);
    EXPECT_EQ(protocol.analysis(), Analysis::NoAnalysis);
    EXPECT_EQ(protocol.evaluation(), Evaluation::NoEvaluation);
    EXPECT_EQ(protocol.measurement_unit(), "OD");
    EXPECT_EQ(protocol.q_protocol_method(), QStringLiteral("protocol-type-absorbance"));
    EXPECT_EQ(protocol.q_protocol_container(), QStringLiteral("container-type-plate-96"));
    EXPECT_EQ(protocol.plate_layout_well_count(), 96);
    // The size is asserted, not just expected, because the next check takes element 0.
    ASSERT_EQ(protocol.workflow_steps().size(), 1);
    EXPECT_EQ(std::get<module::v1::WorkflowSteps::Readout>(protocol.workflow_steps()[0].as_variant()).name,
              "workflow-readout-step");
    EXPECT_EQ(parameter_rows(protocol), (std::vector<std::string>{"wavelength=---", method_row(protocol)}));
}

// An empty list still counts as a request to store. The call creates the readout config, writes
// signal 0 with reference -1 and sends both signals, although the getters answer the same before
// and after it.
TEST(ZorvaneProtocol, EmptyWavelengthListStoresTheDefaultConfigurationAndSignalsBoth)
{
    ZorvaneProtocol protocol;
    Spies spies(protocol);
    kivo::test::LogCapture log;

    protocol.set_wavelengths({});

    auto const readout = protocol.data().readout_config.value();
    EXPECT_EQ(readout.urn, "osr.zrv.protocol.readout");
    EXPECT_EQ(stored_wavelengths(protocol), Config(SignalWithReference{0, -1}));
    EXPECT_TRUE(log.contains(fmt::format("Adding initial readout config to protocol {}", protocol)));
    EXPECT_TRUE(log.contains(fmt::format("Setting readout wavelengths of protocol {} to []nm.", protocol)));
    ASSERT_EQ(spies.wavelengths.count(), 1);
    EXPECT_TRUE(spies.wavelengths.at(0).at(0).value<QList<int>>().isEmpty());
    ASSERT_EQ(spies.reference.count(), 1);
    EXPECT_EQ(spies.reference.at(0).at(0).toInt(), -1);
    EXPECT_EQ(spies.stored.count(), 1);
    // The record now holds a signal of 0, yet the getters leave it out, so callers cannot tell
    // this state from a protocol without a readout config.
    EXPECT_TRUE(protocol.wavelengths().empty());
    EXPECT_TRUE(protocol.wavelength().isEmpty());

    // The same list again still signals and stores.
    protocol.set_wavelengths({});
    EXPECT_EQ(spies.wavelengths.count(), 2);
    EXPECT_EQ(spies.stored.count(), 2);
    // The config is created by the first call and found by the second, so its log line stays at
    // one while the signal counts go up to two.
    EXPECT_EQ(log.count(fmt::format("Adding initial readout config to protocol {}", protocol)), 1);
}

// The two configs come into being through different setters and still share one id, while the
// protocol ids differ. The id of a default readout config therefore cannot be used to tell
// protocols apart.
TEST(ZorvaneProtocol, EveryProtocolOfARunTakesTheSameDefaultReadoutModule)
{
    ZorvaneProtocol first;
    ZorvaneProtocol second;
    first.set_automatic_measurement(true);
    second.set_reference_wavelength(620);
    EXPECT_NE(first.id(), second.id());
    EXPECT_EQ(first.data().readout_config->id, second.data().readout_config->id);
}

// Signal and reference are stored together as one pair. The spies start after 405 is set, so the
// counts below belong to the reference alone.
TEST(ZorvaneProtocol, SignalWithReferenceReadsAsPairAndInTheParameterRows)
{
    ZorvaneProtocol protocol;
    protocol.set_wavelengths({405});
    Spies spies(protocol);
    kivo::test::LogCapture log;

    protocol.set_reference_wavelength(620);

    EXPECT_EQ(protocol.wavelengths(), std::vector<int>{405});
    EXPECT_EQ(protocol.reference_wavelength(), 620);
    EXPECT_EQ(protocol.wavelength(), QStringLiteral("405-620"));
    EXPECT_EQ(parameter_rows(protocol), (std::vector<std::string>{"wavelength=405 nm", "reference-wavelength=620 nm",
                                                                  method_row(protocol)}));
    EXPECT_TRUE(log.contains(fmt::format("Setting reference wavelengths of protocol {} to 620nm.", protocol)));
    // A new reference also sends wavelengths_changed, with the unchanged list {405}, because the
    // text "405-620" depends on both numbers. Listeners must accept this signal without a new
    // list.
    ASSERT_EQ(spies.wavelengths.count(), 1);
    EXPECT_EQ(spies.wavelengths.at(0).at(0).value<QList<int>>(), QList<int>{405});
    EXPECT_EQ(spies.reference.at(0).at(0).toInt(), 620);
    EXPECT_EQ(spies.stored.count(), 1);

    // The stored reference again: no log, no signal, no touch.
    log.clear();
    protocol.set_reference_wavelength(620);
    EXPECT_TRUE(log.texts().empty());
    EXPECT_EQ(spies.wavelengths.count(), 1);
    EXPECT_EQ(spies.reference.count(), 1);
    EXPECT_EQ(spies.stored.count(), 1);
    // The one entry comes from the first call with 620. The repeated value must not move the
    // modification time, or a plain re-entry would make the protocol look edited.
    EXPECT_EQ(spies.modified.count(), 1);

    // Back to one signal: the reference stays.
    protocol.set_wavelengths({450});
    EXPECT_EQ(stored_wavelengths(protocol), Config(SignalWithReference{450, 620}));
}

// What a stored wavelength configuration reads as: the list, the text, the reference, the
// parameter rows and whether a hidden wavelength setting holds content.
TEST(ZorvaneProtocol, StoredWavelengthsReadAsListTextRowsAndContent)
{
    struct Case {
        std::optional<Config> stored;
        std::vector<int> wavelengths;
        QString text;
        int reference;
        std::vector<std::string> rows;
        bool content;
    };
    // In the pair form a signal of 0 or below reads as no signal, so {-5, -1} gives an empty list.
    // The several-signals form returns its list as stored, {0, 405, 450}, and only the text and
    // the row skip the 0. A reference of 0 shows in the text "405-0" but gets no row. A reference
    // of 620 without a signal leaves the text empty and still counts as content.
    std::vector<Case> const cases{
        {std::nullopt, {}, "", -1, {"wavelength=---"}, false},
        {SignalWithReference{0, -1}, {}, "", -1, {"wavelength=---"}, false},
        {SignalWithReference{-5, -1}, {}, "", -1, {"wavelength=---"}, false},
        {SignalWithReference{0, 620}, {}, "", 620, {"wavelength=---", "reference-wavelength=620 nm"}, true},
        {SignalWithReference{405, 0}, {405}, "405-0", 0, {"wavelength=405 nm"}, true},
        {SeveralSignals{{0, 405, 450}}, {0, 405, 450}, "405, 450", -1, {"wavelength=405 nm, 450 nm"}, true},
        {SeveralSignals{{0, 0}}, {0, 0}, "", -1, {"wavelength=---"}, false},
    };
    for (auto const& [stored, wavelengths, text, reference, rows, content] : cases) {
        SCOPED_TRACE(text.toStdString() + " / " + std::to_string(reference));
        ZorvaneProtocol::Data record;
        // With nullopt the record keeps no readout config at all, so the first case covers the
        // getters' fallback and the second the stored default; both must read the same.
        if (stored)
            record.readout_config = module::v2::ZorvaneReadoutConfig{.wavelength_config = *stored};
        // Building from a record hands the getters exactly the listed configuration, with no
        // setter in between that could reshape it.
        ZorvaneProtocol protocol(record);
        // The last check of the loop asks about hidden settings, so the wavelength setting has to
        // be hidden first; the content flag then depends on the stored numbers alone.
        ASSERT_TRUE(protocol.set_hidden_restriction(RestrictionKey::Wavelength, true));

        EXPECT_EQ(protocol.wavelengths(), wavelengths);
        EXPECT_EQ(protocol.wavelength(), text);
        EXPECT_EQ(protocol.reference_wavelength(), reference);
        auto expected_rows = rows;
        // The method row follows the wavelength rows, and the comparison is by order as well. With
        // no flags set, nothing comes after it.
        expected_rows.push_back(method_row(protocol));
        EXPECT_EQ(parameter_rows(protocol), expected_rows);
        EXPECT_EQ(protocol.has_nonempty_hidden_restrictions(), content);
    }
}

// A regression and a reference both go with a single signal. Going from {405} with 620 to {405,
// 450} changes the stored form, which has no place for the reference, and removes the evaluation
// in the same call.
TEST(ZorvaneProtocol, SeveralSignalsDropTheReferenceAndTheRegression)
{
    ZorvaneProtocol protocol;
    protocol.set_wavelengths({405});
    protocol.set_reference_wavelength(620);
    protocol.set_analysis(Analysis::Regression);
    Spies spies(protocol);
    QSignalSpy analysis(&protocol, &ZorvaneProtocol::analysis_changed);
    kivo::test::LogCapture log;

    protocol.set_wavelengths({405, 450});

    EXPECT_EQ(stored_wavelengths(protocol), Config(SeveralSignals{{405, 450}}));
    EXPECT_EQ(protocol.reference_wavelength(), -1);
    EXPECT_EQ(protocol.analysis(), Analysis::NoAnalysis);
    EXPECT_EQ(protocol.evaluation(), Evaluation::NoEvaluation);
    EXPECT_FALSE(protocol.regression_config().has_value());
    EXPECT_EQ(protocol.wavelength(), QStringLiteral("405, 450"));
    EXPECT_TRUE(log.contains(fmt::format("Setting readout wavelengths of protocol {} to [405, 450]nm.", protocol)));
    EXPECT_TRUE(log.contains(fmt::format("Setting evaluation method of protocol {} to NoEvaluation.", protocol)));
    // The caller only set wavelengths, yet analysis_changed is sent once with NoAnalysis. Views
    // bound to the analysis depend on this signal to follow the removal.
    ASSERT_EQ(analysis.count(), 1);
    EXPECT_EQ(analysis.at(0).at(0).value<Analysis>(), Analysis::NoAnalysis);
    EXPECT_EQ(spies.wavelengths.at(0).at(0).value<QList<int>>(), (QList<int>{405, 450}));
    EXPECT_EQ(spies.reference.at(0).at(0).toInt(), -1);
    EXPECT_EQ(parameter_rows(protocol).front(), "wavelength=405 nm, 450 nm");
}

// The pair form holds one signal, so a reference set on {405, 450, 600} keeps 405 and discards 450
// and 600. Clearing the reference later does not bring them back, since they are no longer in the
// record.
TEST(ZorvaneProtocol, AReferenceKeepsOnlyTheFirstOfSeveralSignals)
{
    ZorvaneProtocol protocol;
    protocol.set_wavelengths({405, 450, 600});
    EXPECT_EQ(protocol.wavelength(), QStringLiteral("405, 450, 600"));
    Spies spies(protocol);

    protocol.set_reference_wavelength(620);

    EXPECT_EQ(stored_wavelengths(protocol), Config(SignalWithReference{405, 620}));
    EXPECT_EQ(protocol.wavelengths(), std::vector<int>{405});
    EXPECT_EQ(spies.wavelengths.count(), 1);
    EXPECT_EQ(spies.reference.count(), 1);
    EXPECT_EQ(spies.stored.count(), 1);

    // Setting -1 on several signals is a change too.
    protocol.set_wavelengths({405, 450});
    protocol.set_reference_wavelength(-1);
    EXPECT_EQ(stored_wavelengths(protocol), Config(SignalWithReference{405, -1}));
    // The three entries are the reference 620, the two-signal list and the reference -1. The last
    // one counts although the getter already read -1, because the stored form went from {{405,
    // 450}} to {405, -1}.
    EXPECT_EQ(spies.stored.count(), 3);
}

// Each setter gets the value its getter already answers. It first creates the default config, then
// finds no difference and ends before its own log line and signals. So the record can gain a
// readout config without storable_data_changed, unlike with an empty wavelength list, which
// signals each time.
TEST(ZorvaneProtocol, UnchangedFlagsStoreTheDefaultReadoutConfigWithoutSignals)
{
    struct Case {
        char const* name;
        std::function<void(ZorvaneProtocol&)> set;
    };
    for (auto const& [name, set] :
         {Case{"reference", [](ZorvaneProtocol& p) { p.set_reference_wavelength(-1); }},
          Case{"rapid", [](ZorvaneProtocol& p) { p.set_rapid_measurement(false); }},
          Case{"autostart", [](ZorvaneProtocol& p) { p.set_automatic_measurement(false); }}}) {
        SCOPED_TRACE(name);
        // Each case needs a fresh protocol. On a shared one, the first setter would have created
        // the config already and the later cases would miss the log line about adding it.
        ZorvaneProtocol protocol;
        Spies spies(protocol);
        QSignalSpy rapid(&protocol, &ZorvaneProtocol::rapid_measurement_changed);
        QSignalSpy autostart(&protocol, &ZorvaneProtocol::automatic_measurement_changed);
        kivo::test::LogCapture log;

        set(protocol);

        EXPECT_TRUE(protocol.data().readout_config.has_value());
        // The whole log is compared, not searched, which also proves that no "Setting ..." line
        // was written.
        EXPECT_EQ(log.texts(), std::vector<std::string>{fmt::format("Adding initial readout config to protocol {}", protocol)});
        for (auto const* spy : {&spies.wavelengths, &spies.reference, &spies.stored, &spies.modified, &rapid, &autostart})
            EXPECT_EQ(spy->count(), 0);
        EXPECT_TRUE(protocol.wavelengths().empty());
        EXPECT_EQ(protocol.reference_wavelength(), -1);
        EXPECT_FALSE(protocol.rapid_measurement());
        EXPECT_FALSE(protocol.automatic_measurement());
    }
}

// Two values are kept apart here: the flag stored in the readout config, and the effective flag,
// which is the stored one only while the method is Kinetic. The getter, the property and the
// signal all use the effective one.
TEST(ZorvaneProtocol, RapidMeasurementReadsTrueOnlyWhileKinetic)
{
    ZorvaneProtocol protocol;
    QSignalSpy rapid(&protocol, &ZorvaneProtocol::rapid_measurement_changed);
    QSignalSpy stored(&protocol, &ZorvaneProtocol::storable_data_changed);
    kivo::test::LogCapture log;

    protocol.set_rapid_measurement(true);
    EXPECT_TRUE(protocol.data().readout_config->rapid_measurement);
    EXPECT_FALSE(protocol.rapid_measurement());
    ASSERT_EQ(rapid.count(), 1);
    // The stored flag went from false to true, so a signal is due, but it carries false because
    // the method is still Endpoint. Listeners should not take the signal as news that the flag is
    // on.
    EXPECT_FALSE(rapid.at(0).at(0).toBool());
    EXPECT_EQ(stored.count(), 1);
    EXPECT_TRUE(log.contains(fmt::format("Setting readout rapid measurement of protocol {} to true.", protocol)));
    // Just the wavelength and method rows: the rapid-measurement row follows the effective flag,
    // so it is missing although the stored flag is true.
    EXPECT_EQ(parameter_rows(protocol).size(), 2);

    protocol.set_measurement_method(MeasurementMethod::Kinetic);
    // Nobody touched the flag here. The method change alone turns the effective value from false
    // to true, so it has to send the signal itself.
    ASSERT_EQ(rapid.count(), 2);
    EXPECT_TRUE(rapid.at(1).at(0).toBool());
    EXPECT_TRUE(protocol.property("rapidMeasurement").toBool());
    protocol.set_automatic_measurement(true);
    EXPECT_EQ(parameter_rows(protocol), (std::vector<std::string>{"wavelength=---", method_row(protocol),
                                                                  "workflow-enable-rapid-measurements",
                                                                  "auto-measure"}));

    protocol.set_measurement_method(MeasurementMethod::Endpoint);
    ASSERT_EQ(rapid.count(), 3);
    EXPECT_FALSE(rapid.at(2).at(0).toBool());
    // Leaving Kinetic hides the flag but does not erase it, so a later return to Kinetic would
    // make it effective again.
    EXPECT_TRUE(protocol.data().readout_config->rapid_measurement);

    // A method change that leaves the effective flag alone says nothing of it.
    protocol.set_rapid_measurement(false);
    protocol.set_measurement_method(MeasurementMethod::Kinetic);
    // The fourth signal comes from storing false, a change of the stored flag. The switch to
    // Kinetic adds none, since the effective flag is false before and after it.
    EXPECT_EQ(rapid.count(), 4);
}

// The first call goes through the Qt property and the second through the setter. Both reach the
// same stored flag, so the second finds it true already and adds neither a log line nor a signal.
TEST(ZorvaneProtocol, AutomaticMeasurementIsStoredOnceWithItsLogAndSignal)
{
    ZorvaneProtocol protocol;
    QSignalSpy autostart(&protocol, &ZorvaneProtocol::automatic_measurement_changed);
    kivo::test::LogCapture log;

    EXPECT_TRUE(protocol.setProperty("automaticMeasurement", true));
    protocol.set_automatic_measurement(true);

    ASSERT_EQ(autostart.count(), 1);
    EXPECT_TRUE(autostart.at(0).at(0).toBool());
    EXPECT_TRUE(protocol.automatic_measurement());
    EXPECT_EQ(log.count(fmt::format("Setting readout autostart of protocol {} to true.", protocol)), 1);
}

// The record knows just two states, with or without a regression, and evaluation is read from
// that: Quantitative with one, NoEvaluation without. Asking for Qualitative therefore logs the
// request, then the analysis it leads to, and reads back as Quantitative.
TEST(ZorvaneProtocol, AnalysisIsNoneOrRegression)
{
    ZorvaneProtocol protocol;
    QSignalSpy analysis(&protocol, &ZorvaneProtocol::analysis_changed);
    QSignalSpy stored(&protocol, &ZorvaneProtocol::storable_data_changed);
    kivo::test::LogCapture log;

    protocol.set_evaluation(Evaluation::Qualitative);
    EXPECT_TRUE(log.contains(fmt::format("Setting evaluation method of protocol {} to Qualitative.", protocol)));
    EXPECT_TRUE(log.contains(fmt::format("Setting analysis method of protocol {} to Regression.", protocol)));
    EXPECT_EQ(protocol.analysis(), Analysis::Regression);
    EXPECT_EQ(protocol.evaluation(), Evaluation::Quantitative);
    // This refers into the protocol's own record. The step below that sets NoEvaluation removes
    // the regression, so config must not be read after it.
    auto const& config = protocol.regression_config()->get();
    EXPECT_EQ(config.urn, "osr.zrv.protocol.workflow.regression");
    EXPECT_EQ(config.fitting_algorithm, module::v2::FittingAlgorithm::None);
    EXPECT_TRUE(config.fitting_parameters.empty());
    EXPECT_FALSE(config.predefined_parameters);
    EXPECT_EQ(config.weight_mode, module::v1::FittingWeightMode::Unit);
    // The regression is kept in the evaluation part of the record and adds no workflow step; the
    // readout step of a new protocol remains the only one.
    EXPECT_EQ(protocol.workflow_steps().size(), 1);
    ASSERT_EQ(analysis.count(), 1);
    // Two log lines were written, one for the evaluation and one for the analysis, but the request
    // passes through as a single change and asks for storage once.
    EXPECT_EQ(stored.count(), 1);

    // Asking again, in either form, changes nothing.
    protocol.set_evaluation(Evaluation::Quantitative);
    protocol.set_analysis(Analysis::Regression);
    EXPECT_EQ(analysis.count(), 1);
    EXPECT_EQ(stored.count(), 1);

    protocol.set_evaluation(Evaluation::NoEvaluation);
    // The whole evaluation part is removed, not just emptied, which brings the record back to the
    // state of a new protocol.
    EXPECT_FALSE(protocol.data().evaluation.has_value());
    ASSERT_EQ(analysis.count(), 2);
    EXPECT_EQ(analysis.at(1).at(0).value<Analysis>(), Analysis::NoAnalysis);
}

// Values outside the known enumerators can arrive through a cast. They are logged as numbers and
// treated as a request for the regression, so just the NoAnalysis and NoEvaluation values lead to
// no regression.
TEST(ZorvaneProtocol, QualitativeAndUnnamedAnalysesAskForTheRegression)
{
    ZorvaneProtocol protocol;
    QSignalSpy analysis(&protocol, &ZorvaneProtocol::analysis_changed);
    kivo::test::LogCapture log;

    protocol.set_analysis(static_cast<Analysis>(7));
    EXPECT_TRUE(log.contains(fmt::format("Setting analysis method of protocol {} to 7.", protocol)));
    EXPECT_EQ(protocol.analysis(), Analysis::Regression);
    ASSERT_EQ(analysis.count(), 1);

    // With a regression already there, Qualitative is logged and changes nothing.
    log.clear();
    protocol.set_evaluation(Evaluation::Qualitative);
    // One line is the complete log: with a regression present the evaluation setter stops after
    // logging its own request, so the "Setting analysis method" line must not follow.
    EXPECT_EQ(log.texts(),
              std::vector<std::string>{fmt::format("Setting evaluation method of protocol {} to Qualitative.", protocol)});
    EXPECT_EQ(analysis.count(), 1);
    EXPECT_EQ(protocol.evaluation(), Evaluation::Quantitative);

    protocol.set_evaluation(static_cast<Evaluation>(9));
    EXPECT_TRUE(log.contains(fmt::format("Setting evaluation method of protocol {} to 9.", protocol)));
    EXPECT_EQ(analysis.count(), 1);
}

// Direct is never stored as such. The signal already carries Regression, so listeners see the
// value the getter will give and not the one that was asked for.
TEST(ZorvaneProtocol, DirectIsTakenAsRegressionAndKeepsItsFittingSettings)
{
    ZorvaneProtocol fresh;
    QSignalSpy analysis(&fresh, &ZorvaneProtocol::analysis_changed);
    fresh.set_analysis(Analysis::Direct);
    EXPECT_EQ(fresh.analysis(), Analysis::Regression);
    ASSERT_EQ(analysis.count(), 1);
    EXPECT_EQ(analysis.at(0).at(0).value<Analysis>(), Analysis::Regression);

    fresh.set_fitting_algorithm(FittingAlgorithm::FourPL);
    auto const parameters = fresh.regression_config()->get().fitting_parameters;
    // Without this guard the comparison further down could pass by comparing two empty parameter
    // lists.
    ASSERT_FALSE(parameters.empty());
    // Created after the fitting algorithm is set, so a count of 0 says that the second request for
    // Direct left the record alone. Replacing the regression with a default one would lose FourPL
    // and its parameters.
    QSignalSpy stored(&fresh, &ZorvaneProtocol::storable_data_changed);
    fresh.set_analysis(Analysis::Direct);
    EXPECT_EQ(fresh.fitting_algorithm(), FittingAlgorithm::FourPL);
    EXPECT_EQ(fresh.regression_config()->get().fitting_parameters, parameters);
    EXPECT_EQ(stored.count(), 0);
}

// Unlocking a duplicate wipes what was hidden instead of revealing it. Here the reference 620 goes
// back to -1 and the automatic start to false, while the protocol it was made from keeps its
// settings.
TEST(ZorvaneProtocol, UnlockedDuplicateClearsHiddenWavelengthsAndAutostart)
{
    ZorvaneProtocol protocol;
    protocol.set_reference_wavelength(620);
    protocol.set_automatic_measurement(true);
    for (auto const key : {RestrictionKey::Wavelength, RestrictionKey::AutomaticMeasurement})
        ASSERT_TRUE(protocol.set_hidden_restriction(key, true));
    ASSERT_TRUE(protocol.lock("secret"));
    // A reference alone is content.
    EXPECT_TRUE(protocol.has_nonempty_hidden_restrictions());

    ZorvaneProtocol duplicate(data::protocol::duplicate_data(protocol, false));
    QSignalSpy reference(&duplicate, &ZorvaneProtocol::reference_wavelength_changed);
    QSignalSpy autostart(&duplicate, &ZorvaneProtocol::automatic_measurement_changed);
    data::protocol::detail::Duplication::unlock(duplicate);

    EXPECT_EQ(stored_wavelengths(duplicate), Config(SignalWithReference{0, -1}));
    EXPECT_FALSE(duplicate.automatic_measurement());
    // Unlocking sends the reference signal twice, and the second one must carry the cleared value,
    // so a listener that keeps the latest value ends up at -1.
    ASSERT_EQ(reference.count(), 2);
    EXPECT_EQ(reference.at(1).at(0).toInt(), -1);
    EXPECT_EQ(autostart.count(), 1);
    EXPECT_FALSE(duplicate.locked());
    EXPECT_FALSE(duplicate.has_nonempty_hidden_restrictions());
    // The duplicate has its own record, so clearing it must not reach the source.
    EXPECT_EQ(protocol.reference_wavelength(), 620);
}

// A protocol built from a record takes over the creator and the new flag as they are, whereas a
// default-constructed one names Zorvane and the running version. Overwriting them on loading would
// lose which program made the protocol.
TEST(ZorvaneProtocol, ProtocolsFromDataAndClonesKeepIdCreatorAndNewFlag)
{
    ZorvaneProtocol::Data record;
    record.common.creator_name = "Older reader";
    record.common.creator_version = "1.0";
    record.fresh = false;
    record.readout_config = module::v2::ZorvaneReadoutConfig{.wavelength_config = SeveralSignals{{405, 450, 600}}};

    ZorvaneProtocol const loaded(record);
    EXPECT_EQ(loaded.data(), record);
    EXPECT_EQ(loaded.creator_name(), "Older reader");
    EXPECT_FALSE(loaded.q_is_new());
    EXPECT_EQ(loaded.wavelengths(), (std::vector<int>{405, 450, 600}));
    EXPECT_EQ(loaded.reference_wavelength(), -1);

    ZorvaneProtocol original;
    original.set_name("Assay");
    original.set_wavelengths({450});
    // clone() returns a pointer to a base type, so the cast also checks that the concrete type
    // survived.
    auto const clone = std::dynamic_pointer_cast<ZorvaneProtocol>(original.clone());
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->data(), original.data());
    EXPECT_TRUE(clone->q_is_new());
    // The clone is owned by a shared pointer and can hand out further ones to itself. They must
    // point at the clone, not at the protocol it was copied from.
    EXPECT_EQ(clone->shared_ptr().get(), clone.get());
    EXPECT_EQ(clone->weak_ptr().lock().get(), clone.get());
    clone->set_wavelengths({600});
    EXPECT_EQ(original.wavelengths(), std::vector<int>{450});
    // A protocol no shared pointer owns hands out none.
    EXPECT_EQ(original.shared_ptr(), nullptr);
}

// Assignment swaps the whole record, so it reports record_replaced and stays silent on
// storable_data_changed. A view that only listens to the latter would miss it.
TEST(ZorvaneProtocol, AssignmentReplacesTheRecordWithoutAskingForStorage)
{
    ZorvaneProtocol target;
    ZorvaneProtocol source;
    source.set_wavelengths({405, 450});
    QSignalSpy stored(&target, &ZorvaneProtocol::storable_data_changed);
    QSignalSpy const replaced(&target, &ZorvaneProtocol::record_replaced);

    target = source;
    EXPECT_EQ(target.data(), source.data());
    // A separate copy is made to be moved from, so source stays intact; moved_from is not read
    // again after the move.
    ZorvaneProtocol moved_from(source);
    target = ZorvaneProtocol();
    EXPECT_TRUE(target.wavelengths().empty());
    target = std::move(moved_from);
    EXPECT_EQ(target.wavelengths(), (std::vector<int>{405, 450}));
    EXPECT_EQ(stored.count(), 0);
    // One for each assignment: the copy from source, the temporary default protocol and the move
    // from moved_from.
    EXPECT_EQ(replaced.count(), 3);
}
