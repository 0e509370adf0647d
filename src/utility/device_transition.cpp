/*
 * Tests a state machine's events by number, feature and value, and passes the value of the
 * accepted one to a callback. The shorter constructors delegate to the first, so the matching
 * rules live in eventTest alone.
 */
#include "utility/device_transition.h"

namespace utility {

DeviceTransition::DeviceTransition(Feature feature, DeviceTransitionEvent::Type type, Predicate&& predicate,
                                   Callback&& callback)
    : QAbstractTransition(nullptr)
    , feature_(feature)
    , type_(type)
    , predicate_(std::move(predicate))
    , callback_(std::move(callback))
{
}

// The lambda holds its own copy of the value, so the caller's variant need not outlive the
// constructor.
DeviceTransition::DeviceTransition(Feature feature, DeviceTransitionEvent::Type type, QVariant const& value,
                                   Callback&& callback)
    : DeviceTransition(
          feature, type, [expected = value](QVariant const& actual) { return expected == actual; },
          std::move(callback))
{
}

DeviceTransition::DeviceTransition(Feature feature, DeviceTransitionEvent::Type type, Callback&& callback)
    : DeviceTransition(feature, type, Predicate(), std::move(callback))
{
}

DeviceTransition::DeviceTransition(DeviceTransitionEvent::Type type, Callback&& callback)
    : DeviceTransition(Feature(0), type, Predicate(), std::move(callback))
{
}

DeviceTransition::~DeviceTransition() = default;

bool DeviceTransition::eventTest(QEvent* event)
{
    // This check must come first: the cast below is valid only for events with one of the
    // DeviceTransitionEvent numbers.
    if (event->type() != static_cast<QEvent::Type>(type_))
        return false;
    auto const* device_event = static_cast<DeviceTransitionEvent*>(event);
    // Feature 0 is a wildcard on the transition's side only: an event with feature 0 does not
    // match a transition bound to a particular feature.
    if (feature_ != Feature(0) && device_event->feature() != feature_)
        return false;
    return !predicate_ || predicate_(device_event->value());
}

void DeviceTransition::onTransition(QEvent* event)
{
    if (callback_)
        callback_(static_cast<DeviceTransitionEvent*>(event)->value());
}

} // namespace utility
