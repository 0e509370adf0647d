import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Controls.Material.impl
import QtQuick.Layouts
import Ostrel.Highlight as H

// The titled card every page is built from: an optional header (title, overflow menu, collapse
// button) above one content item. The card follows its content's height, animated, unless its
// layout gives it a height of its own or it sets one itself (ownHeight); the content is then
// stretched to that height.
Pane {
    id: card

    property alias title: titleLabel.text
    property bool collapsible: false
    property bool collapsed: false
    property Item collapseTarget: contentHolder
    property bool overflow: false
    property alias overflowContent: overflowPopup.contentItem
    default property alias content: container.data
    property alias clipContent: contentHolder.clip
    property bool animateContentHeight: true
    // The card sets its height itself (its implicitHeight) rather than following its content's,
    // and stretches the content to it.
    property bool ownHeight: false
    property alias border: frame.border
    property alias shadow: boxShadow
    property real leftContentPadding: 0
    property real rightContentPadding: 0
    property real bottomContentPadding: 0
    property real topContentPadding: header.visible ? 30 : 0

    // The card is still growing or shrinking towards its content's height: what it holds, and
    // what lies below it, is still moving.
    readonly property bool settling: heightAnimation.running

    // The card's width around content `contentWidth` wide: its own padding and its content's.
    function widthAround(contentWidth: real): real {
        return contentWidth + card.leftPadding + card.rightPadding + card.leftContentPadding + card.rightContentPadding;
    }
    // The card's height around content `contentHeight` high: its header's, its padding and its
    // content's.
    function heightAround(contentHeight: real): real {
        return contentHeight + (header.visible ? header.Layout.preferredHeight : 0) + card.topPadding
               + card.bottomPadding + card.topContentPadding + card.bottomContentPadding;
    }

    Material.background: H.Theme.background
    Material.elevation: 0
    wheelEnabled: false
    leftPadding: H.Theme.horizontalMargin
    rightPadding: H.Theme.horizontalMargin
    bottomPadding: H.Theme.verticalMargin
    topPadding: H.Theme.spacing

    background: Item {
        BoxShadow {
            id: boxShadow
            anchors.fill: parent
            source: frame
            blurRadius: 20
            spreadRadius: 0
            color: H.Theme.shadow
            opacity: 0.05
        }
        Rectangle {
            id: frame
            anchors.fill: parent
            radius: 10
            color: card.Material.background
            border.width: 0
        }
    }

    states: State {
        name: "collapsed"
        when: card.collapsed
        PropertyChanges {
            target: card.collapseTarget
            opacity: 0
            Layout.preferredHeight: 0
        }
    }
    transitions: Transition {
        PropertyAnimation { property: "opacity" }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            id: header
            Layout.fillWidth: true
            Layout.fillHeight: false
            Layout.preferredHeight: titleLabel.implicitHeight
            visible: card.title !== "" || card.overflow || card.collapsible
            spacing: 0

            Label {
                id: titleLabel
                Layout.topMargin: 5
                Layout.alignment: Qt.AlignTop
                font: H.Theme.font.heading
                elide: Text.ElideRight
                // Titles are often document names, never markup.
                textFormat: Text.PlainText
            }
            H.Button {
                id: overflowButton
                Layout.topMargin: 5
                Layout.alignment: Qt.AlignTop
                visible: card.overflow
                flat: true
                icon.name: "dots-three-vertical"
                onClicked: {
                    const corner = overflowButton.mapToItem(card, 0, overflowButton.height);
                    overflowPopup.x = corner.x;
                    overflowPopup.y = corner.y;
                    overflowPopup.open();
                }
            }
            H.Spacer {
                Layout.preferredHeight: 1
            }
            H.Button {
                id: collapseButton
                objectName: "collapseButton"
                Layout.preferredWidth: 30
                Layout.preferredHeight: 30
                Layout.rightMargin: -15
                Layout.alignment: Qt.AlignRight | Qt.AlignTop
                visible: card.collapsible
                flat: true
                Material.accent: H.Theme.foreground
                icon.name: card.collapsed ? "caret-down" : "caret-up"
                //% "Show more"
                toolTip.text: card.collapsed ? qsTrId("action-collapse-view")
                                             //% "Show less"
                                             : qsTrId("action-expand-view")
                onClicked: card.collapsed = !card.collapsed
            }
        }

        Control {
            id: contentHolder
            objectName: "contentHolder"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: card.topContentPadding
            Layout.leftMargin: card.leftContentPadding
            Layout.rightMargin: card.rightContentPadding
            Layout.bottomMargin: card.bottomContentPadding
            implicitHeight: container.implicitHeight
            padding: 0
            clip: heightAnimation.running

            Behavior on implicitHeight {
                enabled: card.animateContentHeight && !container.heightConstrained
                NumberAnimation {
                    id: heightAnimation
                    duration: 200
                    easing.type: Easing.OutQuad
                }
            }

            contentItem: Item {
                Item {
                    id: container
                    objectName: "contentContainer"

                    readonly property Item childItem: children.length > 0 ? children[0] : null
                    // A layout gave the card a height of its own, or the card has one.
                    readonly property bool heightConstrained: card.height > 0
                        && (card.ownHeight || Math.abs(card.height - card.implicitHeight) > 2)
                    property bool childHeightsForced: false

                    function layoutChildren() {
                        for (let i = 0; i < children.length; ++i) {
                            const child = children[i];
                            child.width = width;
                            if (heightConstrained) {
                                child.height = height;
                            } else if (childHeightsForced) {
                                child.height = undefined;
                                // A loader hands a forced height on to its item, which keeps it
                                // and so the loader's size: the item follows its content again.
                                if (child instanceof Loader && child.item)
                                    child.item.height = undefined;
                            }
                        }
                        childHeightsForced = heightConstrained;
                    }

                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                    implicitWidth: childItem ? childItem.implicitWidth : 0
                    implicitHeight: childItem ? childItem.implicitHeight : 0
                    height: heightConstrained ? contentHolder.height : implicitHeight

                    onWidthChanged: layoutChildren()
                    onHeightChanged: layoutChildren()
                    onChildrenChanged: layoutChildren()
                    onHeightConstrainedChanged: layoutChildren()
                }
            }
        }
    }

    Popup {
        id: overflowPopup
        modal: true
        background: Rectangle {
            radius: 12
            color: card.Material.background
            border.width: 1
            border.color: H.Theme.subtleBorder
        }
    }
}
