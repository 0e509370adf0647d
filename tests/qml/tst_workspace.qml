import QtQuick
import QtTest
import Ostrel.App

TestCase {
    id: testCase
    name: "Workspace"
    when: windowShown
    // What the tests create is shown, so visibility is what a user would see.
    visible: true
    width: 1400
    height: 800

    Component { id: workspace; Workspace { anchors.fill: parent } }
    // An entry on a ground of its own colour, to tell what the entry draws.
    Component {
        id: groundedEntry
        Rectangle {
            property alias entry: entry
            property alias modelData: entry.modelData
            width: 640
            height: entry.height + 20
            color: "#808080"
            NotificationDelegate {
                id: entry
                x: 20
                y: 10
                width: 600
                index: 0
            }
        }
    }

    function init() {
        cleanup();
    }

    function cleanup() {
        while (AppController.notifications.length > 0)
            AppController.close_notification(0);
    }

    function test_opensOnProtocolsAndNavigates() {
        const shell = createTemporaryObject(workspace, testCase);
        const stack = findChild(shell, "mainViewStack");
        compare(stack.currentIndex, 0);
        mouseClick(findChild(shell, "homeNavigationButton"));
        compare(stack.currentIndex, 3);
        verify(findChild(shell, "homeNavigationButton").active);
        mouseClick(findChild(shell, "navigationButton2"));
        compare(stack.currentIndex, 2);
        mouseClick(findChild(shell, "navigationButton1"));
        compare(stack.currentIndex, 1);
        verify(!findChild(shell, "homeNavigationButton").active);
    }

    function test_collapsedButtonsShowTitlesAsToolTips() {
        const shell = createTemporaryObject(workspace, testCase);
        const home = findChild(shell, "homeNavigationButton");
        compare(home.text, "Home");
        compare(home.toolTip.text, "");
        mouseClick(findChild(shell, "collapseNavigationButton"));
        compare(home.text, "");
        compare(home.toolTip.text, "Home");
        tryVerify(() => findChild(shell, "viewNavigationPane").width <= 58);
    }

    function test_notificationsShowAndDismissByPositionOrId() {
        const shell = createTemporaryObject(workspace, testCase);
        const area = findChild(shell, "notificationArea");
        verify(!area.visible);
        AppController.add_warning("", "first", "");
        AppController.add_warning("plate", "second", "more words");
        tryCompare(area, "visible", true);
        const list = findChild(shell, "notificationList");
        tryCompare(list, "count", 2);
        tryVerify(() => list.itemAtIndex(1) !== null);
        const firstEntry = list.itemAtIndex(0);
        verify(!findChild(firstEntry, "expandButton").visible);
        const secondEntry = list.itemAtIndex(1);
        const expand = findChild(secondEntry, "expandButton");
        verify(expand.visible);
        mouseClick(expand);
        verify(findChild(secondEntry, "extendedMessage").visible);
        const closedIds = [];
        const record = id => closedIds.push(id);
        AppController.notification_closed_by_id.connect(record);
        mouseClick(findChild(list.itemAtIndex(1), "dismissButton"));
        AppController.notification_closed_by_id.disconnect(record);
        compare(closedIds, ["plate"]);
        tryCompare(list, "count", 1);
        mouseClick(findChild(list.itemAtIndex(0), "dismissButton"));
        tryCompare(area, "visible", false);
    }

    function test_anImportedProtocolShowsTheProtocolsPage() {
        const shell = createTemporaryObject(workspace, testCase);
        const stack = findChild(shell, "mainViewStack");
        mouseClick(findChild(shell, "homeNavigationButton"));
        ProtocolController.protocol_imported();
        compare(stack.currentIndex, 0);
    }

    function test_anInformationKeepsTheTransparentGroundAndAWarningIsFilled_data() {
        return [
            { tag: "information", type: AppNotification.Info, filled: false },
            { tag: "warning", type: AppNotification.Warning, filled: true },
            { tag: "error", type: AppNotification.Error, filled: true }
        ];
    }

    // An information lies on the page without a fill or a frame of its own; a warning and an
    // error are filled with their colour.
    function test_anInformationKeepsTheTransparentGroundAndAWarningIsFilled(data) {
        const ground = createTemporaryObject(groundedEntry, testCase, {
            modelData: { message: "told", extended_message: "", id: "", type: data.type, persistent: false }
        });
        waitForRendering(ground);
        const picture = grabImage(ground);
        const middle = ground.entry.x + ground.entry.width / 2;
        const edge = picture.pixel(middle, ground.entry.y);
        const inside = picture.pixel(middle, ground.entry.y + 4);
        verify(Qt.colorEqual(edge, ground.color) === !data.filled, "a frame or fill only where the type has one");
        verify(Qt.colorEqual(inside, ground.color) === !data.filled, "a fill only where the type has one");
    }
}
