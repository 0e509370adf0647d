import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The place of a page this version does not have yet: a card with the page's title and a note.
// Its left column takes a document list (`side`) where the page will have one.
Item {
    id: page

    property alias title: card.title
    default property alias side: sideColumn.data

    RowLayout {
        anchors.fill: parent
        anchors.margins: H.Theme.spacing
        spacing: H.Theme.spacing

        Item {
            id: sideColumn
            Layout.fillHeight: true
            Layout.preferredWidth: 320
            visible: children.length > 0
        }
        ViewContainer {
            id: card
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            // Level with the document list's card, which keeps a spacing above it.
            Layout.topMargin: sideColumn.visible ? H.Theme.spacing : 0

            Label {
                //% "This page is not available in this version yet."
                text: qsTrId("page-placeholder-note")
                color: H.Theme.shadedForeground
                font: H.Theme.font.body
                wrapMode: Text.Wrap
            }
        }
    }
}
