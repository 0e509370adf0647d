#pragma once

#include <QSignalTransition>

#include <functional>

namespace utility {

// A signal transition that runs a function when it is taken (the user's confirm, retry and the
// like). Created without a source state; `QState::addTransition` makes the state its owner.
class SignalTransition : public QSignalTransition {
public:
    template <class Sender, class Signal>
    SignalTransition(Sender const* sender, Signal signal, std::function<void()>&& on_transition)
        : QSignalTransition(sender, signal)
        , on_transition_(std::move(on_transition))
    {
    }
    ~SignalTransition() override;

protected:
    void onTransition(QEvent* event) override;

private:
    std::function<void()> on_transition_;
};

} // namespace utility
