import QtQuick
import QtQuick.Layouts
import QtTest
import Ostrel.App

TestCase {
    id: testCase
    name: "ViewContainer"
    when: windowShown
    // What the tests create is shown, so visibility is what a user would see.
    visible: true
    width: 600
    height: 600

    Component {
        id: plainCard
        ViewContainer {
            width: 400
            Rectangle { implicitWidth: 100; implicitHeight: 80 }
        }
    }
    Component {
        id: titledCard
        ViewContainer {
            width: 400
            title: "Card"
            collapsible: true
            Rectangle { objectName: "first"; implicitWidth: 100; implicitHeight: 80 }
            Rectangle { objectName: "second"; implicitWidth: 300; implicitHeight: 300 }
        }
    }

    function contentOf(card) {
        return findChild(card, "contentContainer");
    }

    function test_withoutHeaderTheContentStartsAtTheTop() {
        const card = createTemporaryObject(plainCard, testCase);
        const holder = findChild(card, "contentHolder");
        tryCompare(holder, "y", 0);
        compare(card.implicitHeight, 80 + card.topPadding + card.bottomPadding);
    }

    function test_onlyTheFirstChildSizesTheCardButAllGetItsWidth() {
        const card = createTemporaryObject(titledCard, testCase);
        const container = contentOf(card);
        tryCompare(container, "implicitHeight", 80);
        compare(findChild(card, "second").width, container.width);
        compare(findChild(card, "first").width, container.width);
    }

    function test_aCardGivenAHeightStretchesItsChildrenAndGivesTheirHeightBack() {
        const card = createTemporaryObject(titledCard, testCase, { animateContentHeight: false });
        const first = findChild(card, "first");
        tryCompare(first, "height", 80);
        card.height = card.implicitHeight + 100;
        tryCompare(first, "height", contentOf(card).height);
        verify(first.height > 150);
        card.height = card.implicitHeight + 1;
        tryCompare(first, "height", 80);
    }

    // A card that sets its own height, whatever its content's, stretches the content to it.
    function test_aCardOfItsOwnHeightStretchesItsContent() {
        const card = createTemporaryObject(titledCard, testCase, { ownHeight: true, implicitHeight: 400 });
        const first = findChild(card, "first");
        tryCompare(card, "height", 400);
        tryCompare(first, "height", contentOf(card).height);
        verify(first.height > 250, "the content is " + first.height + " high");
    }

    // A card of its own height around a content's height holds that content whole, with and
    // without a header.
    function test_theHeightAroundAContentHoldsIt_data() {
        return [{ tag: "titled", card: titledCard }, { tag: "plain", card: plainCard }];
    }

    function test_theHeightAroundAContentHoldsIt(data) {
        const card = createTemporaryObject(data.card, testCase, { ownHeight: true });
        card.implicitHeight = card.heightAround(250);
        tryCompare(contentOf(card), "height", 250);
    }

    function test_collapsingHidesTheTargetAndFlipsTheButton() {
        const card = createTemporaryObject(titledCard, testCase);
        const button = findChild(card, "collapseButton");
        compare(button.icon.name, "caret-up");
        compare(button.toolTip.text, "Show less");
        mouseClick(button);
        verify(card.collapsed);
        compare(button.icon.name, "caret-down");
        compare(button.toolTip.text, "Show more");
        tryCompare(findChild(card, "contentHolder"), "opacity", 0);
    }
}
