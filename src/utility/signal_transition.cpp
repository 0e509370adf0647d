/*
 * Runs the stored function when the transition is taken; an empty one is skipped.
 */
#include "utility/signal_transition.h"

namespace utility {

SignalTransition::~SignalTransition() = default;

void SignalTransition::onTransition(QEvent* /*event*/)
{
    if (on_transition_)
        on_transition_();
}

} // namespace utility
