#pragma once

#include <QObject>
#include <QString>

namespace kivo::test {

// What of an item animates now, as the window driver asks before it acts: a Behavior of one of the
// item's properties, a transition of its states or of its view's rows, or an animation the item
// holds. QML lists Behaviors and transitions nowhere a test could look, so the window driver asks
// here, and sees one written tomorrow as well as those of today. Only animations that end and
// move or resize something count: one that loops forever (a spinner, a caret's blink) never
// ends, and one that changes only colours and opacities moves nothing a click finds.
class RunningAnimations : public QObject {
    Q_OBJECT

public:
    // Names the first such animation the item holds itself (its child items hold their own), or
    // gives "" when none runs.
    Q_INVOKABLE [[nodiscard]] QString of(QObject* item) const;
};

} // namespace kivo::test
