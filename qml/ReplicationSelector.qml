import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The replication pattern: how many wells, columns by rows, one component row covers. The user
// picks it on a grid of the plate's size that grows from its top-left cell.
H.ComboBox {
    id: selector

    required property int columns
    required property int rows
    property int selectedColumns: 1
    property int selectedRows: 1
    readonly property int cellSize: 24

    property int hoveredColumn: -1
    property int hoveredRow: -1
    readonly property bool hovering: picker.visible && selector.hoveredColumn >= 0 && selector.hoveredRow >= 0

    model: 0
    displayText: selector.hovering
                 ? Math.max(1, selector.hoveredColumn + 1) + "x" + Math.max(1, selector.hoveredRow + 1)
                 : Math.max(1, selector.selectedColumns) + "x" + Math.max(1, selector.selectedRows)

    popup: Popup {
        id: picker

        y: selector.height + H.Theme.spacing
        padding: 0
        width: grid.implicitWidth
        height: grid.implicitHeight
        modal: true
        dim: false

        onXChanged: glass.updateEffect()
        onYChanged: glass.updateEffect()
        onWidthChanged: glass.updateEffect()
        onHeightChanged: glass.updateEffect()
        onClosed: {
            selector.hoveredColumn = -1;
            selector.hoveredRow = -1;
        }

        background: H.GlassPane {
            id: glass
            backdropSource: selector
        }

        contentItem: Item {
            implicitWidth: grid.implicitWidth
            implicitHeight: grid.implicitHeight

            HoverHandler {
                onHoveredChanged: {
                    if (!hovered) {
                        selector.hoveredColumn = -1;
                        selector.hoveredRow = -1;
                    }
                }
            }
            Grid {
                id: grid
                columns: selector.columns
                spacing: 0

                // Qt 6.4's qmllint reads the ids of this file as unqualified inside the delegates.
                // qmllint disable unqualified
                Repeater {
                    model: selector.rows * selector.columns

                    Item {
                        id: cell

                        required property int index
                        readonly property int column: index % selector.columns
                        readonly property int row: Math.floor(index / selector.columns)
                        readonly property bool inHovered: cell.column <= selector.hoveredColumn
                                                          && cell.row <= selector.hoveredRow
                        readonly property bool inSelected: cell.column < selector.selectedColumns
                                                           && cell.row < selector.selectedRows

                        width: selector.cellSize
                        height: selector.cellSize

                        Rectangle {
                            anchors.fill: parent
                            anchors.margins: 2
                            radius: width / 2
                            opacity: cell.inHovered ? 1 : 0.5
                            color: cell.inSelected ? H.Theme.accent : H.Theme.shadedBackground
                            border.width: cell.inHovered || cell.inSelected ? 2 : 1
                            border.color: cell.inHovered ? H.Theme.accent : H.Theme.subtleBorder
                        }
                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            onEntered: {
                                selector.hoveredColumn = cell.column;
                                selector.hoveredRow = cell.row;
                            }
                            onClicked: {
                                selector.selectedColumns = cell.column + 1;
                                selector.selectedRows = cell.row + 1;
                                picker.close();
                            }
                        }
                    }
                }
                // qmllint enable unqualified
            }
        }
    }
}
