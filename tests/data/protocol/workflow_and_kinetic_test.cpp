// Workflow steps, measurement method and kinetic timing of the protocol base.
#include "test_protocol.h"

#include "log_capture.h"

#include "data/protocol/workflow_step_limits.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <algorithm>
#include <functional>
#include <limits>

using data::protocol::MeasurementMethod;
using data::protocol::TimeUnit;
using kivo::test::protocol::TestProtocol;
using Steps = osr::foundation::data::module::v1::WorkflowSteps;

namespace {

Steps::Step readout(std::string name)
{
    return Steps::Readout{.name = std::move(name)};
}

Steps::Step timer(std::string name)
{
    return Steps::Timer{.name = std::move(name), .wait_time_seconds = 10};
}

Steps::Step custom(std::string name)
{
    return Steps::Custom{.name = std::move(name)};
}

// The generic lambda is instantiated for each alternative of the step variant, so a new kind of
// step needs a name member of the same type or this stops compiling.
std::string name_of(Steps::Step const& step)
{
    return std::visit([](auto const& alternative) { return alternative.name; }, step.as_variant());
}

std::vector<std::string> names(TestProtocol const& protocol)
{
    std::vector<std::string> result;
    for (auto const& step : protocol.workflow_steps())
        result.push_back(name_of(step));
    return result;
}

// A protocol whose module holds the steps, added without signals.
void give_steps(TestProtocol& protocol, std::vector<Steps::Step> steps)
{
    // Replaces the whole module list with one module under the protocol's own steps URN. The
    // record is written directly, so a spy made afterwards starts at zero and the bounds of
    // add_workflow_step do not apply to the given steps.
    protocol.stored().common.workflow_steps =
        std::vector{Steps{.id = {}, .urn = protocol.workflow_steps_urn(), .steps = std::move(steps)}};
}

// Reads the first argument of each recorded emission, in the order of emission, so a test can
// check both the positions and their sequence.
std::vector<std::size_t> indices(QSignalSpy const& spy)
{
    std::vector<std::size_t> result;
    for (auto const& arguments : spy)
        result.push_back(arguments.at(0).value<std::size_t>());
    return result;
}

} // namespace

TEST(WorkflowSteps, TheFirstAddCreatesTheModuleOnce)
{
    kivo::test::LogCapture log;
    TestProtocol protocol;
    protocol.set_name("Assay");
    QSignalSpy added(&protocol, &TestProtocol::workflow_step_added);

    protocol.add_workflow_step(0, readout("A"));

    EXPECT_EQ(names(protocol), std::vector<std::string>{"A"});
    EXPECT_EQ(indices(added), std::vector<std::size_t>{0});
    // The module is missing before the first add, so the add has to create it. The exact count of
    // 1 also catches a creation that is logged twice.
    EXPECT_EQ(log.count("Adding initial workflowsteps to protocol " + data::protocol::format_as(protocol)), 1U);
    ASSERT_EQ(protocol.stored().common.workflow_steps->size(), 1U);
    EXPECT_EQ(protocol.stored().common.workflow_steps->front().urn, "osr.test.protocol.workflow.steps");
}

TEST(WorkflowSteps, AddingBeyondTheEndFillsTheGapWithCustomSteps)
{
    TestProtocol protocol;
    give_steps(protocol, {readout("A"), timer("B")});
    QSignalSpy added(&protocol, &TestProtocol::workflow_step_added);

    // Two steps fill the positions 0 and 1. Asking for index 5 leaves 2, 3 and 4 open, which are
    // filled with unnamed custom steps before X lands on 5.
    protocol.add_workflow_step(5, readout("X"));

    EXPECT_EQ(names(protocol), (std::vector<std::string>{"A", "B", "", "", "", "X"}));
    // One signal per inserted step, the filled ones included, in ascending order. A listener that
    // inserts one row per signal therefore stays in step with the list.
    EXPECT_EQ(indices(added), (std::vector<std::size_t>{2, 3, 4, 5}));
    auto const& gap = std::get<Steps::Custom>(protocol.workflow_steps()[2].as_variant());
    EXPECT_FALSE(gap.picture.id.is_nil());
    // The gap steps compare equal as whole values, so they also share the non-nil picture id
    // checked above. That id does not tell one filled step from another.
    EXPECT_EQ(std::get<Steps::Custom>(protocol.workflow_steps()[4].as_variant()), gap);

    // An index inside the list is a plain insert: B and all behind it move up by one and nothing
    // is filled.
    protocol.add_workflow_step(1, custom("C"));
    EXPECT_EQ(names(protocol), (std::vector<std::string>{"A", "C", "B", "", "", "", "X"}));
}

// A protocol holds at most 4,000 steps, 2,000 of them custom: an add past either bound, also one
// whose gap would fill past it, is refused with its reason and changes nothing.
TEST(WorkflowSteps, AnAddPastTheBoundsIsRefusedWithItsReason)
{
    using data::protocol::max_custom_workflow_steps;
    using data::protocol::max_workflow_steps;
    // One add on a prepared protocol. The list starts with the readout steps, followed by the
    // custom ones, and the last member is the result expected from add_workflow_step.
    struct Case {
        char const* what;
        std::size_t readouts;
        std::size_t customs;
        std::size_t index;
        Steps::Step step;
        bool added;
    };
    // With this index, index + 1 wraps round to 0, so a bounds check built on that sum would let
    // the add pass.
    auto const none = std::numeric_limits<std::size_t>::max();
    // With one readout step, index 2001 leaves a gap of 2001 - 1 = 2000 custom steps, just the
    // bound, and index 2002 needs 2001. For the total, 1999 readout and 2000 custom steps make
    // 3999, so one more readout fits; from 2000 and 2000 it does not.
    for (auto const& [what, readouts, customs, index, step, accepted] :
         {Case{"a gap of custom steps up to their bound", 1, 0, max_custom_workflow_steps + 1, readout("X"), true},
          Case{"a gap of custom steps past their bound", 1, 0, max_custom_workflow_steps + 2, readout("X"), false},
          Case{"an index beyond any list", 1, 0, none, readout("X"), false},
          Case{"the last custom step", 0, max_custom_workflow_steps - 1, 0, custom("X"), true},
          Case{"a custom step past their bound", 0, max_custom_workflow_steps, 0, custom("X"), false},
          Case{"a readout step beside the most custom steps", 0, max_custom_workflow_steps, 0, readout("X"), true},
          Case{"the last step", max_workflow_steps - max_custom_workflow_steps - 1, max_custom_workflow_steps, 0,
               readout("X"), true},
          Case{"a step past the bound", max_workflow_steps - max_custom_workflow_steps, max_custom_workflow_steps, 0,
               readout("X"), false}}) {
        SCOPED_TRACE(what);
        TestProtocol protocol;
        std::vector<Steps::Step> steps(readouts, readout("R"));
        steps.insert(steps.end(), customs, custom("C"));
        give_steps(protocol, steps);
        QSignalSpy added(&protocol, &TestProtocol::workflow_step_added);
        // Made anew for each case, so a refusal logged by an earlier case cannot satisfy the check
        // of a later one.
        kivo::test::LogCapture log;

        EXPECT_EQ(protocol.add_workflow_step(index, step), accepted);

        if (accepted) {
            // An add past the end makes the list index + 1 long, an add inside it one longer than
            // before. From 1 step, index 2001 gives 2002 steps; from 1999 steps, index 0 gives
            // 2000.
            EXPECT_EQ(protocol.workflow_steps().size(), std::max(steps.size(), index) + 1);
            // Filled steps are signalled like the requested one: growing from 1 to 2002 steps
            // means 2001 signals.
            EXPECT_EQ(added.count(), static_cast<qsizetype>(protocol.workflow_steps().size() - steps.size()));
            continue;
        }
        // The bounds must be checked before the gap is filled, or a refused add would leave custom
        // steps and signals behind.
        EXPECT_EQ(protocol.workflow_steps(), steps);
        EXPECT_EQ(added.count(), 0);
        EXPECT_TRUE(std::ranges::any_of(log.texts(), [](std::string const& text) {
            return text.find("a protocol holds at most 4000 steps, 2000 of them custom") != std::string::npos;
        }));
    }
}

TEST(WorkflowSteps, MovesRotateTheBlockOrAreRefused)
{
    struct Case {
        std::vector<std::string> steps;
        std::size_t start, count, end;
        bool done;
        std::vector<std::string> result;
    };
    // 1 + huge wraps round to 0, so a range check on start + count alone would accept the block.
    auto const huge = std::numeric_limits<std::size_t>::max();
    // The end is the position, counted before the move, in front of which the block is put: moving
    // A with end 2 in A, B, C places it before C and gives B, A, C. An end equal to the start is
    // accepted and leaves the order as it was, while an empty block is refused.
    for (auto const& [steps, start, count, end, done, result] : {
             Case{{"A", "B", "C"}, 0, 1, 2, true, {"B", "A", "C"}},
             Case{{"A", "B", "C"}, 1, 2, 0, false, {"A", "B", "C"}},   // the block would end with the last step
             Case{{"A", "B", "C", "D"}, 2, 1, 0, true, {"C", "A", "B", "D"}},
             Case{{"A", "B", "C", "D"}, 0, 2, 1, false, {"A", "B", "C", "D"}}, // end inside the block
             Case{{"A", "B", "C", "D"}, 1, 1, 1, true, {"A", "B", "C", "D"}},
             Case{{"A", "B", "C", "D"}, 1, huge, 0, false, {"A", "B", "C", "D"}},
             Case{{"A", "B", "C"}, 0, 0, 1, false, {"A", "B", "C"}},
         }) {
        TestProtocol protocol;
        std::vector<Steps::Step> given;
        for (auto const& name : steps)
            given.push_back(custom(name));
        give_steps(protocol, given);
        QSignalSpy moved(&protocol, &TestProtocol::workflow_steps_moved);

        EXPECT_EQ(protocol.move_workflow_steps(start, count, end), done) << start << count << end;
        EXPECT_EQ(names(protocol), result) << start << count << end;
        // An accepted move is signalled once even when the order stays the same, as in the case 1,
        // 1, 1. A refused one is silent.
        EXPECT_EQ(moved.count(), done ? 1 : 0);
    }
}

TEST(WorkflowSteps, RebuildKeepsMatchingKindsAndCustomSteps)
{
    TestProtocol protocol;
    give_steps(protocol, {readout("A"), timer("B"), custom("C")});
    // Both signals write into one list, because two separate spies could not show that the removal
    // came before the addition.
    std::vector<std::string> signals;
    QObject::connect(&protocol, &TestProtocol::workflow_step_removed,
                     [&signals](std::size_t index) { signals.push_back("removed " + std::to_string(index)); });
    QObject::connect(&protocol, &TestProtocol::workflow_step_added,
                     [&signals](std::size_t index) { signals.push_back("added " + std::to_string(index)); });
    QSignalSpy stored(&protocol, &TestProtocol::storable_data_changed);

    // A is a readout step like X and stays under its own name. The timer B does not match Y and
    // goes, signalled at index 1. The custom step C stays although the new base does not list it,
    // and Y is then added behind it at index 2.
    protocol.set_base_workflow_steps({readout("X"), readout("Y")});

    EXPECT_EQ(names(protocol), (std::vector<std::string>{"A", "C", "Y"}));
    EXPECT_EQ(signals, (std::vector<std::string>{"removed 1", "added 2"}));
    // The rebuild reports the change of the stored data once, not once per removed or added step.
    EXPECT_EQ(stored.count(), 1);

    signals.clear();
    // The kinds already match: A stands for P and Y for Q, with C in between. New names alone
    // change nothing, so no signal is sent.
    protocol.set_base_workflow_steps({readout("P"), readout("Q")});
    EXPECT_EQ(names(protocol), (std::vector<std::string>{"A", "C", "Y"}));
    EXPECT_TRUE(signals.empty());
    EXPECT_EQ(stored.count(), 1);
}

TEST(WorkflowSteps, MissingModuleAndBadIndicesAreLoggedAndChangeNothing)
{
    kivo::test::LogCapture log;
    TestProtocol protocol;
    EXPECT_TRUE(protocol.workflow_steps().empty());
    protocol.remove_workflow_step(0);
    protocol.update_workflow_step(0, readout("A"));
    EXPECT_FALSE(protocol.move_workflow_steps(0, 1, 1));
    // One line each from the read of the steps, the removal, the update and the move. Reading
    // without a module yields an empty list but is logged too.
    EXPECT_EQ(log.count("Missing workflow module."), 4U);
    // Unlike an add, none of these four calls creates the module.
    EXPECT_FALSE(protocol.stored().common.workflow_steps.has_value());

    give_steps(protocol, {readout("A")});
    // With one step stored, index 1 equals the size: the first index that is out of range.
    protocol.remove_workflow_step(1);
    protocol.update_workflow_step(1, readout("B"));
    EXPECT_TRUE(log.contains("Index for removal is out of range. Nothing removed!"));
    EXPECT_TRUE(log.contains("Index for update is out of range. Nothing updated!"));

    // The spy starts after the refused update, so its count comes from the accepted calls. The
    // removal does not count as a change of a step.
    QSignalSpy changed(&protocol, &TestProtocol::workflow_step_changed);
    protocol.update_workflow_step(0, readout("B"));
    protocol.remove_workflow_step(0);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(protocol.workflow_steps().empty());
}

TEST(WorkflowSteps, AStepWaitingInAnUnknownUnitIsRefused)
{
    kivo::test::LogCapture log;
    TestProtocol protocol;
    QSignalSpy stored(&protocol, &TestProtocol::storable_data_changed);
    // The cast makes a value the enum does not name, as a stored number could. It is tried on a
    // Timer in the add and on a Custom step in the update, as both kinds carry a wait-time unit.
    auto const bad_unit = static_cast<Steps::TimeUnit>(3);

    EXPECT_FALSE(protocol.add_workflow_step(0, Steps::Timer{.name = "T", .wait_time_unit = bad_unit}));
    // The refusal comes before the module is created, so the protocol is left without one.
    EXPECT_FALSE(protocol.stored().common.workflow_steps.has_value());
    EXPECT_TRUE(protocol.add_workflow_step(0, Steps::Custom{.name = "C", .wait_time_unit = Steps::TimeUnit::Hours}));
    EXPECT_FALSE(protocol.update_workflow_step(0, Steps::Custom{.name = "D", .wait_time_unit = bad_unit}));
    EXPECT_TRUE(protocol.update_workflow_step(0, readout("R")));

    EXPECT_EQ(names(protocol), std::vector<std::string>{"R"});
    // The accepted add and the accepted update, one change each. The two refused calls leave the
    // stored data untouched and account for the two log lines below.
    EXPECT_EQ(stored.count(), 2);
    EXPECT_EQ(log.count("Invalid wait-time unit in a workflow step of protocol " + data::protocol::format_as(protocol)
                        + "."),
              2U);
}

TEST(MeasurementMethod, KineticStartsFromTheDefaultsAndEndpointDropsThem)
{
    kivo::test::LogCapture log;
    TestProtocol protocol;
    // Writes the stored number directly, so that the switch to Kinetic has an evaluation to reset.
    protocol.stored().evaluation = 1;
    QSignalSpy method(&protocol, &TestProtocol::measurement_method_changed);

    protocol.set_measurement_method(MeasurementMethod::Kinetic);
    // Sets the same method again, this time through the Qt property. As nothing changes, the
    // signal count below stays at 1.
    protocol.setProperty("measurementMethod", QVariant::fromValue(MeasurementMethod::Kinetic));

    EXPECT_EQ(method.count(), 1);
    EXPECT_TRUE(protocol.is_kinetic());
    EXPECT_EQ(protocol.evaluation(), data::protocol::Evaluation::NoEvaluation);
    EXPECT_EQ(protocol.kinetic_interval_value(), 30);
    EXPECT_EQ(protocol.kinetic_interval_unit(), TimeUnit::Seconds);
    EXPECT_EQ(protocol.kinetic_duration_value(), 30);
    EXPECT_EQ(protocol.kinetic_duration_unit(), TimeUnit::Minutes);
    // The duration is kept in seconds: 30 minutes are 30 * 60 = 1800.
    EXPECT_EQ(protocol.kinetic_duration(), 1800);
    EXPECT_FALSE(protocol.kinetic_infinite_duration());
    EXPECT_EQ(protocol.kinetic_config()->urn, "osr.test.protocol.kinetic");
    EXPECT_TRUE(log.contains("Setting measurement method of protocol " + data::protocol::format_as(protocol)
                             + " to Kinetic."));

    TestProtocol other;
    other.set_measurement_method(MeasurementMethod::Kinetic);
    // The default configuration comes with a fixed id, so two protocols switched to Kinetic share
    // it. The id does not identify the protocol that holds it.
    EXPECT_EQ(other.kinetic_config()->id, protocol.kinetic_config()->id);
    EXPECT_EQ(other.kinetic_config()->id, data::protocol::default_kinetic_config().id);

    protocol.set_measurement_method(MeasurementMethod::Endpoint);
    // The configuration is dropped on leaving Kinetic, so a pointer taken from kinetic_config()
    // earlier must not be used after the switch.
    EXPECT_EQ(protocol.kinetic_config(), nullptr);
    EXPECT_EQ(method.count(), 2);
}

TEST(MeasurementMethod, AnEndpointProtocolHasNoKineticValues)
{
    kivo::test::LogCapture log;
    TestProtocol protocol;
    EXPECT_EQ(protocol.kinetic_interval(), 0);
    EXPECT_EQ(protocol.kinetic_duration(), 0);
    EXPECT_EQ(protocol.kinetic_interval_value(), 0);
    EXPECT_EQ(protocol.kinetic_duration_unit(), TimeUnit::Seconds);
    EXPECT_FALSE(protocol.kinetic_infinite_duration());
    protocol.set_kinetic_interval_value(5);
    // Five reads and one write, one line each. Without a configuration the reads fall back to 0,
    // Seconds and false, and the write creates nothing.
    EXPECT_EQ(log.count("Missing kinetic config module."), 6U);
}

TEST(MeasurementMethod, KineticUnitsKeepTheShownNumber)
{
    TestProtocol protocol;
    protocol.set_measurement_method(MeasurementMethod::Kinetic);
    QSignalSpy unit(&protocol, &TestProtocol::kinetic_interval_unit_changed);
    QSignalSpy value(&protocol, &TestProtocol::kinetic_interval_value_changed);

    // The unit change keeps the number and rescales the time: 30 seconds become 30 minutes, 30 *
    // 60 = 1800 s. The value signal stays silent because the number shown is still 30.
    protocol.set_kinetic_interval_unit(TimeUnit::Minutes);
    EXPECT_EQ(protocol.kinetic_interval(), 1800);
    EXPECT_EQ(protocol.kinetic_interval_value(), 30);
    EXPECT_EQ(unit.count(), 1);
    EXPECT_EQ(value.count(), 0);

    protocol.set_kinetic_interval_value(2);
    // Repeating the value changes nothing, so one value signal is expected for the two calls.
    protocol.set_kinetic_interval_value(2);
    EXPECT_EQ(protocol.kinetic_interval(), 120);
    EXPECT_EQ(value.count(), 1);

    protocol.set_kinetic_infinite_duration(true);
    // An infinite duration reads as 0 seconds, while the number entered before, 30, can still be
    // read.
    EXPECT_EQ(protocol.kinetic_duration(), 0);
    EXPECT_EQ(protocol.kinetic_duration_value(), 30);
}

TEST(MeasurementMethod, KineticValuesBelowOneOrBeyondTheSecondsAreRefused)
{
    kivo::test::LogCapture log;
    TestProtocol protocol;
    protocol.set_measurement_method(MeasurementMethod::Kinetic);
    QSignalSpy stored(&protocol, &TestProtocol::storable_data_changed);
    auto const max = std::numeric_limits<long>::max();

    protocol.set_kinetic_interval_value(0);
    protocol.set_kinetic_interval_value(-5);
    protocol.set_kinetic_duration_unit(TimeUnit::Hours);   // 30 min become 30 h
    // One hour more than fits: max / 3600 rounds down, and with 1 added the product with 3600
    // passes max.
    protocol.set_kinetic_duration_value(max / 3600 + 1); // seconds beyond 64 bits
    protocol.set_kinetic_interval_unit(static_cast<TimeUnit>(7));

    EXPECT_EQ(protocol.kinetic_interval(), 30);
    EXPECT_EQ(protocol.kinetic_duration(), 30 * 3600);
    EXPECT_EQ(protocol.kinetic_interval_unit(), TimeUnit::Seconds);
    EXPECT_EQ(stored.count(), 1); // only the unit change

    // In seconds the largest value needs no multiplication and is accepted. The switch to hours
    // would have to multiply that number by 3600, so it is refused and both value and unit stay.
    protocol.set_kinetic_interval_value(max);
    protocol.set_kinetic_interval_unit(TimeUnit::Hours);
    EXPECT_EQ(protocol.kinetic_interval(), max);
    EXPECT_EQ(protocol.kinetic_interval_unit(), TimeUnit::Seconds);
    EXPECT_GE(log.count("Refusing kinetic value 0 for protocol " + data::protocol::format_as(protocol) + "."), 1U);
}

TEST(MeasurementMethod, AStoredUnitWithoutSecondsLosesNoTime)
{
    using KineticUnit = osr::foundation::data::module::v1::KineticConfig::TimeUnit;
    auto const unknown = static_cast<KineticUnit>(7);
    struct Case {
        // A std::function, because the two lambdas have different types and must fit the same
        // member.
        std::function<void(TestProtocol&)> edit;
        std::int64_t interval_seconds; // after the edit
        TimeUnit unit;
        int value_signals;
    };
    for (auto const& [edit, interval_seconds, unit, value_signals] : {
             // A number in an unknown unit has no seconds: refused instead of storing 0 s.
             Case{[](TestProtocol& protocol) { protocol.set_kinetic_interval_value(5); }, 90,
                  static_cast<TimeUnit>(7), 0},
             // Nothing is known of the shown number: the stored seconds stay, now in a known unit.
             Case{[](TestProtocol& protocol) { protocol.set_kinetic_interval_unit(TimeUnit::Seconds); }, 90,
                  TimeUnit::Seconds, 0},
         }) {
        kivo::test::LogCapture log;
        TestProtocol protocol;
        protocol.set_measurement_method(MeasurementMethod::Kinetic);
        // Written into the module directly, since set_kinetic_interval_unit refuses a unit it does
        // not know. 90 s differs from the default of 30, so a fall back to the default would show.
        protocol.kinetic_config()->interval_seconds = 90;
        protocol.kinetic_config()->preferred_interval_unit = unknown;
        QSignalSpy value(&protocol, &TestProtocol::kinetic_interval_value_changed);

        edit(protocol);

        EXPECT_EQ(protocol.kinetic_interval(), interval_seconds);
        EXPECT_EQ(protocol.kinetic_interval_unit(), unit);
        EXPECT_EQ(value.count(), value_signals);
    }
}
