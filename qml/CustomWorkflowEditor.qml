import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The protocol's workflow as numbered step cards. The readout and timer steps come from the
// protocol's own settings; the user adds, edits and deletes custom steps (headline, description,
// timer, picture) between them, which the readout page shows to guide through the assay.
//
// A protocol may hold thousands of steps: only the cards the page shows are made, as they scroll
// into view, and a card that scrolls out is used again for the next. The list scrolls with the
// page it is on: it takes the height of all its steps there, and its view covers the part the
// page shows.
ColumnLayout {
    id: editor

    required property var protocol
    property StepsModel stepsModel: null
    readonly property int stepWidth: 612
    readonly property bool full: stepsModel !== null && stepsModel.full
    //% "A protocol holds at most %1 custom steps. Delete one to add another."
    readonly property string fullText: qsTrId("protocol-workflow-steps-full").arg(stepsModel ? stepsModel.max_custom_steps : 0)
    //% "Add Workflow Step"
    readonly property string addText: qsTrId("protocol-new-workflow-step")
    // The flickable the page scrolls in; alone, the editor shows every step.
    property Flickable page: null
    // The part of the step list the page shows, its top and bottom in the list's own coordinates.
    readonly property var shown: {
        const flickable = editor.page;
        if (flickable === null)
            return { top: 0, bottom: stepArea.height };
        // Any scroll, and any change of the page's layout, which may move the list.
        flickable.contentY;
        flickable.height;
        flickable.contentHeight;
        const top = stepArea.mapToItem(flickable.contentItem, 0, 0).y;
        const clamped = y => Math.max(0, Math.min(stepArea.height, y - top));
        return { top: clamped(flickable.contentY), bottom: clamped(flickable.contentY + flickable.height) };
    }
    // The top of `shown` the list last followed.
    property real shownTop: 0

    // The list scrolls as far as the page scrolls, so that its cards stay where the page put them
    // while the list corrects its estimate of the heights of the steps it has not made; at its
    // ends it meets its first and its last step exactly.
    function followPage(part, scrolled) {
        if (part.top <= 0)
            steps.contentY = steps.originY;
        else if (part.bottom >= stepArea.height)
            steps.contentY = steps.originY + steps.contentHeight - (part.bottom - part.top);
        else
            steps.contentY += scrolled;
    }
    // The cards of the steps in view are made at once, so that the page has its height in the
    // frame that shows the list.
    function placeList() {
        steps.forceLayout();
        editor.followPage(editor.shown, 0);
        if (editor.shown.top > 0 && editor.shown.bottom < stepArea.height)
            steps.contentY = steps.originY + editor.shown.top;
    }
    function unitSeconds(unit) {
        return unit === Protocol.Hours ? 3600 : unit === Protocol.Minutes ? 60 : 1;
    }
    function enclosingFlickable() {
        for (let item = editor.parent; item; item = item.parent) {
            if (item instanceof Flickable)
                return item;
        }
        return null;
    }

    spacing: H.Theme.padding
    enabled: protocol !== null && stepsModel !== null
             && !protocol.restriction_policy(Protocol.CustomWorkflow).read_only
    onParentChanged: page = enclosingFlickable()
    onShownChanged: {
        editor.followPage(editor.shown, editor.shown.top - editor.shownTop);
        editor.shownTop = editor.shown.top;
    }
    Component.onCompleted: {
        page = enclosingFlickable();
        placeList();
    }

    // Other steps: the list starts again where the page shows it, once it holds them.
    Connections {
        target: editor.stepsModel
        function onModelReset() {
            placeLater.restart();
        }
    }
    Timer {
        id: placeLater
        interval: 0
        onTriggered: editor.placeList()
    }

    H.DashedButton {
        objectName: "addStepButton"
        Layout.preferredWidth: editor.stepWidth
        visible: editor.enabled
        enabled: !editor.full
        icon.name: "plus"
        text: editor.full ? editor.fullText : editor.addText
        onClicked: editor.stepsModel.add_step(StepsModel.CustomStep, 0)
    }
    Item {
        id: stepArea
        Layout.preferredWidth: editor.stepWidth
        Layout.preferredHeight: steps.contentHeight

        ListView {
            id: steps
            objectName: "stepList"
            width: parent.width
            y: editor.shown.top
            height: editor.shown.bottom - editor.shown.top
            interactive: false
            // Cards a little beyond the page's view are made ahead of the scroll; a short
            // workflow is made whole.
            cacheBuffer: 1200
            reuseItems: true
            currentIndex: -1
            spacing: H.Theme.padding
            model: editor.stepsModel

            // qmllint disable unqualified
            delegate: Column {
                id: step

                required property var model
                required property int index
                required property int type
                required property string name
                required property string description
                required property var wait_time_in_sec
                required property var wait_time_enabled
                required property var wait_time_unit
                required property var image
                required property var image_enabled
                required property bool removable

                readonly property bool custom: type === StepsModel.CustomStep
                readonly property bool timer: type === StepsModel.TimerStep
                readonly property bool waits: custom || timer
                readonly property bool hasTimeInput: timer || (custom && wait_time_enabled === true)
                // The unit the wait time is shown in; readout steps have none.
                property int viewUnit: -1

                width: editor.stepWidth
                spacing: H.Theme.padding

                Binding {
                    target: step
                    property: "viewUnit"
                    delayed: true
                    when: step.wait_time_unit !== undefined && step.wait_time_unit !== null
                    value: step.wait_time_unit
                }

                ViewContainer {
                    objectName: "stepCard"
                    width: editor.stepWidth
                    leftPadding: H.Theme.spacing
                    rightPadding: H.Theme.spacing
                    topPadding: H.Theme.spacing
                    bottomPadding: H.Theme.spacing
                    shadow.blurRadius: 10
                    shadow.opacity: 0.1
                    // A card made as it scrolls into view has its height at once: the list
                    // places the next card below it.
                    animateContentHeight: false

                    RowLayout {
                        spacing: H.Theme.spacing

                        // The rows a kind of step lacks take no room rather than hide: a card is
                        // used again for a step of another kind while out of view, where hiding
                        // an item would not reach the layout.
                        GridLayout {
                            Layout.fillWidth: true
                            columns: 2
                            columnSpacing: H.Theme.spacing
                            rowSpacing: 0

                            Label {
                                objectName: "stepNumber"
                                Layout.preferredWidth: timerBox.implicitWidth
                                Layout.preferredHeight: headline.implicitHeight
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                textFormat: Text.PlainText
                                text: (step.index + 1) + "."
                                font: H.Theme.font.heading
                            }
                            H.StoredTextField {
                                id: headline
                                objectName: "stepHeadline"
                                Layout.preferredWidth: 170
                                //% "Headline"
                                placeholderText: qsTrId("protocol-workflow-step-headline")
                                stored: step.name
                                onCommitted: text => step.model.name = text
                            }
                            Item {
                                Layout.preferredWidth: timerBox.implicitWidth
                            }
                            H.StoredTextArea {
                                objectName: "stepDescription"
                                Layout.fillWidth: true
                                Layout.topMargin: H.Theme.padding
                                verticalAlignment: TextEdit.AlignTop
                                wrapMode: TextEdit.Wrap
                                //% "Description"
                                placeholderText: qsTrId("protocol-workflow-description")
                                stored: step.description
                                onCommitted: text => step.model.description = text
                            }
                            Item {
                                Layout.preferredWidth: timerBox.implicitWidth
                                Layout.preferredHeight: step.waits ? headline.implicitHeight : 0
                                Layout.topMargin: step.waits ? H.Theme.padding : 0

                                H.CheckBox {
                                    id: timerBox
                                    objectName: "timerCheckBox"
                                    anchors.verticalCenter: parent.verticalCenter
                                    visible: step.custom
                                    topPadding: 0
                                    bottomPadding: 0
                                    checked: step.wait_time_enabled === true
                                    onToggled: step.model.wait_time_enabled = checked
                                }
                            }
                            Loader {
                                Layout.topMargin: step.waits ? H.Theme.padding : 0
                                active: step.waits
                                sourceComponent: RowLayout {
                                    spacing: H.Theme.spacing

                                    Label {
                                        //% "Timer"
                                        text: qsTrId("protocol-workflow-step-timer")
                                        font: H.Theme.font.body
                                    }
                                    // Made for a step that waits only.
                                    Loader {
                                        active: step.hasTimeInput
                                        sourceComponent: TimeDurationInput {
                                            objectName: "waitTimeInput"
                                            menuOnDemand: true
                                            durationUnit: Math.max(step.viewUnit, 0)
                                            // Rounded up, so that a wait never shows shorter than it is.
                                            durationValue: step.viewUnit < 0 || step.wait_time_in_sec === undefined ? 0
                                                : Math.ceil(step.wait_time_in_sec / editor.unitSeconds(step.viewUnit))
                                            onValueEdited: value => step.model.wait_time_in_sec = value * editor.unitSeconds(step.viewUnit)
                                            // The number shown stays and takes the new unit.
                                            onUnitEdited: unit => {
                                                const shown = durationValue;
                                                step.model.wait_time_unit = unit;
                                                step.model.wait_time_in_sec = shown * editor.unitSeconds(unit);
                                            }
                                        }
                                    }
                                }
                            }
                            Item {
                                Layout.preferredWidth: timerBox.implicitWidth
                                Layout.preferredHeight: step.custom ? imageBox.implicitHeight : 0
                                Layout.topMargin: step.custom ? H.Theme.padding : 0
                                Layout.alignment: Qt.AlignTop

                                H.CheckBox {
                                    id: imageBox
                                    objectName: "imageCheckBox"
                                    visible: step.custom
                                    topPadding: 0
                                    bottomPadding: 0
                                    checked: step.image_enabled === true
                                    onToggled: step.model.image_enabled = checked
                                }
                            }
                            Loader {
                                Layout.topMargin: step.custom ? H.Theme.padding : 0
                                active: step.custom
                                sourceComponent: RowLayout {
                                    spacing: H.Theme.spacing

                                    Label {
                                        Layout.alignment: Qt.AlignTop
                                        //% "Image"
                                        text: qsTrId("protocol-workflow-step-image")
                                        font: H.Theme.font.body
                                    }
                                    // The picture is decoded for a step that shows it only.
                                    Loader {
                                        active: step.image_enabled === true
                                        sourceComponent: H.ImageSelector {
                                            objectName: "stepImageSelector"
                                            placeHolderText: qsTrId("protocol-workflow-step-image")
                                            dialogTitle: qsTrId("file-dialog-title-open-image")
                                            dialogNameFilters: [qsTrId("file-dialog-filter-images") + " (*.jpg *.jpeg *.png *.bmp *.gif)"]
                                            image: step.image
                                            onAccepted: editor.stepsModel.set_custom_image(selectedFile, step.index)
                                        }
                                    }
                                }
                            }
                        }
                        Item {
                            Layout.alignment: Qt.AlignTop
                            Layout.preferredWidth: deleteButton.implicitWidth
                            Layout.preferredHeight: deleteButton.implicitHeight

                            H.Button {
                                id: deleteButton
                                objectName: "deleteStepButton"
                                visible: step.removable
                                flat: true
                                icon.name: "trash"
                                Material.accent: H.Theme.errorForeground
                                //% "Delete Workflow Step"
                                toolTip.text: qsTrId("action-delete-workflow-step")
                                onClicked: editor.stepsModel.remove_step(step.index)
                            }
                        }
                    }
                }
                H.DashedButton {
                    objectName: "addStepBelowButton"
                    width: editor.stepWidth
                    visible: editor.enabled
                    enabled: !editor.full
                    icon.name: "plus"
                    text: editor.full ? editor.fullText : editor.addText
                    onClicked: editor.stepsModel.add_step(StepsModel.CustomStep, step.index + 1)
                }
            }
            // qmllint enable unqualified
        }
    }
    Label {
        Layout.fillWidth: true
        //% "Here you can design a workflow, which will guide you through your assay."
        text: qsTrId("protocol-workflow-step-info")
        font: H.Theme.font.body
        color: H.Theme.shadedForeground
        wrapMode: Text.Wrap
    }
}
