import QtQuick
import QtQuick.Layouts
import QtTest

// The window driver's click lands where its target comes to rest, whatever animates it there: a
// Behavior of the target's own place, of a card's height above it, of a neighbour's width, of a
// layout's width or of an anchor's margin, as the application's cards, tables and timelines
// animate theirs, or a state's transition above it. No item here says that it is animated: the
// driver sees the running animation itself. What only loops or repaints does not hold a click.
TestCase {
    id: testCase
    name: "WindowDriver"
    when: windowShown

    WindowDriver {
        id: user
        testCase: testCase
    }

    ShownWindows {
        id: shownWindows
        testCase: testCase
    }

    Component {
        id: scene

        Window {
            id: window

            property alias target: target
            property alias card: card
            property alias folded: folded
            property alias neighbour: neighbour
            property alias laidOut: laidOut
            property alias anchored: anchored
            property alias spinner: spinner
            property alias shade: shade
            property point clickedAt: Qt.point(-1, -1)
            property int clicks: 0

            width: 800
            height: 400
            visible: true

            // Beside the target, what animates without moving anything: a spinner turning for as
            // long as it shows, as a busy indicator does, and a slow fade and change of colour.
            Rectangle {
                id: spinner
                x: 600
                width: 20
                height: 20
                visible: false
                RotationAnimation on rotation {
                    running: spinner.visible
                    from: 0
                    to: 360
                    duration: 500
                    loops: Animation.Infinite
                }
            }

            Rectangle {
                id: shade
                x: 600
                y: 40
                width: 20
                height: 20
                color: "white"
                Behavior on opacity {
                    NumberAnimation { duration: 60000 }
                }
                Behavior on color {
                    ColorAnimation { duration: 60000 }
                }
            }

            Column {
                Rectangle {
                    id: card
                    width: 20
                    height: 10
                    Behavior on height {
                        NumberAnimation { duration: 250 }
                    }
                }

                Rectangle {
                    id: folded
                    width: 20
                    height: 10
                    states: State {
                        name: "open"
                        PropertyChanges {
                            folded.height: 150
                        }
                    }
                    transitions: Transition {
                        NumberAnimation { property: "height"; duration: 250 }
                    }
                }

                RowLayout {
                    spacing: 0

                    Rectangle {
                        id: neighbour
                        implicitWidth: 10
                        implicitHeight: 10
                        Behavior on implicitWidth {
                            NumberAnimation { duration: 250 }
                        }
                    }

                    Rectangle {
                        id: laidOut
                        Layout.preferredWidth: 10
                        Layout.preferredHeight: 10
                        Behavior on Layout.preferredWidth {
                            NumberAnimation { duration: 250 }
                        }
                    }

                    Item {
                        Layout.preferredWidth: 400
                        Layout.preferredHeight: 60

                        Item {
                            id: anchored
                            anchors.left: parent.left
                            anchors.leftMargin: 0
                            width: 10
                            height: 60
                            Behavior on anchors.leftMargin {
                                NumberAnimation { duration: 250 }
                            }

                            Rectangle {
                                id: target
                                objectName: "target"
                                x: 10
                                y: 10
                                width: 50
                                height: 40
                                color: "steelblue"
                                Behavior on x {
                                    NumberAnimation { duration: 250 }
                                }

                                MouseArea {
                                    anchors.fill: parent
                                    onClicked: mouse => {
                                        window.clickedAt = mapToItem(null, mouse.x, mouse.y);
                                        ++window.clicks;
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    function cleanup() {
        shownWindows.destroyAll();
    }

    // Each change moves the target, 50 by 40, from (30, 30) in the window to where it rests.
    function test_aClickLandsWhereTheTargetRests_data() {
        return [
            { tag: "its own place", animate: window => window.target.x = 160, rest: Qt.point(180, 30) },
            { tag: "a card above it", animate: window => window.card.height = 150, rest: Qt.point(30, 170) },
            { tag: "a state above it", animate: window => window.folded.state = "open", rest: Qt.point(30, 170) },
            { tag: "a neighbour's width", animate: window => window.neighbour.implicitWidth = 150, rest: Qt.point(170, 30) },
            { tag: "a layout's width", animate: window => window.laidOut.Layout.preferredWidth = 150,
              rest: Qt.point(170, 30) },
            { tag: "an anchor's margin", animate: window => window.anchored.anchors.leftMargin = 150,
              rest: Qt.point(180, 30) }
        ];
    }

    function test_aClickLandsWhereTheTargetRests(data) {
        const window = shownWindows.create(scene);
        user.window = window;
        const at = () => window.target.mapToItem(null, 0, 0);
        user.waitSettled(window.target, "the target is laid out");
        compare(at(), Qt.point(30, 30), "the target starts at (30, 30)");
        data.animate(window);
        user.clickTo(window.target, () => window.clicks === 1, "the target takes the click");
        tryVerify(() => at().x === data.rest.x && at().y === data.rest.y, 5000, "the target comes to rest");
        const clicked = window.clickedAt;
        verify(clicked.x >= data.rest.x && clicked.x <= data.rest.x + 50 && clicked.y >= data.rest.y
               && clicked.y <= data.rest.y + 40, "the click at " + clicked + " lands where the target rests, at " + data.rest);
    }

    function test_aClickIsNotHeldBy_data() {
        return [
            { tag: "a spinner", animate: window => window.spinner.visible = true },
            { tag: "a fade", animate: window => window.shade.opacity = 0.2 },
            { tag: "a change of colour", animate: window => window.shade.color = "black" }
        ];
    }

    // An animation that loops for as long as it shows never comes to an end, and one that only
    // repaints moves nothing a click finds: a click beside them is not held back.
    function test_aClickIsNotHeldBy(data) {
        const window = shownWindows.create(scene);
        user.window = window;
        data.animate(window);
        user.clickTo(window.target, () => window.clicks === 1, "the target takes the click beside " + data.tag);
    }
}
