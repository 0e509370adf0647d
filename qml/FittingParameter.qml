import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The parameters of a fitted curve as a table of names and values, beside the picture of the
// curve's equation. Editable values are typed in the application's locale; text that is no finite
// number is never written, the field shows the stored value again.
Control {
    id: control

    property alias model: viewModel.sourceModel
    readonly property alias rows: parameterTable.rows
    required property string formula_source
    required property bool editable
    property bool withLoadButton: false
    property real rowHeight: 54
    property real inputWidth: 82

    signal loadClicked()

    // Qt 6.4's header view stays connected to its table's model after it is destroyed, and the
    // next header change of a longer-lived model reaches the freed view. The table shows the given
    // model through a proxy of its own, which goes together with the header.
    RangeProxyModel {
        id: viewModel
    }

    // Once for the next turn of the event loop, however often the grid changes size before.
    Timer {
        id: relayoutLater
        interval: 0
        onTriggered: control.relayout()
    }

    function relayout() {
        if (visible)
            parameterTable.forceLayout();
    }

    topPadding: 0
    bottomPadding: 0
    leftPadding: H.Theme.spacing
    rightPadding: H.Theme.spacing
    clip: true
    topInset: topPadding + parameterHeader.height + 5
    implicitWidth: leftPadding + equationColumn.width + grid.columnSpacing + parameterTable.width + rightPadding
    implicitHeight: grid.implicitHeight + topPadding + bottomPadding

    Behavior on implicitWidth {
        NumberAnimation { duration: 100; easing.type: Easing.OutQuad }
    }

    background: Rectangle {
        radius: 10
        color: H.Theme.withAlpha(H.Theme.shadedForeground, 0.1)

        Repeater {
            model: Math.max(control.rows - 1, 0)
            // qmllint disable unqualified
            delegate: H.Divider {
                required property int index
                x: control.leftPadding + equationColumn.width + grid.columnSpacing
                y: (index + 1) * control.rowHeight
                width: parent.width - x
            }
            // qmllint enable unqualified
        }
    }

    contentItem: GridLayout {
        id: grid
        columns: 2
        rowSpacing: 5
        columnSpacing: H.Theme.spacing

        onWidthChanged: relayoutLater.restart()
        onHeightChanged: relayoutLater.restart()

        Label {
            //% "Formula"
            text: qsTrId("formula")
            color: H.Theme.shadedForeground
            font: H.Theme.font.small
        }
        HorizontalHeaderView {
            id: parameterHeader
            Layout.fillWidth: true
            implicitHeight: 20
            syncView: parameterTable
            interactive: false
            clip: true
            delegate: Label {
                required property var model
                required property int column
                textFormat: Text.PlainText
                text: column < 2 ? (model.name ?? model.display ?? "") : ""
                color: H.Theme.shadedForeground
                font: H.Theme.font.small
                verticalAlignment: Text.AlignVCenter
            }
        }

        ColumnLayout {
            id: equationColumn
            Layout.alignment: Qt.AlignTop
            Layout.fillHeight: true
            Layout.topMargin: H.Theme.spacing
            Layout.bottomMargin: H.Theme.spacing
            spacing: H.Theme.spacing

            Item {
                readonly property Item picture: equation.item as Item
                implicitWidth: picture ? picture.implicitWidth + 2 * H.Theme.spacing : 0
                implicitHeight: picture ? picture.implicitHeight : 0

                Loader {
                    id: equation
                    objectName: "equation"
                    anchors.centerIn: parent
                    source: control.formula_source !== "" ? "qrc:/formulae/" + control.formula_source + ".qml" : ""
                }
            }
            Item {
                Layout.fillHeight: true
            }
            H.Button {
                objectName: "loadButton"
                visible: control.withLoadButton
                Layout.preferredWidth: 30
                Layout.preferredHeight: 30
                icon.name: "download-simple"
                Material.accent: H.Theme.foreground
                background.opacity: 0.5
                onClicked: control.loadClicked()
            }
        }

        TableView {
            id: parameterTable
            objectName: "parameterTable"
            model: viewModel
            // Wide enough from the start for both columns to be built; they then size the table.
            readonly property real valueColumnMinimum: control.editable ? control.inputWidth : 90
            Layout.fillWidth: true
            Layout.minimumWidth: 40 + columnSpacing + valueColumnMinimum
            implicitWidth: Math.max(contentWidth, 40 + columnSpacing + valueColumnMinimum)
            implicitHeight: contentHeight
            Layout.preferredHeight: contentHeight
            columnWidthProvider: column => column === 0 ? Math.max(40, implicitColumnWidth(0))
                                                        : Math.max(valueColumnMinimum, implicitColumnWidth(1))
            columnSpacing: H.Theme.spacing
            rowSpacing: 1
            interactive: false
            boundsBehavior: Flickable.StopAtBounds

            // qmllint disable unqualified
            delegate: Item {
                id: cell

                required property var model
                required property int row
                required property int column
                readonly property bool editable: control.editable && column === 1 && TableView.view.model
                    && (TableView.view.model.flags(TableView.view.model.index(row, column)) & Qt.ItemIsEditable)
                readonly property string shown: model.name ?? ""

                implicitHeight: control.rowHeight
                implicitWidth: editable ? valueField.implicitWidth : nameLabel.implicitWidth

                function formatted(): string {
                    return shown === "" ? "" : H.MathUtil.formatNumber(model.value, { format: "g" });
                }

                Label {
                    id: nameLabel
                    anchors.verticalCenter: parent.verticalCenter
                    visible: !cell.editable
                    textFormat: Text.PlainText
                    text: cell.shown
                }
                H.StoredTextField {
                    id: valueField
                    objectName: cell.column === 1 ? "parameterValue" + cell.row : ""
                    anchors.verticalCenter: parent.verticalCenter
                    visible: cell.editable
                    width: control.inputWidth
                    implicitWidth: control.inputWidth
                    selectByMouse: true
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                    validator: DoubleValidator {}
                    Material.background: H.Theme.shadedBackground
                    stored: cell.formatted()
                    onCommitted: text => {
                        let number = NaN;
                        try {
                            number = Number.fromLocaleString(Qt.locale(), text);
                        } catch (error) {
                            number = NaN;
                        }
                        if (text !== "" && isFinite(number))
                            cell.model.value = number;
                    }
                }
            }
            // qmllint enable unqualified
        }
    }
}
