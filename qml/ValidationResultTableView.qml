import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The validation criteria of a result: one row per criterion with its status pill (pass, fail or
// warning), its name, a button that shows its formula and, for a formula that gave no outcome,
// why. Only the formula buttons take input.
Control {
    id: control

    property alias model: viewModel.sourceModel
    readonly property alias rows: table.rows
    property real rowHeight: 54
    // The widest a reason runs before it wraps.
    property real reasonWidth: 360

    // Column widths follow the widest cell; one forced layout per pass of the event loop.
    function relayout() {
        if (!visible)
            return;
        header.forceLayout();
        table.forceLayout();
    }

    topPadding: 0
    bottomPadding: 0
    leftPadding: H.Theme.spacing
    rightPadding: H.Theme.spacing
    implicitWidth: table.implicitWidth + leftPadding + rightPadding
    clip: true

    Behavior on implicitWidth {
        NumberAnimation { duration: 100; easing.type: Easing.OutQuad }
    }

    Timer {
        id: relayoutTimer
        interval: 0
        onTriggered: control.relayout()
    }

    // Qt 6.4's header view stays connected to its table's model after it is destroyed, and the
    // next header change of a longer-lived model reaches the freed view. The table shows the given
    // model through a proxy of its own, which goes together with the header.
    RangeProxyModel {
        id: viewModel
    }

    ButtonGroup {
        id: formulaPopupGroup
        exclusive: true
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            anchors.topMargin: control.topPadding + header.height + 5
            color: H.Theme.shadedForeground
            opacity: 0.1
            radius: 10
        }
        ColumnLayout {
            anchors.fill: parent
            anchors.topMargin: control.topPadding + header.height + 5 + control.rowHeight
            spacing: 0

            Repeater {
                model: Math.max(0, table.rows - 1)

                // qmllint disable unqualified
                H.Divider {
                    Layout.fillWidth: true
                    Layout.bottomMargin: control.rowHeight
                }
                // qmllint enable unqualified
            }
            H.Spacer {}
        }
    }

    contentItem: ColumnLayout {
        id: contentColumn
        spacing: 5
        onWidthChanged: relayoutTimer.restart()
        onHeightChanged: relayoutTimer.restart()

        HorizontalHeaderView {
            id: header
            objectName: "validationHeader"
            Layout.fillWidth: true
            syncView: table
            clip: true
            interactive: false

            delegate: Label {
                required property int column
                required property string display

                visible: column < 2
                textFormat: Text.PlainText
                text: display
                color: H.Theme.shadedForeground
                font: H.Theme.font.small
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
            }
        }
        TableView {
            id: table
            objectName: "validationTable"
            model: viewModel
            Layout.fillWidth: true
            Layout.preferredHeight: contentHeight
            implicitWidth: contentWidth
            implicitHeight: contentHeight
            interactive: false
            columnSpacing: H.Theme.spacing
            rowSpacing: 1
            boundsBehavior: Flickable.StopAtBounds

            // Qt 6.4's qmllint reads the ids of this file as unqualified inside the delegate.
            // qmllint disable unqualified
            delegate: Item {
                id: cell

                required property int row
                required property int column
                required property string display
                required property int status
                required property var formula
                required property var formulaVariables
                required property bool isStatus
                required property bool isName
                required property bool isFormula
                required property bool isReason

                implicitHeight: control.rowHeight
                implicitWidth: Math.max(1, content.item ? Math.min((content.item as Item).implicitWidth,
                                                                   cell.isReason ? control.reasonWidth : Infinity) : 0)

                Loader {
                    id: content
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    sourceComponent: cell.isStatus ? statusPill : cell.isName ? nameLabel : cell.isFormula ? formulaButton
                                     : cell.isReason ? reasonLabel : null
                }

                Component {
                    id: nameLabel
                    Label {
                        objectName: "validationName"
                        text: cell.display
                        // A criterion's name is the user's text.
                        textFormat: Text.PlainText
                    }
                }
                Component {
                    id: reasonLabel
                    Label {
                        objectName: "validationReason"
                        width: Math.min(implicitWidth, control.reasonWidth)
                        text: cell.display
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        maximumLineCount: 3
                        // A longer reason says that it goes on.
                        elide: Text.ElideRight
                        font: H.Theme.font.small
                        color: H.Theme.errorForeground
                    }
                }
                Component {
                    id: formulaButton
                    FormulaPopupIcon {
                        objectName: "validationFormula"
                        // Its column is as wide as the button, so that the reason beside it starts after it.
                        implicitWidth: width
                        formula: cell.formula
                        variablesModel: cell.formulaVariables
                        group: formulaPopupGroup
                        maxFormulaWidth: control.width
                    }
                }
                Component {
                    id: statusPill
                    Label {
                        id: pill

                        readonly property color pillColor: cell.status === ValidationResultModel.Pass ? H.Theme.goodForeground
                                                           : cell.status === ValidationResultModel.Fail ? H.Theme.errorForeground
                                                           : H.Theme.warningForeground

                        objectName: "validationStatus"
                        height: 18
                        verticalAlignment: Text.AlignVCenter
                        font: H.Theme.font.small
                        textFormat: Text.PlainText
                        text: cell.display
                        color: H.Theme.textColor(pillColor)
                        leftPadding: 5 + statusIcon.width + H.Theme.padding
                        rightPadding: H.Theme.padding

                        background: Rectangle {
                            radius: height
                            color: pill.pillColor
                        }

                        H.Icon {
                            id: statusIcon
                            objectName: "validationStatusIcon"
                            x: 5
                            anchors.verticalCenter: parent.verticalCenter
                            size: 12
                            weight: H.Icon.Bold
                            color: pill.color
                            name: cell.status === ValidationResultModel.Pass ? "check"
                                  : cell.status === ValidationResultModel.Fail ? "minus" : "exclamation-mark"
                        }
                    }
                }
            }
            // qmllint enable unqualified
        }
    }
}
