/*
 * Drives small Qt state machines to check which events let a transition fire. Machine starts in
 * "waiting" and moves to "done" when the transition under test accepts a posted event, so each
 * check reads the outcome from the active states. The cases vary the event type, the feature and
 * the value. The last test ties a transition to a plain Qt signal instead. Delivery goes through
 * the event loop, hence the processEvents() calls.
 */
#include "utility/device_transition.h"
#include "utility/signal_transition.h"

#include <QCoreApplication>
#include <QFinalState>
#include <QState>
#include <QStateMachine>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

using utility::DeviceTransition;
using utility::DeviceTransitionEvent;
using Feature = osr::devices::Device::DeviceFeature;

constexpr auto slot_status = osr::devices::Device::DF_SlotStatus;

// A machine in state "waiting" with one transition to "done".
struct Machine {
    // The members below are initialised before this body runs, so both states exist here. start()
    // only queues the start; without processEvents() an event posted next would find the machine
    // not yet running.
    explicit Machine(DeviceTransition* transition)
    {
        transition->setTargetState(done);
        waiting->addTransition(transition);
        machine.setInitialState(waiting);
        machine.start();
        QCoreApplication::processEvents();
    }

    // Posts the event and says whether the machine left "waiting".
    bool fires(DeviceTransitionEvent::Type type, Feature feature, QVariant const& value = {})
    {
        // The machine takes ownership of the event. "done" has no way out, so once a call has
        // returned true later calls do too; on one Machine, test the refusals first.
        machine.postEvent(new DeviceTransitionEvent(type, feature, value));
        QCoreApplication::processEvents();
        return machine.configuration().contains(done);
    }

    // Declared first because both states take it as their parent while being initialised.
    QStateMachine machine;
    QState* waiting = new QState(&machine);
    QState* done = new QState(&machine);
};

constexpr DeviceTransitionEvent::Type all_types[] = {DeviceTransitionEvent::DescriptorChanged, DeviceTransitionEvent::Executed,
                                                     DeviceTransitionEvent::Failed, DeviceTransitionEvent::TransientValue};

TEST(DeviceTransition, EventTypesNeverCrossFire)
{
    for (auto const transition_type : all_types) {
        for (auto const event_type : all_types) {
            // A fresh machine per pair, since one that has reached "done" can't show a refusal. Of
            // the 16 pairs, the 4 with equal types fire.
            Machine machine(new DeviceTransition(transition_type, {}));
            EXPECT_EQ(machine.fires(event_type, slot_status, 1), transition_type == event_type)
                << "transition " << transition_type << ", event " << event_type;
        }
    }
    // QEvent::User is 1000, so these numbers lie in the range Qt leaves to applications.
    EXPECT_EQ(DeviceTransitionEvent::DescriptorChanged, 1001);
    EXPECT_EQ(DeviceTransitionEvent::TransientValue, 1004);
}

struct FeatureCase {
    Feature transition_feature;
    Feature event_feature;
    bool fires;
    friend void PrintTo(FeatureCase const& c, std::ostream* os)
    {
        *os << c.transition_feature << "_on_" << c.event_feature;
    }
};

class DeviceTransitionFeature : public testing::TestWithParam<FeatureCase> {};

TEST_P(DeviceTransitionFeature, ZeroMatchesEveryFeature)
{
    Machine machine(new DeviceTransition(GetParam().transition_feature, DeviceTransitionEvent::Failed, {}));
    EXPECT_EQ(machine.fires(DeviceTransitionEvent::Failed, GetParam().event_feature), GetParam().fires);
}

// A zero in the transition accepts any feature, but a zero in the event is no wildcard: 5 on 0
// stays refused.
INSTANTIATE_TEST_SUITE_P(Table, DeviceTransitionFeature,
                         testing::Values(FeatureCase{Feature(0), Feature(0), true}, FeatureCase{Feature(0), slot_status, true},
                                         FeatureCase{Feature(5), Feature(0), false}, FeatureCase{Feature(5), Feature(5), true},
                                         FeatureCase{Feature(5), slot_status, false}));

TEST(DeviceTransition, ValueFormFiresOnlyOnAnEqualValue)
{
    QVariant seen;
    Machine machine(new DeviceTransition(slot_status, DeviceTransitionEvent::DescriptorChanged, QVariant(2),
                                         [&seen](QVariant const& value) { seen = value; }));
    EXPECT_FALSE(machine.fires(DeviceTransitionEvent::DescriptorChanged, slot_status, 1));
    // A refused event must not reach the callback either; seen is still the invalid QVariant it
    // began as.
    EXPECT_FALSE(seen.isValid());
    EXPECT_TRUE(machine.fires(DeviceTransitionEvent::DescriptorChanged, slot_status, 2));
    EXPECT_EQ(seen, QVariant(2));
}

TEST(DeviceTransition, PredicateDecidesAndEmptyCallbackStillFires)
{
    Machine machine(new DeviceTransition(
        slot_status, DeviceTransitionEvent::TransientValue, [](QVariant const& value) { return value.toInt() > 10; }, {}));
    EXPECT_FALSE(machine.fires(DeviceTransitionEvent::TransientValue, slot_status, 3));
    EXPECT_TRUE(machine.fires(DeviceTransitionEvent::TransientValue, slot_status, 11));
}

TEST(SignalTransition, RunsItsFunctionWhenTaken)
{
    QTimer sender;
    int runs = 0;
    QStateMachine machine;
    auto* waiting = new QState(&machine);
    auto* done = new QFinalState(&machine);
    auto* transition = new utility::SignalTransition(&sender, &QTimer::objectNameChanged, [&runs] { ++runs; });
    transition->setTargetState(done);
    waiting->addTransition(transition);
    machine.setInitialState(waiting);
    machine.start();
    // The transition listens to the signal only while its source state is active, so "waiting"
    // must be entered before the name changes. Reaching the final state then stops the machine.
    QCoreApplication::processEvents();
    sender.setObjectName(QStringLiteral("go"));
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(machine.isRunning());
}

} // namespace
