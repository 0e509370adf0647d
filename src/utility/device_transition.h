#pragma once

#include "utility/device_transition_event.h"

#include <QAbstractTransition>

#include <functional>

namespace utility {

// A state-machine transition taken on a DeviceTransitionEvent of its type whose feature matches
// (feature 0 matches every feature) and whose value passes the predicate (none: every value).
// The callback, when set, runs with the event's value as the transition is taken; neither may keep
// the reference beyond the call.
class DeviceTransition : public QAbstractTransition {
public:
    using Feature = osr::devices::Device::DeviceFeature;
    using Predicate = std::function<bool(QVariant const&)>;
    using Callback = std::function<void(QVariant const&)>;

    DeviceTransition(Feature feature, DeviceTransitionEvent::Type type, Predicate&& predicate, Callback&& callback);
    // Fires only when the event's value equals `value` (QVariant equality).
    DeviceTransition(Feature feature, DeviceTransitionEvent::Type type, QVariant const& value, Callback&& callback);
    DeviceTransition(Feature feature, DeviceTransitionEvent::Type type, Callback&& callback);
    // Every event of the type, whatever its feature: the device-error transitions use this form.
    DeviceTransition(DeviceTransitionEvent::Type type, Callback&& callback);
    ~DeviceTransition() override;

protected:
    bool eventTest(QEvent* event) override;
    void onTransition(QEvent* event) override;

private:
    Feature feature_;
    DeviceTransitionEvent::Type type_;
    Predicate predicate_;
    Callback callback_;
};

} // namespace utility
