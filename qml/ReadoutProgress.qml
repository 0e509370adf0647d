import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// Where a running readout stands: a card per workflow step, finished ones ticked, the current one
// with its sub-steps, countdowns and progress. Countdowns are computed from the absolute end
// times on every tick, so late ticks never make them drift.
//
// A workflow may hold thousands of steps, so the strip is a list that makes the cards that scroll
// into view, and keeps the current one: only those cards, and their timers, exist.
ListView {
    id: strip

    required property int step
    required property int subStep
    required property var subSteps
    required property real progress
    required property date timerStartTime
    required property date timerEndTime
    required property real timerTotalSeconds
    required property date subTimerStartTime
    required property date subTimerEndTime
    required property real subTimerTotalSeconds
    required property bool isKinetic
    required property bool readoutWithProgress

    readonly property var currentStep: _private.currentStep
    readonly property bool timerRunning: _private.runningTimers > 0
    readonly property bool timerInfinite: ReadoutController.current_workflow !== null
        && ReadoutController.current_workflow.isTimerInfinite

    readonly property PrivateState _private: PrivateState {}

    function pad(value) {
        return value < 10 ? "0" + value : String(value);
    }

    function formatDuration(ms, totalMs) {
        const seconds = Math.floor(ms / 1000);
        const hours = Math.floor(seconds / 3600);
        const minutes = Math.floor((seconds % 3600) / 60);
        const minutesAndSeconds = pad(minutes) + ":" + pad(seconds % 60);
        return Math.floor(totalMs / 3600000) > 0 ? pad(hours) + ":" + minutesAndSeconds : minutesAndSeconds;
    }

    function timerTimeUnit(hasHours) {
        //% "hrs"
        return hasHours ? qsTrId("unit-hours-short")
                        //% "mins"
                        : qsTrId("unit-minutes-short");
    }

    function isValidDate(value) {
        return value instanceof Date && !isNaN(value.getTime());
    }

    // Room beside the current card for a card as wide on either side, as far as the strip has it.
    function roomBesideCurrent() {
        const current = currentItem ? currentItem.width : 0;
        return Math.max(0, Math.min(current + spacing, (width - leftMargin - rightMargin - current) / 2));
    }

    implicitWidth: contentWidth + leftMargin + rightMargin
    // The tallest card made: the current card, the tallest, is always made, and the others are alike.
    implicitHeight: contentItem.childrenRect.height
    orientation: ListView.Horizontal
    spacing: H.Theme.verticalMargin
    currentIndex: strip.step
    keyNavigationEnabled: false
    boundsBehavior: Flickable.StopAtBounds
    // Whenever the run moves on, however far, the view jumps to the current card if it has to, so
    // that the card shows with the steps just before and after it; in between, the user may
    // scroll elsewhere. The view follows its highlight, an invisible item of its own that would
    // otherwise slide there at a few hundred pixels a second.
    highlightMoveDuration: 0
    highlightMoveVelocity: -1
    highlightRangeMode: ListView.ApplyRange

    // After the current event: the view makes the current card as it moves to the range, and a
    // strip no wider than its cards grows with them, which would change the range while the view
    // applies it.
    Binding on preferredHighlightBegin {
        delayed: true
        value: strip.leftMargin + strip.roomBesideCurrent()
    }
    Binding on preferredHighlightEnd {
        delayed: true
        value: strip.width - strip.rightMargin - strip.roomBesideCurrent()
    }

    // qmllint disable unqualified
    delegate: ViewContainer {
        id: card

        required property int index
        required property var model
        required property int type
        required property string name
        required property bool wait_time_enabled

        readonly property bool isReadout: type === StepsModel.ReadoutStep
        readonly property bool isTimer: type === StepsModel.TimerStep
            || (type === StepsModel.CustomStep && wait_time_enabled)
        readonly property bool isKinetic: isReadout && strip.isKinetic
        readonly property bool isCurrent: index === strip.step
        readonly property bool isDone: index < strip.step
        readonly property bool isSubStepped: strip.subSteps !== undefined && strip.subSteps !== null
            && strip.subSteps.length > 0
        readonly property bool withMainProgressBar: isKinetic || isTimer
            || (isReadout && strip.readoutWithProgress)
        readonly property real progress: stepTimer.running ? stepTimer.progress : strip.progress

        function takeCurrent() {
            if (isCurrent)
                strip._private.currentStep = model;
        }

        objectName: "stepCard" + index
        implicitWidth: isKinetic ? 400 : isSubStepped ? 250 : 175
        padding: H.Theme.spacing
        shadow.blurRadius: 10
        shadow.opacity: 0.1

        onIsCurrentChanged: takeCurrent()
        Component.onCompleted: takeCurrent()

        Countdown {
            id: stepTimer
            objectName: "stepTimer"
            endTime: strip.timerEndTime
            totalTimeMS: strip.timerTotalSeconds * 1000
            running: (card.isTimer || card.isKinetic) && card.isCurrent && strip.isValidDate(strip.timerEndTime)
        }
        Countdown {
            id: subStepTimer
            objectName: "subStepTimer"
            endTime: strip.subTimerEndTime
            totalTimeMS: strip.subTimerTotalSeconds * 1000
            running: card.isKinetic && card.isCurrent && strip.isValidDate(strip.subTimerEndTime)
        }

        ColumnLayout {
            spacing: H.Theme.padding

            RowLayout {
                spacing: H.Theme.padding

                Label {
                    Layout.preferredWidth: implicitWidth
                    horizontalAlignment: Text.AlignHCenter
                    textFormat: Text.PlainText
                    text: card.index + 1
                    font: H.Theme.font.heading
                }
                Label {
                    objectName: "stepName"
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                    text: H.UserText.shown(card.name)
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                }
                CheckMark {
                    objectName: "stepDoneMark"
                    size: 20
                    checked: true
                    visible: card.isDone
                }
            }

            ColumnLayout {
                objectName: "subStepList"
                Layout.fillWidth: true
                visible: card.isCurrent && card.isSubStepped
                spacing: H.Theme.padding / 2

                Repeater {
                    model: card.isCurrent ? (strip.subSteps ?? []) : []

                    RowLayout {
                        id: subStepRow

                        required property int index
                        required property string modelData

                        Layout.fillWidth: true
                        spacing: H.Theme.padding / 2

                        Label {
                            Layout.fillWidth: true
                            text: subStepRow.modelData
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: subStepRow.index > strip.subStep ? H.Theme.shadedForeground
                                                                    : H.Theme.foreground
                        }
                        CheckMark {
                            size: 18
                            checked: subStepRow.index < strip.subStep
                        }
                    }
                }
            }

            GridLayout {
                Layout.fillWidth: true
                columns: strip.isKinetic ? 2 : 1
                columnSpacing: H.Theme.padding
                rowSpacing: H.Theme.padding / 2

                StackLayout {
                    objectName: "timeDisplay"
                    Layout.fillWidth: false
                    Layout.preferredWidth: implicitWidth
                    visible: (card.isTimer || card.isKinetic) && card.isCurrent
                    currentIndex: strip.timerInfinite && card.isKinetic ? 1 : 0

                    TimeRow {
                        timer: stepTimer
                    }
                    H.Icon {
                        name: "infinity"
                    }
                }
                H.ProgressBar {
                    objectName: "progressDisplay"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 5
                    from: 0
                    to: 1
                    value: card.progress
                    indeterminate: strip.timerInfinite && card.isKinetic
                    opacity: card.isCurrent && card.withMainProgressBar ? 1 : 0

                    Behavior on opacity {
                        NumberAnimation {}
                    }
                }
                TimeRow {
                    objectName: "intervalTimeDisplay"
                    visible: card.isKinetic && card.isCurrent
                    timer: subStepTimer
                }
                H.ProgressBar {
                    objectName: "subTimerProgressDisplay"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 5
                    visible: card.isKinetic
                    from: 0
                    to: 1
                    value: subStepTimer.progress
                    opacity: card.isCurrent ? 1 : 0

                    Behavior on opacity {
                        NumberAnimation {}
                    }
                }
            }
        }
    }
    // qmllint enable unqualified

    component PrivateState: QtObject {
        // How many of the strip's countdowns run.
        property int runningTimers: 0
        // The row of the card that last became current.
        property var currentStep
    }

    // qmllint disable unqualified
    // One countdown of a card; it ticks every 100 ms while it runs and once when it starts.
    component Countdown: Timer {
        id: countdown

        property date endTime
        property real totalTimeMS: 0
        property real progress: 0
        property real remainingMsecs: totalTimeMS
        readonly property bool hasHours: totalTimeMS >= 3600000
        readonly property string timeUnit: strip.timerTimeUnit(hasHours)
        readonly property string remainingTime: strip.formatDuration(remainingMsecs, totalTimeMS)
        readonly property string totalTime: strip.formatDuration(totalTimeMS, totalTimeMS)
        property bool counted: false

        function count(add) {
            if (add === counted)
                return;
            counted = add;
            strip._private.runningTimers += add ? 1 : -1;
        }

        interval: 100
        repeat: true
        triggeredOnStart: true
        onRunningChanged: count(running)
        Component.onCompleted: count(running)
        Component.onDestruction: count(false)
        onTriggered: {
            remainingMsecs = Math.max(0, endTime.getTime() - Date.now());
            // A timer of no length is over as soon as it starts.
            progress = totalTimeMS > 0 ? (totalTimeMS - remainingMsecs) / totalTimeMS : 1;
        }
    }

    // qmllint enable unqualified

    // "04:12 mins (05:00 mins)": the time left, then the unit and the whole length.
    component TimeRow: RowLayout {
        id: timeRow

        required property Countdown timer

        spacing: 5

        Label {
            objectName: "remainingTime"
            Layout.preferredWidth: timeRow.timer.hasHours ? 56 : 36
            textFormat: Text.PlainText
            text: timeRow.timer.remainingTime
        }
        Label {
            objectName: "totalTime"
            textFormat: Text.PlainText
            text: timeRow.timer.timeUnit + " (" + timeRow.timer.totalTime + " " + timeRow.timer.timeUnit + ")"
            font: H.Theme.font.small
            color: H.Theme.shadedForeground
        }
    }
}
