import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The list of documents a page picks from: search, sort, favourites grouped above the others,
// and a floating pill with "New" and "Import". The host binds `filterText` and `sortingValue`
// two-way to its model, names the current document and answers the signals.
Item {
    id: selector

    property alias title: card.title
    property alias model: listView.model
    property alias delegate: listView.delegate
    property alias topButton: topButton
    property string defaultName: ""
    property bool newVisible: true
    property bool importVisible: true
    property alias filterVisible: searchField.visible
    property alias sortingVisible: sortControl.visible
    property string filterText: ""
    property int sortingValue: DocumentSortFilterModel.SortByDate
    property bool loading: false
    required property var currentDocument
    property var documentFromModelData: modelData => null

    signal newClicked()
    signal importClicked()
    signal itemClicked(var modelData)
    signal topButtonClicked()

    ViewContainer {
        id: card
        anchors.fill: parent
        anchors.topMargin: H.Theme.spacing
        anchors.bottomMargin: -H.Theme.spacing
        leftContentPadding: -20
        rightContentPadding: -20
        Material.background: H.Theme.semiShadedBackground

        ColumnLayout {
            spacing: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                spacing: 0

                H.SearchField {
                    id: searchField
                    objectName: "searchField"
                    Layout.fillWidth: true
                    Material.background: H.Theme.background
                    placeholderText: text === "" && !activeFocus ? qsTrId("placeholder-search") : ""
                    onTextChanged: selector.filterText = text

                    Binding on text {
                        value: selector.filterText
                    }
                }
                Item {
                    Layout.preferredWidth: H.Theme.padding
                    visible: sortControl.visible
                }
                Item {
                    id: sortControl
                    Layout.preferredWidth: 30
                    Layout.preferredHeight: 30

                    H.ComboBox {
                        id: sortMenu
                        objectName: "sortMenu"
                        width: 0
                        opacity: 0
                        textRole: "sortingName"
                        secondaryTextRole: "orientationName"
                        valueRole: "value"
                        withIndexIcon: true
                        model: [
                            //% "Sort By Date"
                            { sortingName: qsTrId("sorting-by-date"),
                              //% "Last Modfied First"
                              orientationName: qsTrId("sorting-by-date-orientation"),
                              value: DocumentSortFilterModel.SortByDate },
                            //% "Sort By Name"
                            { sortingName: qsTrId("sort-by-name"),
                              //% "A - Z"
                              orientationName: qsTrId("sort-by-name-orientation"),
                              value: DocumentSortFilterModel.SortByName }
                        ]
                        onCurrentValueChanged: {
                            if (currentIndex >= 0)
                                selector.sortingValue = currentValue;
                        }

                        Binding on currentIndex {
                            delayed: true
                            value: sortMenu.indexOfValue(selector.sortingValue)
                        }
                    }
                    H.Button {
                        objectName: "sortButton"
                        anchors.fill: parent
                        flat: true
                        icon.name: "sort-ascending"
                        Material.accent: H.Theme.foreground
                        //% "Sort"
                        toolTip.text: qsTrId("action-open-sort")
                        onClicked: sortMenu.popup.open()
                    }
                }
            }
            Item {
                Layout.preferredHeight: 3
            }
            H.Button {
                id: topButton
                objectName: "topButton"
                Layout.topMargin: 15
                Layout.fillWidth: true
                Layout.preferredHeight: 50
                visible: false
                radius: 10
                labelItem.horizontalAlignment: Text.AlignLeft
                onClicked: selector.topButtonClicked()
            }
            // The list scrolls itself, so it builds only the rows in sight however long it is.
            ListView {
                id: listView
                objectName: "documentList"

                property int currentHoveredIndex: -1

                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                currentIndex: -1
                boundsBehavior: Flickable.StopAtBounds
                reuseItems: true
                ScrollBar.vertical: H.ScrollBar {}

                // qmllint disable unqualified
                header: Item {
                    width: listView.width
                    height: selector.loading ? 55 : 0
                    visible: selector.loading

                    H.BusyIndicator {
                        anchors.centerIn: parent
                        running: selector.loading
                    }
                }

                section.property: selector.model && selector.model.groupFavorites ? "starred" : ""
                section.criteria: ViewSection.FullString
                section.delegate: Item {
                    required property string section

                    width: listView.width
                    height: sectionLabel.implicitHeight + 2 * H.Theme.padding

                    Label {
                        id: sectionLabel
                        x: 20
                        anchors.verticalCenter: parent.verticalCenter
                        textFormat: Text.PlainText
                        //% "Favorites"
                        text: parent.section === "true" ? qsTrId("list-section-favorites")
                                                        //% "Others"
                                                        : qsTrId("list-section-others")
                        font: H.Theme.font.small
                        color: H.Theme.shadedForeground
                    }
                }

                delegate: DocumentSelectorDelegate {
                    width: listView.width
                    selector: selector
                }

                footer: Item {
                    width: listView.width
                    height: actionPill.height + 2 * H.Theme.spacing
                }
                // qmllint enable unqualified
            }
        }
    }

    H.GlassPane {
        id: actionPill
        objectName: "actionPill"
        anchors.bottom: card.bottom
        anchors.left: card.left
        anchors.right: card.right
        anchors.leftMargin: H.Theme.padding
        anchors.rightMargin: H.Theme.padding
        anchors.bottomMargin: H.Theme.spacing
        visible: selector.newVisible || selector.importVisible
        backdropSource: card
        radius: height / 2

        RowLayout {
            anchors.fill: parent
            spacing: H.Theme.spacing

            H.Button {
                objectName: "newButton"
                Layout.fillWidth: true
                // Its word is short in every language and the list narrow at times: Import's word
                // gives way first.
                Layout.minimumWidth: implicitWidth
                visible: selector.newVisible
                radius: height / 2
                icon.name: "plus"
                //% "New"
                text: qsTrId("action-new")
                onClicked: selector.newClicked()
            }
            H.Button {
                objectName: "importButton"
                Layout.fillWidth: selector.newVisible
                Layout.alignment: Qt.AlignHCenter
                visible: selector.importVisible
                radius: height / 2
                icon.name: "download-simple"
                //% "Import"
                text: qsTrId("action-import")
                onClicked: selector.importClicked()
            }
        }
    }
}
