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
}
