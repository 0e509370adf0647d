/*
 * Checks how the simulated Pelquin, Zorvane and Miravex readers behave towards their listeners: a
 * test sets a configuration, calls execute(), and later receives the executed signal with the
 * feature, the success and the result. The rule behind most tests is that an execution is answered
 * exactly once and in the order of the calls, also when it fails, is stopped or loses its
 * connection. Tests attach their spies and logs before the action they watch, because signals sent
 * earlier are not recorded. They then wait for the answers, and settle where a surplus answer has
 * to show up.
 */
#include "device_signal_log.h"
#include "settle.h"

#include "devices/absorbance_measurement_config.h"
#include "devices/devices.h"
#include "devices/fluorescence_measurement.h"
#include "devices/orientation_result.h"
#include "devices/simulation/bench.h"
#include "devices/simulation/miravex_reader.h"
#include "devices/simulation/pelquin_reader.h"
#include "devices/simulation/zorvane_reader.h"
#include "devices/slot_status.h"
#include "wait_for.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace osr::devices;
using namespace osr::devices::simulation;
using kivo::test::DeviceSignalLog;
using Feature = Device::DeviceFeature;

namespace {

// Even with zero delays an execution is answered after execute() has returned, so a test can queue
// several calls and look at the pending count before waiting.
constexpr Timing instant{std::chrono::milliseconds(0), std::chrono::milliseconds(0)};
// An execution that runs until the test interrupts it: no test waits a day.
constexpr Timing endless{std::chrono::hours(24), std::chrono::hours(24)};

// Packs wavelengths the way the readers expect them: Pelquin measures the first one, Zorvane takes
// a signal and a reference, where -1 as the second means no reference. Auto mode stays off unless
// asked for, so that insert() alone does not start a measurement.
QVariant absorbance(QList<int> wavelengths, bool auto_mode = false)
{
    AbsorbanceMeasurement_config config;
    config.setWavelengths(std::move(wavelengths));
    config.setAutoModeEnabled(auto_mode);
    return QVariant::fromValue(config);
}

// An empty list of wells selects the whole plate, so a test names wells only to leave some out. An
// empty list of filter sets is different: it makes the execution fail.
QVariant fluorescence(QList<unsigned char> indices, QList<bool> wells = {})
{
    FluorescenceMeasurement_config config;
    config.setFilterSetIndices(std::move(indices));
    config.setSelectedWells(wells);
    return QVariant::fromValue(config);
}

// Returns the concrete reader type, so a test can use switches that only one model has, such as
// set_top_side(). The reader starts with instant timing; a test that needs an execution to hang
// sets the endless timing afterwards.
template <class Reader, class... Arguments>
std::shared_ptr<Reader> make(Arguments&&... arguments)
{
    auto reader = std::make_shared<Reader>(std::forward<Arguments>(arguments)...);
    reader->set_timing(instant);
    return reader;
}

// A failure cap for a loaded machine, not a delay: the waits end as soon as their state holds.
bool wait_until(std::function<bool()> const& done)
{
    return kivo::test::wait_for(done, 30'000);
}

// Waits until the device answered `count` executions, then lets it do what is due at once, so
// that an extra answer would show up too.
std::vector<std::string> answers(DeviceSignalLog const& log, std::size_t count)
{
    // EXPECT and not ASSERT, because the function has to return a value; after a timeout the
    // caller still compares and prints the lines that did come. The count covers everything since
    // the log was made or last cleared, so a second wait on the same log asks for the total.
    // Accepting more than `count` leaves a surplus answer to the caller's comparison.
    EXPECT_TRUE(wait_until([&] { return log.starting_with("executed").size() >= count; }));
    kivo::test::settle();
    return log.starting_with("executed");
}

// Works on a spy of the executed signal, whose arguments are the feature at 0, the success at 1
// and the result at 2. A single float is what a Pelquin answers; the plate readers give lists or
// result objects.
float float_result(QSignalSpy const& spy, int index)
{
    return spy.at(index).at(2).toFloat();
}

class SimulatedReaderTest : public testing::Test {
protected:
    // Google Test calls this once before the first test of the suite, so the tests here do not
    // call init() themselves.
    static void SetUpTestSuite() { init(); }
};

} // namespace

TEST_F(SimulatedReaderTest, EveryExecuteIsAnsweredExactlyOnceInTheOrderOfTheCalls)
{
    // The mix covers both forms of the Zorvane, because the automated one has a feature more. Each
    // reader gets the same three configurations below, whichever of these features it offers, so
    // that no execution fails for want of one.
    std::vector<std::shared_ptr<SimulatedReader>> readers{make<PelquinReader>(1), make<ZorvaneReader>(1, false),
                                                           make<ZorvaneReader>(2, true), make<MiravexReader>(1)};
    for (auto const& reader : readers) {
        reader->setConfiguration(Device::DF_AbsorbanceMeasurement, absorbance({450, 620}));
        reader->setConfiguration(Device::DF_FluorescenceMeasurement, fluorescence({1}));
        reader->setConfiguration(Device::DF_FirmwareUpdate, QStringLiteral("9.0.0"));
        DeviceSignalLog log(*reader);
        std::vector<std::string> expected;
        // Takes the features from the reader itself, so a feature added to a model is covered
        // without a change here. The expected lines are built in the order of the calls, which
        // makes the comparison below check the order as well as the count.
        for (auto const& feature : reader->availableFeatures()) {
            reader->execute(static_cast<Feature>(feature.toInt()));
            expected.push_back("executed " + std::to_string(feature.toInt()) + " ok");
        }
        // Checked before any waiting: execute() only queues, so nothing may be answered yet.
        EXPECT_EQ(reader->pending_executions(), static_cast<int>(expected.size()));
        EXPECT_EQ(answers(log, expected.size()), expected) << reader->name().toStdString();
        EXPECT_EQ(reader->pending_executions(), 0);
    }
}

TEST_F(SimulatedReaderTest, TheConfigurationSetLastBeforeExecuteApplies)
{
    auto const reader = make<PelquinReader>(1);
    Scenario scenario;
    // Gives 450 a response clearly apart from that of 405, so the readings show which wavelength
    // was measured.
    scenario.set_absorbance(450, {.offset = 0.3, .slope = 0.02, .growth_per_cycle = 0});
    reader->set_scenario(scenario);
    QSignalSpy executed(reader.get(), &Device::executed);

    reader->setConfiguration(Device::DF_AbsorbanceMeasurement, absorbance({405}));
    reader->setConfiguration(Device::DF_AbsorbanceMeasurement, absorbance({450}));
    reader->execute(Device::DF_AbsorbanceMeasurement);
    // Changes the wavelength while the first execution is still pending. That execution must keep
    // the 450 it was given at its execute() call; if it read the configuration only when it ran,
    // it would measure at 405.
    reader->setConfiguration(Device::DF_AbsorbanceMeasurement, absorbance({405}));
    reader->execute(Device::DF_AbsorbanceMeasurement);

    ASSERT_TRUE(wait_until([&] { return executed.count() == 2; }));
    // No cuvette is inserted in this test, and each execution then reads the next concentration of
    // the sequence: 0 gives the bare offset 0.3 at 450, and 10 gives 0.05 + 0.02 * 10 = 0.25 at
    // 405.
    EXPECT_FLOAT_EQ(float_result(executed, 0), 0.3F);
    EXPECT_FLOAT_EQ(float_result(executed, 1), 0.05F + 0.02F * 10);
}

// A photometer reads 0 to 4 OD: a long kinetic run of the strongest standard, a cuvette beyond the
// range and a scenario below zero read at the bounds, as a real detector saturates.
TEST_F(SimulatedReaderTest, AbsorbanceStaysWithinThePhotometricRange)
{
    struct Case {
        char const* name;
        ChannelResponse response;
        std::vector<double> cuvettes;
        float expected;
    };
    // Without the bounds the readings would be 0.05 + 0.02 * 300 = 6.05, then -0.2, and 0.05 +
    // 0.02 * 100 = 2.05. The last case shows that a value inside the range passes unchanged.
    for (auto const& [name, response, cuvettes, expected] :
         {Case{"a cuvette beyond the range", {.offset = 0.05, .slope = 0.02}, {300.0}, 4.0F},
          Case{"a scenario below zero", {.offset = -0.2, .slope = 0.02}, {0.0}, 0.0F},
          Case{"inside the range", {.offset = 0.05, .slope = 0.02}, {100.0}, 2.05F}}) {
        auto const reader = make<PelquinReader>(1);
        Scenario scenario;
        scenario.set_absorbance(response);
        scenario.set_cuvette_concentrations(cuvettes);
        reader->set_scenario(scenario);
        reader->setConfiguration(Device::DF_AbsorbanceMeasurement, absorbance({562}));
        QSignalSpy executed(reader.get(), &Device::executed);
        // The configuration leaves auto mode off, so the insertion does not measure and the
        // execute() below gives the only answer.
        reader->insert();
        reader->execute(Device::DF_AbsorbanceMeasurement);
        ASSERT_TRUE(wait_until([&] { return executed.count() == 1; })) << name;
        EXPECT_FLOAT_EQ(float_result(executed, 0), expected) << name;
    }

    auto const plate = make<ZorvaneReader>(1, false);
    plate->setConfiguration(Device::DF_AbsorbanceMeasurement, absorbance({450, -1}));
    plate->insert();
    QSignalSpy executed(plate.get(), &Device::executed);
    // At 450 the standard reads 0.04 + 3.0 * (1 + 0.02 * cycle): 4.00 at cycle 16 and 4.06 at
    // cycle 17, counted from 0. The last cycle, 79, would reach 7.78 without the bound.
    constexpr int cycles = 80; // the 100 standard passes 4 OD at cycle 17 with 2 % growth per cycle
    for (int cycle = 0; cycle < cycles; ++cycle)
        plate->execute(Device::DF_AbsorbanceMeasurement);
    ASSERT_TRUE(wait_until([&] { return executed.count() == cycles; }));
    for (auto const& answer : executed) {
        auto const values = answer.at(2).value<QList<float>>();
        // A failed conversion gives an empty list, which would pass the loop below without a
        // single check, so the size is asserted first.
        ASSERT_EQ(values.size(), 96);
        for (auto const value : values) {
            EXPECT_GE(value, 0.0F);
            EXPECT_LE(value, 4.0F);
        }
    }
    auto const last = executed.last().at(2).value<QList<float>>();
    // The wells are in row order, so index 1 is A2. The blank has no analyte that could grow and
    // keeps its offset of 0.04 through all the cycles.
    EXPECT_FLOAT_EQ(last[1], 4.0F) << "A2, the 100 standard, saturates";
    EXPECT_FLOAT_EQ(last[0], 0.04F) << "A1, the blank, stays low";
}

// A reader measures only through the wavelengths and filter sets it offers in its descriptor;
// any other configuration fails the execution, once, and the next good one measures again.
TEST_F(SimulatedReaderTest, OnlyOfferedWavelengthsAndFilterSetsAreMeasured)
{
    struct Case {
        char const* name;
        std::shared_ptr<SimulatedReader> reader;
        Feature feature;
        QVariant configuration;
        bool ok;
    };
    // Each case makes its own reader, so no error or configuration carries over. The offer depends
    // on the model: Pelquin accepts 260 and Zorvane refuses it. The value -1 is accepted only as
    // Zorvane's second wavelength, and one filter set that is not offered fails the whole
    // execution, even beside a good one.
    for (auto const& [name, reader, feature, configuration, ok] : {
             Case{"Pelquin, offered", make<PelquinReader>(1), Device::DF_AbsorbanceMeasurement, absorbance({260}), true},
             Case{"Pelquin, not offered", make<PelquinReader>(1), Device::DF_AbsorbanceMeasurement, absorbance({555}), false},
             Case{"Pelquin, unset", make<PelquinReader>(1), Device::DF_AbsorbanceMeasurement, absorbance({-1}), false},
             Case{"Zorvane, signal and reference offered", make<ZorvaneReader>(1, false), Device::DF_AbsorbanceMeasurement,
                  absorbance({450, 690}), true},
             Case{"Zorvane, no reference", make<ZorvaneReader>(1, false), Device::DF_AbsorbanceMeasurement,
                  absorbance({450, -1}), true},
             Case{"Zorvane, signal not offered", make<ZorvaneReader>(1, false), Device::DF_AbsorbanceMeasurement,
                  absorbance({260, -1}), false},
             Case{"Zorvane, reference not offered", make<ZorvaneReader>(1, false), Device::DF_AbsorbanceMeasurement,
                  absorbance({450, 700}), false},
             Case{"Miravex, offered", make<MiravexReader>(1), Device::DF_FluorescenceMeasurement, fluorescence({2}), true},
             Case{"Miravex, not offered", make<MiravexReader>(1), Device::DF_FluorescenceMeasurement, fluorescence({0, 7}),
                  false},
             Case{"Miravex, none chosen", make<MiravexReader>(1), Device::DF_FluorescenceMeasurement, fluorescence({}), false},
         }) {
        // Comes before the log is made, so the slot's own signals stay out of it, and before the
        // configuration, so no auto mode can start a measurement.
        reader->insert();
        DeviceSignalLog log(*reader);
        reader->setConfiguration(feature, configuration);
        reader->execute(feature);
        auto const feature_text = std::to_string(feature);
        EXPECT_EQ(answers(log, 1), std::vector<std::string>{"executed " + feature_text + (ok ? " ok" : " failed")}) << name;
    }
}

TEST_F(SimulatedReaderTest, InjectedErrorsAndClearFeatureErrors)
{
    struct Case {
        char const* name;
        int code;
        // What the executions after the injection answer, until `clearFeatureErrors()`.
        std::vector<std::string> answers;
        // The error code expected after both executions. It also decides whether
        // clearFeatureErrors() has something left to announce: 0 means the reader cleared the
        // error itself.
        int code_after_executions;
    };
    for (auto const& [name, code, expected, code_after] :
         {Case{"recoverable: the reader retries and clears it", Device::recoverable_error_code,
               {"executed 5 ok", "executed 5 ok"}, 0},
          Case{"fatal: executions fail until cleared", 0x21, {"executed 5 failed", "executed 5 failed"}, 0x21}}) {
        auto const reader = make<MiravexReader>(1);
        DeviceSignalLog log(*reader);
        reader->inject_error(code, QStringLiteral("device-error-lamp"), QStringLiteral("device-error-lamp-info"));
        // Compared without waiting, because inject_error() announces the error before it returns.
        EXPECT_EQ(log.lines(), std::vector<std::string>{"error"}) << name;
        EXPECT_EQ(reader->errorCode(), code);
        EXPECT_EQ(reader->errorTrId(), QStringLiteral("device-error-lamp"));
        EXPECT_EQ(reader->errorAdditionalInfoTrId(), QStringLiteral("device-error-lamp-info"));

        reader->execute(Device::DF_Calibration);
        reader->execute(Device::DF_Calibration);
        EXPECT_EQ(answers(log, 2), expected) << name;
        EXPECT_EQ(reader->errorCode(), code_after) << name;

        log.clear();
        reader->clearFeatureErrors();
        EXPECT_EQ(reader->errorCode(), 0);
        EXPECT_TRUE(reader->errorTrId().isEmpty());
        // The signal marks a change: clearing an error that the retry has already removed sends
        // nothing, while clearing the fatal one sends a single line.
        EXPECT_EQ(log.lines(), code_after != 0 ? std::vector<std::string>{"error"} : std::vector<std::string>{}) << name;
        reader->execute(Device::DF_Calibration);
        EXPECT_EQ(answers(log, 1), std::vector<std::string>{"executed 5 ok"}) << name;
    }
}

TEST_F(SimulatedReaderTest, AFailingExecutionSetsItsErrorBeforeItAnswers)
{
    auto const reader = make<ZorvaneReader>(1, false);
    reader->setConfiguration(Device::DF_AbsorbanceMeasurement, absorbance({450, -1}));
    DeviceSignalLog log(*reader);
    // Arms one failure only. The error is not set now but when the execution fails, which is why
    // the log starts out empty.
    reader->fail_next_execution(Device::DF_AbsorbanceMeasurement, Device::recoverable_error_code,
                                QStringLiteral("device-error-lid-open"));
    reader->execute(Device::DF_AbsorbanceMeasurement);
    ASSERT_TRUE(wait_until([&] { return log.starting_with("executed").size() == 1; }));
    // The error stays readable after the failed answer, until the next execution clears it.
    EXPECT_EQ(reader->errorCode(), Device::recoverable_error_code);
    EXPECT_EQ(reader->errorTrId(), QStringLiteral("device-error-lid-open"));
    reader->execute(Device::DF_AbsorbanceMeasurement);
    ASSERT_TRUE(wait_until([&] { return log.starting_with("executed").size() == 2; }));
    // The error comes before the failed answer, so a listener to executed can already read the
    // code and text that belong to it. The second "error" is the clearing, sent before the retry
    // measures. The failed execution sends no transient value.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"error", "executed 2 failed", "error", "transient 2", "executed 2 ok"}));
    EXPECT_EQ(reader->errorCode(), 0) << "the retry cleared the recoverable error";
}

TEST_F(SimulatedReaderTest, ActionsWaitForTheUser)
{
    struct Case {
        bool confirm;
        std::string answer;
    };
    for (auto const& [confirm, answer] : {Case{true, "executed 5 ok"}, Case{false, "executed 5 failed"}}) {
        auto const reader = make<PelquinReader>(1);
        // Starts the reader uninitialised, so the calibration descriptor is false and can turn
        // true only through the calibration under test. An aborted action must leave it false.
        reader->set_initialized(false);
        reader->require_action(Device::DF_Calibration, QStringLiteral("device-action-insert-reference"));
        QSignalSpy actions(reader.get(), &Device::actionRequired);
        DeviceSignalLog log(*reader);
        reader->execute(Device::DF_Calibration);

        ASSERT_TRUE(wait_until([&] { return actions.count() == 1; }));
        // The id comes from the request itself; a confirmation has to name it to have an effect.
        auto const id = actions.at(0).at(0).toInt();
        EXPECT_EQ(actions.at(0).at(1).toString(), QStringLiteral("device-action-insert-reference"));
        // Gives an answer that should not come the time to arrive before the log is checked for
        // being empty.
        kivo::test::settle();
        EXPECT_TRUE(log.starting_with("executed").empty()) << "the reader waits for the user";

        // With one request open, id + 1 belongs to none. Neither call may complete or fail the
        // waiting calibration.
        reader->confirmAction(id + 1);
        reader->abortAction(id + 1);
        kivo::test::settle();
        EXPECT_TRUE(log.starting_with("executed").empty()) << "unknown action ids change nothing";

        confirm ? reader->confirmAction(id) : reader->abortAction(id);
        EXPECT_EQ(answers(log, 1), std::vector<std::string>{answer});
        EXPECT_EQ(reader->descriptor(Device::DF_Calibration).toBool(), confirm);
    }
}

// However the user, the tests or the hardware interfere with an execution that waits for an
// action or is set up to fail, it is answered exactly once; late answers to its request do nothing.
TEST_F(SimulatedReaderTest, EveryInterferedExecutionIsAnsweredOnce)
{
    struct Case {
        char const* name;
        bool armed_failure;
        // Runs once the action has been requested and gets its id. In the case with an armed
        // failure it is not called, since no request comes.
        std::function<void(SimulatedReader&, int action)> interfere;
        std::vector<std::string> expected;
    };
    for (auto const& [name, armed_failure, interfere, expected] : {
             // The failure is armed without an error code, so the log holds the failed answer
             // alone, with no "error" line before it.
             Case{"an armed failure skips the action", true, [](SimulatedReader&, int) {}, {"executed 5 failed"}},
             Case{"confirmed twice", false,
                  [](SimulatedReader& r, int id) {
                      // The first confirmation uses up the request, so the second finds nothing to
                      // confirm and must not add another answer.
                      r.confirmAction(id);
                      r.confirmAction(id);
                  },
                  {"action", "descriptor 5", "executed 5 ok"}},
             Case{"aborted, then confirmed", false,
                  [](SimulatedReader& r, int id) {
                      r.abortAction(id);
                      r.confirmAction(id);
                  },
                  {"action", "executed 5 failed"}},
             Case{"stopped at the prompt, then confirmed", false,
                  [](SimulatedReader& r, int id) {
                      // The failure after a stop is answered later, so this confirmation arrives
                      // in between. It must not turn the stopped execution into a success.
                      r.stopOperations();
                      r.confirmAction(id);
                  },
                  {"action", "executed 5 failed"}},
             Case{"unplugged at the prompt, plugged again, then confirmed", false,
                  [](SimulatedReader& r, int id) {
                      // Closing gives up the request for good: the failure is logged before "open
                      // false", and opening the connection again does not bring the old prompt
                      // back.
                      r.close_connection();
                      r.open_connection();
                      r.confirmAction(id);
                  },
                  {"action", "executed 5 failed", "open false", "open true"}},
         }) {
        auto const reader = make<PelquinReader>(1);
        reader->set_initialized(false);
        reader->require_action(Device::DF_Calibration, QStringLiteral("device-action-close-lid"));
        if (armed_failure)
            reader->fail_next_execution(Device::DF_Calibration);
        QSignalSpy actions(reader.get(), &Device::actionRequired);
        DeviceSignalLog log(*reader);
        reader->execute(Device::DF_Calibration);
        if (!armed_failure) {
            ASSERT_TRUE(wait_until([&] { return actions.count() == 1; })) << name;
            // The logged request carries its id and text. Replacing it with a fixed mark lets the
            // expected lists stay independent of the id while they still show that the request
            // came first.
            log.clear();
            log.mark("action");
            interfere(*reader, actions.at(0).at(0).toInt());
        }
        // Called for the waiting and settling only; the comparison below looks at the whole log,
        // including the signals that are not answers.
        answers(log, 1);
        EXPECT_EQ(log.lines(), expected) << name;
        EXPECT_EQ(reader->pending_executions(), 0) << name;
        EXPECT_EQ(actions.count(), armed_failure ? 0 : 1) << name;
    }
}

// A listener may unplug the reader while it asks for an action (the user pulls the cable at the
// prompt); the listeners after it still read the request's text, and the execution fails once.
TEST_F(SimulatedReaderTest, UnpluggingAtAnActionRequestLeavesItsTextIntactForEveryListener)
{
    Bench bench;
    bench.set_timing(instant);
    auto const reader = bench.add(Model::Pelquin);
    // Made at run time: a text of the reader's own, not one in static storage.
    reader->require_action(Device::DF_Calibration, QStringLiteral("device-action-insert-%1").arg(QStringLiteral("reference-cuvette")));
    DeviceSignalLog log(*reader);
    // Qt calls directly connected listeners in the order they were connected, so this one closes
    // the reader before the one below reads the text. Closing drops the request in the middle of
    // its own signal, so the text passed by reference must not live in what is dropped.
    QObject::connect(reader.get(), &Device::actionRequired, &bench, [&bench, &reader] { bench.unplug(*reader); });
    QStringList texts;
    QObject::connect(reader.get(), &Device::actionRequired, &bench,
                     [&texts](int, QString const& text) { texts.append(text); });

    reader->execute(Device::DF_Calibration);
    // The failure comes from the unplugging, since nobody confirms or aborts the action here.
    EXPECT_EQ(answers(log, 1), std::vector<std::string>{"executed 5 failed"});
    EXPECT_EQ(texts, QStringList{QStringLiteral("device-action-insert-reference-cuvette")});
    EXPECT_FALSE(reader->isOpen());
}

TEST_F(SimulatedReaderTest, PelquinInAutoModeMeasuresEachInsertedCuvette)
{
    auto const reader = make<PelquinReader>(1);
    // Auto mode has to be configured before the cuvette goes in, because the insertion is what
    // starts the measurement.
    reader->setConfiguration(Device::DF_AbsorbanceMeasurement, absorbance({562}, true));
    QSignalSpy executed(reader.get(), &Device::executed);
    DeviceSignalLog log(*reader);

    reader->insert();
    EXPECT_EQ(reader->descriptor(Device::DF_SlotStatus).value<SlotStatus>(), SlotStatus::Occupied);
    ASSERT_TRUE(wait_until([&] { return executed.count() == 1; }));
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"descriptor 6", "transient 2", "executed 2 ok"}));
    EXPECT_FLOAT_EQ(float_result(executed, 0), 0.05F) << "the first cuvette is the blank";

    // An execution with the cuvette still in reads the same cuvette again and does not move on in
    // the sequence. The blank stays at 0.05, as growth multiplies a concentration of 0.
    reader->execute(Device::DF_AbsorbanceMeasurement);
    ASSERT_TRUE(wait_until([&] { return executed.count() == 2; }));
    EXPECT_FLOAT_EQ(float_result(executed, 1), 0.05F) << "measuring the blank again";

    reader->remove();
    EXPECT_EQ(reader->descriptor(Device::DF_SlotStatus).value<SlotStatus>(), SlotStatus::Empty);
    // Putting a cuvette in after the removal moves on to the next concentration and starts its
    // cycles from 0: 0.05 + 0.02 * 10 = 0.25, although the blank has been measured twice.
    reader->insert();
    ASSERT_TRUE(wait_until([&] { return executed.count() == 3; }));
    EXPECT_FLOAT_EQ(float_result(executed, 2), 0.25F) << "the second cuvette is the standard 10";
    reader->execute(Device::DF_AbsorbanceMeasurement);
    ASSERT_TRUE(wait_until([&] { return executed.count() == 4; }));
    // The second reading of this cuvette is its cycle 1: 0.05 + 0.2 * 1.02 = 0.254.
    EXPECT_FLOAT_EQ(float_result(executed, 3), 0.05F + 0.2F * 1.02F) << "a kinetic cycle later";
}

// A reader slow to answer: the held answer comes when it is released, and the executions queued
// behind it after it; each reading is of the cuvette that was in when its execution ran.
TEST_F(SimulatedReaderTest, AHeldAnswerComesWhenReleasedAndTheExecutionsBehindItAfterIt)
{
    auto const reader = make<PelquinReader>(1);
    reader->setConfiguration(Device::DF_AbsorbanceMeasurement, absorbance({562}, true));
    QSignalSpy executed(reader.get(), &Device::executed);
    // Must come before insert(), which in auto mode starts the execution whose answer is to be
    // held.
    reader->hold_next_answer(Device::DF_AbsorbanceMeasurement);

    reader->insert();
    // Waits until the first measurement has run and only its answer is kept back. The cuvette is
    // changed after that, so the held reading still has to be that of the blank.
    ASSERT_TRUE(wait_until([&] { return reader->holds_answer(); }));
    reader->remove();
    reader->insert();
    kivo::test::settle();
    EXPECT_EQ(executed.count(), 0);
    // The held execution still counts as pending, together with the one that the second insertion
    // queued.
    EXPECT_EQ(reader->pending_executions(), 2) << "the second cuvette waits behind the held answer";

    reader->release_held_answer();
    ASSERT_TRUE(wait_until([&] { return executed.count() == 2; }));
    EXPECT_FLOAT_EQ(float_result(executed, 0), 0.05F) << "the first cuvette is the blank";
    EXPECT_FLOAT_EQ(float_result(executed, 1), 0.25F) << "the second cuvette is the standard 10";
    EXPECT_FALSE(reader->holds_answer());
    // Leaves time for a third answer, which would mean that the release had answered something
    // twice.
    kivo::test::settle();
    EXPECT_EQ(executed.count(), 2);
}

TEST_F(SimulatedReaderTest, PelquinWithoutAutoModeWaitsForExecuteAndInitialisesItselfWhenTheCuvetteLeaves)
{
    auto const reader = make<PelquinReader>(1);
    DeviceSignalLog log(*reader);
    reader->insert();
    kivo::test::settle();
    EXPECT_TRUE(log.starting_with("executed").empty()) << "no configuration, no auto mode";

    // The cuvette is already in the slot here. Turning auto mode on does not measure it, so the
    // one answer below belongs to the explicit execute().
    reader->setConfiguration(Device::DF_AbsorbanceMeasurement, absorbance({405}, true));
    reader->set_initialized(false);
    reader->execute(Device::DF_AbsorbanceMeasurement);
    EXPECT_EQ(answers(log, 1), std::vector<std::string>{"executed 2 failed"}) << "not initialised";

    log.clear();
    // Taking the cuvette out makes an uninitialised Pelquin calibrate without any execute(). The
    // slot changes first, then the calibration descriptor, then the answer comes. An initialised
    // reader does not do this, as the auto mode test shows, where removing the cuvette adds no
    // answer.
    reader->remove();
    EXPECT_EQ(answers(log, 1), std::vector<std::string>{"executed 5 ok"});
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"descriptor 6", "descriptor 5", "executed 5 ok"}));
    EXPECT_TRUE(reader->descriptor(Device::DF_Calibration).toBool());
}

TEST_F(SimulatedReaderTest, AutomatedZorvaneReportsPlatePresence)
{
    auto const plain = make<ZorvaneReader>(1, false);
    EXPECT_FALSE(plain->hasFeature(Device::DF_PlatePresence));
    // A feature the reader lacks has an invalid descriptor, which a listener can tell apart from
    // the valid false of an empty automated reader.
    EXPECT_FALSE(plain->descriptor(Device::DF_PlatePresence).isValid());

    auto const reader = make<ZorvaneReader>(2, true);
    ASSERT_TRUE(reader->hasFeature(Device::DF_PlatePresence));
    EXPECT_FALSE(reader->descriptor(Device::DF_PlatePresence).toBool());
    QSignalSpy executed(reader.get(), &Device::executed);
    DeviceSignalLog log(*reader);

    reader->insert();
    // One insertion changes two descriptors, the slot status and then the plate presence, both
    // before insert() returns.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"descriptor 6", "descriptor 11"}));
    EXPECT_TRUE(reader->descriptor(Device::DF_PlatePresence).toBool());
    reader->execute(Device::DF_SlotStatus);
    ASSERT_TRUE(wait_until([&] { return executed.count() == 1; }));
    // The result of a slot status execution is the status itself, and it agrees with what the
    // descriptor announced.
    EXPECT_EQ(executed.at(0).at(2), QVariant::fromValue(SlotStatus::Occupied));

    reader->remove();
    EXPECT_FALSE(reader->descriptor(Device::DF_PlatePresence).toBool());
    reader->execute(Device::DF_SlotStatus);
    ASSERT_TRUE(wait_until([&] { return executed.count() == 2; }));
    EXPECT_EQ(executed.at(1).at(2), QVariant::fromValue(SlotStatus::Empty));
}

TEST_F(SimulatedReaderTest, UnpluggingMidExecutionAnswersWithFailuresThenCloses)
{
    Bench bench;
    // The bench passes its timing on to the reader added below, so the first execution is still
    // running when the cable goes.
    bench.set_timing(endless);
    auto const reader = bench.add(Model::Pelquin);
    reader->setConfiguration(Device::DF_AbsorbanceMeasurement, absorbance({405}));
    QSignalSpy attached(&bench, &DeviceSource::attached_changed);
    DeviceSignalLog log(*reader);

    reader->execute(Device::DF_AbsorbanceMeasurement);
    reader->execute(Device::DF_Calibration);
    // Lets the first execution start, so that one is running and one is queued when the reader is
    // unplugged.
    kivo::test::settle();
    bench.unplug(*reader);
    // Read without waiting: unplugging answers both executions in their order before it returns,
    // and only then reports the closing. A listener therefore has its failures before it sees the
    // reader as closed.
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"executed 2 failed", "executed 5 failed", "open false"}));
    EXPECT_EQ(attached.count(), 1);
    EXPECT_TRUE(bench.attached().empty());

    // The test's own pointer keeps the reader usable after the bench has let it go. With the
    // endless timing an answer to the next call might not come in time, so it is made instant
    // again.
    reader->set_timing(instant);
    reader->execute(Device::DF_Calibration);
    // The log has not been cleared, so this is the third answer in total after the two from the
    // unplugging.
    EXPECT_EQ(answers(log, 3).back(), "executed 5 failed") << "a closed reader fails, still exactly once";
    EXPECT_EQ(log.starting_with("executed").size(), 3U);

    // The same reader object is plugged in again and works at once; the executions that failed are
    // not repeated.
    bench.plug(reader);
    EXPECT_TRUE(reader->isOpen());
    EXPECT_EQ(bench.attached().size(), 1U);
    reader->execute(Device::DF_Calibration);
    EXPECT_EQ(answers(log, 4).back(), "executed 5 ok");
}

// The cable goes while the reader works: what it was doing stays half done, as after a stop; what
// it had not started yet leaves no trace.
TEST_F(SimulatedReaderTest, UnpluggingLeavesTheRunningExecutionHalfDone)
{
    struct Case {
        char const* name;
        std::vector<Feature> executions;
        bool corrupted;
        char const* report;
    };
    // In the second case the endless calibration is in front, so the update is still queued when
    // the connection closes and the firmware must stay intact. A null report means that the
    // diagnostics are not checked.
    for (auto const& [name, executions, corrupted, report] : {
             Case{"firmware half written", {Device::DF_FirmwareUpdate}, true, nullptr},
             Case{"firmware update not started", {Device::DF_Calibration, Device::DF_FirmwareUpdate}, false, nullptr},
             Case{"diagnostics cut short", {Device::DF_Diagnostics}, false, "Self test:      aborted"},
         }) {
        auto const reader = make<PelquinReader>(1);
        reader->set_timing(endless);
        reader->setConfiguration(Device::DF_FirmwareUpdate, QStringLiteral("1.5.0"));
        DeviceSignalLog log(*reader);
        for (auto const feature : executions)
            reader->execute(feature);
        // The first execution has to be running before the connection closes; otherwise nothing
        // could be left half done.
        kivo::test::settle();
        reader->close_connection();
        EXPECT_EQ(log.starting_with("executed").size(), executions.size()) << name;
        EXPECT_EQ(reader->firmwareCorrupted(), corrupted) << name;
        // The version does not change in any case: a half written update marks the firmware as
        // corrupted but does not count as installed.
        EXPECT_EQ(reader->descriptor(Device::DF_FirmwareVersion).toString(), QStringLiteral("1.4.2")) << name;
        if (report != nullptr) {
            EXPECT_TRUE(reader->descriptor(Device::DF_Diagnostics).toByteArray().contains(report)) << name;
        }
        kivo::test::settle();
        EXPECT_EQ(log.starting_with("executed").size(), executions.size()) << name << ": answered once";
    }
}

TEST_F(SimulatedReaderTest, StoppingAnswersEveryPendingExecutionWithAFailureLater)
{
    auto const reader = make<ZorvaneReader>(1, false);
    reader->set_timing(endless);
    reader->setConfiguration(Device::DF_AbsorbanceMeasurement, absorbance({405, -1}));
    DeviceSignalLog log(*reader);
    reader->execute(Device::DF_AbsorbanceMeasurement);
    reader->execute(Device::DF_Calibration);
    kivo::test::settle();
    // Unlike closing the connection, stopping returns before the failures are sent. The order
    // stays the same: the running execution answers first, then the queued one.
    reader->stopOperations();
    EXPECT_TRUE(log.starting_with("executed").empty()) << "answers come later, not from within the call";
    EXPECT_EQ(answers(log, 2), (std::vector<std::string>{"executed 2 failed", "executed 5 failed"}));
}

TEST_F(SimulatedReaderTest, FeaturesComeAndGo)
{
    auto const reader = make<MiravexReader>(1);
    DeviceSignalLog log(*reader);
    reader->remove_feature(Device::DF_FluorescenceMeasurement);
    EXPECT_FALSE(reader->hasFeature(Device::DF_FluorescenceMeasurement));
    EXPECT_FALSE(reader->descriptor(Device::DF_FluorescenceMeasurement).isValid());
    // Executing a feature that is gone is not ignored: it gets its one answer, a failure.
    reader->execute(Device::DF_FluorescenceMeasurement);
    EXPECT_EQ(answers(log, 1), std::vector<std::string>{"executed 4 failed"});
    reader->restore_feature(Device::DF_FluorescenceMeasurement);
    // One line comes from the removal and one from the restoring; the signal does not say which of
    // the two it was, so a listener has to ask hasFeature().
    EXPECT_EQ(log.starting_with("features"), (std::vector<std::string>{"features 4", "features 4"}));
    EXPECT_TRUE(reader->descriptor(Device::DF_FluorescenceMeasurement).canConvert<FluorescenceMeasurement_descriptor>());
}

TEST_F(SimulatedReaderTest, DiagnosticsReportProgressThenTheReport)
{
    auto const reader = make<MiravexReader>(1);
    QSignalSpy transients(reader.get(), &Device::transientValue);
    QSignalSpy executed(reader.get(), &Device::executed);
    reader->execute(Device::DF_Diagnostics);
    ASSERT_TRUE(wait_until([&] { return executed.count() == 1; }));
    EXPECT_TRUE(executed.at(0).at(1).toBool());
    // The count is asserted first because the checks below read fixed positions, the first and the
    // last of the progress values.
    ASSERT_EQ(transients.count(), 5);
    EXPECT_EQ(transients.at(0).at(1).toList(), (QVariantList{0, 0})) << "indeterminate at first";
    EXPECT_EQ(transients.at(4).at(1).toList(), (QVariantList{4, 4}));
    // The report is read from the descriptor, which is filled by the time the execution is
    // answered.
    auto const report = reader->descriptor(Device::DF_Diagnostics).toByteArray();
    EXPECT_TRUE(report.contains("Serial number:  MVX-SIM-0001\r\n")) << report.toStdString();
    EXPECT_TRUE(report.contains("Self test:      passed")) << report.toStdString();
}

TEST_F(SimulatedReaderTest, FirmwareUpdateInstallsTheConfiguredVersionOrLeavesItCorrupted)
{
    auto const reader = make<PelquinReader>(1);
    QSignalSpy executed(reader.get(), &Device::executed);
    reader->setConfiguration(Device::DF_FirmwareUpdate, QStringLiteral("1.5.0"));
    // An armed failure here means a failure during the writing: the firmware ends up corrupted and
    // the old version is still reported.
    reader->fail_next_execution(Device::DF_FirmwareUpdate);
    reader->execute(Device::DF_FirmwareUpdate);
    ASSERT_TRUE(wait_until([&] { return executed.count() == 1; }));
    EXPECT_TRUE(reader->firmwareCorrupted());
    EXPECT_EQ(reader->descriptor(Device::DF_FirmwareVersion).toString(), QStringLiteral("1.4.2"));

    // The retry needs no new setConfiguration(): the configured version outlasts the failed
    // attempt, and a successful update also lifts the corruption.
    reader->execute(Device::DF_FirmwareUpdate);
    ASSERT_TRUE(wait_until([&] { return executed.count() == 2; }));
    EXPECT_FALSE(reader->firmwareCorrupted());
    EXPECT_EQ(reader->descriptor(Device::DF_FirmwareVersion).toString(), QStringLiteral("1.5.0"));
}

// The switches a test uses to make a Miravex disagree with a protocol: other filter sets, the
// other readout side. Both are announced and rule the next executions.
TEST_F(SimulatedReaderTest, MiravexFilterSetsAndReadoutSideCanBeSwitched)
{
    auto const reader = make<MiravexReader>(1);
    reader->insert();
    DeviceSignalLog log(*reader);
    QSignalSpy executed(reader.get(), &Device::executed);

    // Replaces the whole offer and does not add to it, so set 0 is refused below. The change is
    // announced at once, as is the switch of the side, without any execution.
    reader->set_filter_sets({{5, 485, 495, 520, 540}});
    reader->set_top_side(false);
    EXPECT_EQ(log.lines(), (std::vector<std::string>{"descriptor 4", "descriptor 10"}));
    auto const sets = reader->descriptor(Device::DF_FluorescenceMeasurement).value<FluorescenceMeasurement_descriptor>().filterSets();
    ASSERT_EQ(sets.size(), 1);
    EXPECT_EQ(sets.front().index(), 5);

    reader->setConfiguration(Device::DF_FluorescenceMeasurement, fluorescence({0}));
    reader->execute(Device::DF_FluorescenceMeasurement);
    // Set while the execution for set 0 is still pending; each of the two keeps the configuration
    // of its own call, so one fails and the other measures.
    reader->setConfiguration(Device::DF_FluorescenceMeasurement, fluorescence({5}));
    reader->execute(Device::DF_FluorescenceMeasurement);
    reader->execute(Device::DF_ReadoutOrientation);
    ASSERT_TRUE(wait_until([&] { return executed.count() == 3; }));
    EXPECT_FALSE(executed.at(0).at(1).toBool()) << "filter set 0 is gone";
    ASSERT_TRUE(executed.at(1).at(1).toBool());
    auto const result = executed.at(1).at(2).value<FluorescenceMeasurement_result>();
    ASSERT_EQ(result.results().size(), 1);
    // The result carries the set's own index, 5, and not its position in the offer, which is 0.
    EXPECT_EQ(result.results().front().filterSetIndex(), 5);
    EXPECT_FLOAT_EQ(result.results().front().values().at(0), 100.0F) << "the blank in A1";
    EXPECT_FALSE(executed.at(2).at(2).value<Orientation_result>().topSide());
}

// A plate read through a logistic channel gives the curve at every well's concentration, within
// the scenario's noise: the known truth an immunoassay evaluation is checked against.
TEST_F(SimulatedReaderTest, MiravexReadsAPlateThroughALogisticResponse)
{
    auto scenario = Scenario::from_json(R"({"noise": 0.002, "seed": 11,
        "fluorescence": {"response": {"model": "4pl", "a": 40, "b": 1.5, "c": 12, "d": 25000}}})");
    ASSERT_TRUE(scenario) << scenario.error().toStdString();
    auto const reader = make<MiravexReader>(1);
    reader->set_scenario(*scenario);
    reader->insert();
    QSignalSpy executed(reader.get(), &Device::executed);
    // Naming the common fluorescence entry in the JSON gives filter set 1 this curve too, in place
    // of the dimmer one it has by default.
    reader->setConfiguration(Device::DF_FluorescenceMeasurement, fluorescence({1}));
    reader->execute(Device::DF_FluorescenceMeasurement);
    ASSERT_TRUE(wait_until([&] { return executed.count() == 1; }));
    ASSERT_TRUE(executed.at(0).at(1).toBool());
    auto const values = executed.at(0).at(2).value<FluorescenceMeasurement_result>().results().front().values();
    ASSERT_EQ(values.size(), Scenario::well_count);
    FourParameterLogistic const truth{.a = 40, .b = 1.5, .c = 12, .d = 25000};
    auto largest_deviation = 0.0;
    for (int well = 0; well < Scenario::well_count; ++well) {
        // The deviation is taken relative to the expected value, which is how the noise is
        // applied. The division is possible for blanks as well, since the curve starts at 40 and
        // not at 0.
        auto const expected = truth(scenario->well_concentration(well));
        auto const deviation = std::abs(values.at(well) / expected - 1.0);
        // The noise may reach 0.002; the extra 1e-6 leaves room for the rounding of the readings
        // to float.
        EXPECT_LE(deviation, 0.002 + 1e-6) << "well " << well;
        largest_deviation = std::max(largest_deviation, deviation);
    }
    EXPECT_GT(largest_deviation, 0.0) << "the noise is applied";
    // At 40 the noise amounts to at most 40 * 0.002 = 0.08, which lies within the 0.1 allowed.
    EXPECT_NEAR(values.at(0), 40.0, 0.1) << "the blank in A1 reads a";
}

// The reader a new user meets offers the filter set the protocol editor offers, and reads its
// default plate as an immunoassay's sigmoid, so that a protocol made in the window runs and fits.
TEST_F(SimulatedReaderTest, TheDefaultMiravexOffersTheEditorsGreenChannelAndReadsASigmoid)
{
    auto const reader = make<MiravexReader>(1);
    auto const sets = reader->descriptor(Device::DF_FluorescenceMeasurement).value<FluorescenceMeasurement_descriptor>().filterSets();
    // Looks the set up by its index field, because its position in the list need not match. The
    // assertion after it protects the dereference when the set is missing.
    auto const green = std::ranges::find_if(sets, [](auto const& set) { return set.index() == 3; });
    ASSERT_NE(green, sets.end());
    EXPECT_TRUE(*green == FluorescenceMeasurement_filterset(3, 426, 498, 507, 584));

    reader->insert();
    QSignalSpy executed(reader.get(), &Device::executed);
    reader->setConfiguration(Device::DF_FluorescenceMeasurement, fluorescence({3}));
    reader->execute(Device::DF_FluorescenceMeasurement);
    ASSERT_TRUE(wait_until([&] { return executed.count() == 1; }));
    ASSERT_TRUE(executed.at(0).at(1).toBool());
    auto const values = executed.at(0).at(2).value<FluorescenceMeasurement_result>().results().front().values();
    FourParameterLogistic const sigmoid{.a = 100, .b = 1, .c = 12.5, .d = 30000};
    // The wells are row * 12 + column - 1: 13 is B2, 85 is H2, 3 is A4 and 95 is H12. They take in
    // the blank, both ends of the standards and the first and last sample. The default scenario
    // has no noise, so the tolerance only has to cover float rounding.
    for (auto const& [well, concentration] : {std::pair{0, 0.0}, {1, 100.0}, {13, 50.0}, {85, 0.78125}, {3, 1.0}, {95, 72.0}})
        EXPECT_NEAR(values.at(well), sigmoid(concentration), 0.01) << "well " << well;
}

// The window follows a simulated reader's slot: the cuvette or plate the user puts in and takes out.
TEST_F(SimulatedReaderTest, TheWindowHearsTheCuvetteGoInAndOut)
{
    auto const reader = make<PelquinReader>(1);
    QSignalSpy const changed(reader.get(), &SimulatedReader::insertedChanged);
    EXPECT_FALSE(reader->property("inserted").toBool());
    // Calls insert() by its name through the meta-object system, which works only while the method
    // stays known to it; the property is read by name in the same way.
    EXPECT_TRUE(QMetaObject::invokeMethod(reader.get(), "insert"));
    // A second insertion into an occupied slot changes nothing, so the signal count below must
    // still be 1.
    reader->insert();
    EXPECT_TRUE(reader->property("inserted").toBool());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(QMetaObject::invokeMethod(reader.get(), "remove"));
    EXPECT_FALSE(reader->property("inserted").toBool());
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(SimulatedReaderTest, QueuedResultsReplaceTheScenario)
{
    auto const reader = make<MiravexReader>(1);
    // A queued result serves one execution. The second one falls back to what the reader gives by
    // itself, the top side.
    reader->queue_result(Device::DF_ReadoutOrientation, QVariant::fromValue(Orientation_result(false)));
    QSignalSpy executed(reader.get(), &Device::executed);
    reader->execute(Device::DF_ReadoutOrientation);
    reader->execute(Device::DF_ReadoutOrientation);
    ASSERT_TRUE(wait_until([&] { return executed.count() == 2; }));
    EXPECT_FALSE(executed.at(0).at(2).value<Orientation_result>().topSide());
    EXPECT_TRUE(executed.at(1).at(2).value<Orientation_result>().topSide());
}

TEST_F(SimulatedReaderTest, BenchesFromListsNameTheirReaders)
{
    struct Case {
        char const* list;
        std::vector<QString> serials;
    };
    // Names are matched without regard to case or surrounding spaces, and an unknown name is
    // skipped without dropping the rest. Numbers count per model, so the second miravex becomes
    // 0002 although a pelquin stands between the two.
    for (auto const& [list, serials] :
         {Case{"pelquin,miravex", {QStringLiteral("PLQ-SIM-0001"), QStringLiteral("MVX-SIM-0001")}},
          Case{" Miravex , pelquin,miravex", {QStringLiteral("MVX-SIM-0001"), QStringLiteral("PLQ-SIM-0001"), QStringLiteral("MVX-SIM-0002")}},
          Case{"zorvane,zorvane-auto,bogus", {QStringLiteral("ZRV-SIM-0001"), QStringLiteral("ZRA-SIM-0001")}},
          Case{"none", {}}, Case{"", {}}}) {
        std::vector<QString> found;
        for (auto const& device : bench_from_list(QString::fromLatin1(list))->attached())
            found.push_back(device->serial());
        // Compares the order too: the bench attaches its readers in the order of the list.
        EXPECT_EQ(found, serials) << list;
    }
}
