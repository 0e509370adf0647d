/*
 * Carries a feature and its own copy of a value under one of the Type numbers, so a queued event
 * does not depend on the poster's variant.
 */
#include "utility/device_transition_event.h"

namespace utility {

DeviceTransitionEvent::DeviceTransitionEvent(Type type, osr::devices::Device::DeviceFeature feature,
                                             QVariant const& value)
    : QEvent(static_cast<QEvent::Type>(type))
    , feature_(feature)
    , value_(value)
{
}

osr::devices::Device::DeviceFeature DeviceTransitionEvent::feature() const
{
    return feature_;
}

QVariant const& DeviceTransitionEvent::value() const
{
    return value_;
}

} // namespace utility
