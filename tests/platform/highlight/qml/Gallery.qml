import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import QtQuick.Controls.Material
import Ostrel.Highlight as H

// Every control of the kit on cards, as the pages place them; rendered by highlight_gallery.
ApplicationWindow {
    id: window

    width: 1400
    height: 1060
    visible: true
    title: "Kit gallery"

    Material.accent: H.Theme.accent
    Material.foreground: H.Theme.foreground
    Material.background: H.Theme.background
    Material.theme: H.Theme.dark ? Material.Dark : Material.Light

    function applyTheme(name) {
        H.Theme.setGlobalThemeData(name === "dark" ? H.Theme.darkThemeData : H.Theme.lightThemeData);
    }

    component Card: Pane {
        id: card
        property string title
        default property alias content: column.data
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop
        padding: H.Theme.horizontalMargin
        topPadding: H.Theme.spacing
        Material.elevation: 0
        background: Rectangle {
            radius: 10
            color: H.Theme.background
        }
        ColumnLayout {
            id: column
            anchors.fill: parent
            spacing: H.Theme.spacing
            Label {
                text: card.title
                font: H.Theme.font.heading
                color: H.Theme.foreground
            }
        }
    }

    Pane {
        anchors.fill: parent
        Material.background: H.Theme.shadedBackground
        padding: H.Theme.spacing

        GridLayout {
            id: grid
            anchors.fill: parent
            columns: 3
            columnSpacing: H.Theme.spacing
            rowSpacing: H.Theme.spacing

            Card {
                title: "Buttons"
                Layout.columnSpan: 2
                Flow {
                    Layout.fillWidth: true
                    spacing: H.Theme.padding
                    H.Button { text: "Export App Log"; icon.name: "export" }
                    H.Button { text: "Check for Software Update"; icon.name: "arrows-clockwise"; Material.accent: H.Theme.goodForeground }
                    H.Button { text: "Run"; icon.name: "play"; highlighted: true }
                    H.Button { text: "Delete"; icon.name: "trash"; flat: true; Material.accent: H.Theme.errorForeground }
                    H.Button { icon.name: "star"; flat: true; checkable: true; checked: true; toolTip.text: "Mark as Favorite" }
                    H.Button { icon.name: "sort-ascending"; width: 30; height: 30; Material.accent: H.Theme.foreground }
                    H.Button { text: "Disabled"; icon.name: "lock"; enabled: false }
                    H.Button { text: "Lock Protocol"; icon.name: "lock"; flat: true }
                    H.DashedButton { text: "Add Workflow Step"; icon.name: "plus"; implicitWidth: 260 }
                }
            }
            Card {
                title: "Run"
                Layout.fillHeight: true
                H.RunButton {
                    actionText: "Run"
                    listHeaderText: "Available Devices"
                    incompatibleMessage: "Filter not supported"
                    busyMessage: "Device is busy"
                    currentIndex: 1
                    model: ListModel {
                        ListElement { device: "a"; name: "Pelquin 2041"; serial: "PLQ-2041"; compatible: false; busy: false }
                        ListElement { device: "b"; name: "Miravex 1187"; serial: "MVX-1187"; compatible: true; busy: false }
                    }
                }
                H.WarningPane {
                    Layout.fillWidth: true
                    text: "Password must not be empty"
                }
                H.ProgressBar { Layout.fillWidth: true; value: 0.4 }
                H.ProgressBar { Layout.fillWidth: true; indeterminate: true }
            }

            Card {
                title: "Inputs"
                H.TextField { Layout.fillWidth: true; placeholderText: "Protocol Name" }
                H.TextField { Layout.fillWidth: true; placeholderText: "Manual Link"; text: "https://example.org/manual" }
                H.SearchField { Layout.fillWidth: true }
                H.PasswordField { Layout.fillWidth: true; placeholderText: "Password"; text: "secret" }
                H.TextArea { Layout.fillWidth: true; placeholderText: "Description"; text: "Two lines of\ndescription" }
            }
            Card {
                title: "Choices"
                RowLayout {
                    spacing: H.Theme.spacing
                    H.CheckBox { text: "Check for Update"; checked: true }
                    H.Switch { text: "Automatic start"; checked: true }
                }
                H.SelectionBar {
                    model: ["Endpoint", "Kinetic"]
                    currentIndex: 1
                }
                H.SelectionBar {
                    model: ["340", "405", "450", "492", "620"]
                    dividers: true
                    currentIndex: 1
                }
                RowLayout {
                    spacing: H.Theme.spacing
                    Label { text: "Read-only"; color: H.Theme.foreground }
                    H.SelectionSlider { model: 3; value: 1 }
                }
                H.ComboBox {
                    Layout.preferredWidth: 233
                    textRole: "name"
                    model: [{name: "English (English)"}, {name: "Deutsch (German)"}]
                    currentIndex: 1
                }
            }
            Card {
                title: "Icons"
                Flow {
                    Layout.fillWidth: true
                    spacing: 10
                    Repeater {
                        model: H.IconSet.names
                        H.Icon {
                            required property string modelData
                            name: modelData
                            size: 22
                            color: H.Theme.foreground
                        }
                    }
                }
                RowLayout {
                    spacing: 14
                    H.Icon { name: "check-circle"; weight: H.Icon.Fill; color: H.Theme.goodForeground }
                    H.Icon { name: "warning-circle"; weight: H.Icon.Fill; color: H.Theme.warningForeground }
                    H.Icon { name: "x-circle"; weight: H.Icon.Fill; color: H.Theme.errorForeground }
                    H.Icon { name: "usb"; weight: H.Icon.Bold; color: H.Theme.shadedForeground }
                    H.Icon { name: "usb"; weight: H.Icon.Regular; color: H.Theme.shadedForeground }
                    H.Icon { name: "clipboard"; weight: H.Icon.Light; size: 50; color: H.Theme.shadedForeground }
                    H.Icon { name: "plugs"; size: 50; color: H.Theme.shadedForeground }
                }
            }

            Card {
                title: "Document list"
                Layout.fillHeight: true
                Material.background: H.Theme.semiShadedBackground
                background: Rectangle { radius: 10; color: H.Theme.semiShadedBackground }
                ListView {
                    id: documents
                    property int currentHoveredIndex: -1
                    Layout.fillWidth: true
                    Layout.preferredHeight: contentHeight
                    interactive: false
                    model: ["Nitrate 4PL", "Protein (Bradford)", "DNA 260/280", "Untitled Protocol"]
                    delegate: H.ListSelectorDelegate {
                        required property string modelData
                        width: ListView.view.width
                        height: 55
                        leftPadding: 20
                        leftRulerPadding: 10
                        rightRulerPadding: 10
                        current: index === 1
                        topRadius: index === 0 ? 10 : 0
                        bottomRadius: isLast ? 10 : 0
                        primaryLabel: modelData
                        secondaryLabel: "2026-09-0" + (index + 1) + " 14:2" + index
                        innerRightIcon.name: index === 2 ? "warning-circle" : ""
                        innerRightIcon.weight: H.Icon.Fill
                        innerRightIcon.color: H.Theme.warningForeground
                    }
                }
                H.Divider { gradiated: true }
                H.ImageSelector {
                    placeHolderText: "Supplier logo"
                }
            }
            Card {
                id: glassCard
                title: "Glass"
                Layout.columnSpan: 2
                Layout.fillHeight: true
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.minimumHeight: 220
                    Item {
                        id: backdrop
                        anchors.fill: parent
                        Repeater {
                            model: 12
                            Rectangle {
                                required property int index
                                x: index * 60
                                y: 40 + (index % 3) * 40
                                width: 50
                                height: 200
                                radius: 25
                                color: [H.Theme.componentKnown, H.Theme.componentUnknown, H.Theme.componentControlBlank][index % 3]
                            }
                        }
                        Label {
                            x: 20
                            y: 120
                            text: "Content behind the frosted action bar"
                            color: H.Theme.foreground
                            font: H.Theme.font.heading
                        }
                    }
                    H.GlassPane {
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        anchors.margins: H.Theme.spacing
                        radius: height / 2
                        backdropSource: backdrop
                        Material.background: H.Theme.shadedBackground
                        RowLayout {
                            anchors.fill: parent
                            spacing: 20
                            H.Button { text: "Export..."; icon.name: "export"; flat: true }
                            H.Button { text: "Duplicate"; icon.name: "copy"; flat: true }
                            H.Button { text: "Delete"; icon.name: "trash"; flat: true; Material.accent: H.Theme.errorForeground }
                            H.Spacer {}
                            H.Button { text: "Run"; icon.name: "play"; highlighted: true }
                        }
                    }
                }
            }
        }
    }
}
