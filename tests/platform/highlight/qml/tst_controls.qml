import QtQuick
import QtQuick.Controls
import QtTest
import Ostrel.Highlight as H

Item {
    id: root
    width: 800
    height: 600

TestCase {
    id: testCase
    name: "Controls"
    when: windowShown

    Component {
        id: passwordComponent
        H.PasswordField {
            width: 240
            placeholderText: "Password"
        }
    }
    Component {
        id: searchComponent
        H.SearchField {
            width: 240
        }
    }
    Component {
        id: runButtonComponent
        H.RunButton {
            y: 300
            actionText: "Run"
            listHeaderText: "Available Devices"
            incompatibleMessage: "Filter not supported"
            busyMessage: "Device is busy"
            model: ListModel {
                ListElement { device: "reader-a"; name: "Pelquin A"; serial: "A1"; compatible: false; busy: false }
                ListElement { device: "reader-b"; name: "Pelquin B"; serial: "B2"; compatible: true; busy: true }
                ListElement { device: "reader-c"; name: "Miravex C"; serial: "C3"; compatible: true; busy: false }
            }
        }
    }
    Component {
        id: selectionBarComponent
        H.SelectionBar {
            textRole: "name"
            valueRole: "value"
            model: [{name: "Endpoint", value: 10}, {name: "Kinetic", value: 20}]
        }
    }
    Component {
        id: listComponent
        ListView {
            property int currentHoveredIndex: -1
            width: 300
            height: 200
            model: 3
            delegate: H.ListSelectorDelegate {
                width: ListView.view.width
                height: 50
                primaryLabel: "Row " + index
            }
        }
    }
    Component {
        id: iconComponent
        H.Icon {
            x: 200
            y: 200
            name: "usb"
        }
    }
    Component {
        id: fullRowComponent
        ListView {
            property int currentHoveredIndex: -1
            width: 300
            height: 200
            model: 2
            delegate: H.ListSelectorDelegate {
                width: ListView.view.width
                height: 55
                primaryLabel: "Nitrate 4PL"
                secondaryLabel: "2026-09-01 14:20"
                leftIcon.name: index === 0 ? "star" : ""
                innerRightIcon.name: index === 0 ? "warning-circle" : ""
                current: true
                topRadius: 10
                bottomRadius: index === 0 ? 0 : 10
            }
        }
    }
    Component {
        id: scrollComponent
        Item {
            property alias flick: flick
            property alias bar: bar
            width: 200
            height: 100
            Flickable {
                id: flick
                anchors.fill: parent
                contentHeight: 1000
            }
            H.ScrollBar {
                id: bar
                orientation: Qt.Vertical
                view: flick
                x: 190
                height: 100
            }
        }
    }

    Component {
        id: busyComponent
        H.BusyIndicator {}
    }
    SignalSpy {
        id: frames
        signalName: "frameSwapped"
    }

    function findChild(item, objectName) {
        if (!item)
            return null;
        if (item.objectName === objectName)
            return item;
        const children = item.children !== undefined ? item.children : [];
        for (let i = 0; i < children.length; ++i) {
            const found = findChild(children[i], objectName);
            if (found)
                return found;
        }
        if (item.contentItem && item.contentItem !== item && item.contentItem.parent !== item)
            return findChild(item.contentItem, objectName);
        return null;
    }

    Component {
        id: windowWithComboBox
        ApplicationWindow {
            visible: true
            width: 300
            height: 200
            H.ComboBox { model: ["one", "two"] }
        }
    }

    // A closed combo box's glass popup must not hold on to the window's content while the window
    // goes: that crashed the application on its way out.
    function test_a_window_with_a_combo_box_closes_cleanly() {
        const window = windowWithComboBox.createObject(null);
        tryCompare(window, "visible", true);
        window.requestActivate();
        window.destroy();
        wait(0);
    }

    function test_password_field_hides_the_text_until_echo_is_on() {
        const field = createTemporaryObject(passwordComponent, root);
        field.text = "secret";
        compare(field.echo, false);
        compare(field.echoMode, TextInput.Password);
        const eye = findChild(field, "passwordEchoButton");
        verify(eye);
        mouseClick(eye);
        compare(field.echo, true);
        compare(field.echoMode, TextInput.Normal);
        compare(field.text, "secret");
        mouseClick(eye);
        compare(field.echoMode, TextInput.Password);
        field.clear();
        compare(field.text, "");
    }

    function test_password_field_takes_typed_text_and_return() {
        const field = createTemporaryObject(passwordComponent, root);
        const accepted = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'accepted' }", testCase);
        accepted.target = field;
        field.forceActiveFocus();
        keyClick(Qt.Key_A);
        keyClick(Qt.Key_B);
        keyClick(Qt.Key_Return);
        compare(field.text, "ab");
        compare(accepted.count, 1);
    }

    function test_search_field_clear_button_empties_the_text() {
        const field = createTemporaryObject(searchComponent, root);
        compare(field.placeholderText, qsTrId("placeholder-search"));
        const clear = findChild(field, "searchFieldClearButton");
        verify(clear);
        verify(!clear.visible);
        field.forceActiveFocus();
        keyClick(Qt.Key_X);
        compare(field.text, "x");
        verify(clear.visible);
        mouseClick(clear);
        compare(field.text, "");
        verify(!clear.visible);
        verify(field.activeFocus);
    }

    function test_run_button_offers_only_a_compatible_device() {
        const button = createTemporaryObject(runButtonComponent, root);
        const action = findChild(button, "runButtonAction");
        compare(button.currentIndex, -1);
        compare(button.currentValue, null);
        verify(!action.enabled);

        button.currentIndex = 0; // incompatible
        compare(button.currentValue, null);
        verify(!action.enabled);

        button.currentIndex = 2;
        compare(button.currentValue, "reader-c");
        verify(action.enabled);

        button.currentIndex = 1; // busy, still chosen: the owner asks before interrupting it
        compare(button.currentValue, "reader-b");
        verify(action.enabled);
        compare(action.toolTip.text, "Device is busy");

        const clicked = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'actionClicked' }", testCase);
        clicked.target = button;
        mouseClick(action);
        compare(clicked.count, 1);
    }

    // A disabled Run says why, and the owner's reason disables it whatever reader is chosen.
    function test_run_button_says_why_it_is_disabled() {
        const button = createTemporaryObject(runButtonComponent, root);
        const action = findChild(button, "runButtonAction");
        // The kit's texts are translation ids; this test loads no catalogue.
        compare(button.disabledReason, "run-choose-device");
        button.currentIndex = 2;
        compare(button.disabledReason, "");
        verify(action.enabled);

        button.blockedText = "No Filter Set Selected";
        verify(!action.enabled);
        compare(button.disabledReason, "No Filter Set Selected");
        mouseClick(findChild(button, "runButtonChooser"));
        tryCompare(button.popup, "opened", true);
        compare(findChild(button.popup.contentItem, "runButtonList").itemAtIndex(0).secondaryLabel, "No Filter Set Selected");
        button.popup.close();
        button.blockedText = "";
        verify(action.enabled);

        button.model.setProperty(1, "compatible", false);
        button.model.setProperty(2, "compatible", false);
        compare(button.disabledReason, "Filter not supported");
        button.model.clear();
        compare(button.disabledReason, "info-no-device-connected");
    }

    function test_run_button_list_refuses_an_incompatible_device() {
        const button = createTemporaryObject(runButtonComponent, root);
        mouseClick(findChild(button, "runButtonChooser"));
        tryCompare(button.popup, "opened", true);
        const list = findChild(button.popup.contentItem, "runButtonList");
        verify(list);
        compare(list.count, 3);
        const incompatible = list.itemAtIndex(0);
        compare(incompatible.secondaryLabel, "Filter not supported");
        verify(!incompatible.enabled);
        mouseClick(incompatible);
        compare(button.currentIndex, -1);

        const busy = list.itemAtIndex(1);
        compare(busy.secondaryLabel, "Device is busy");
        mouseClick(busy);
        compare(button.currentIndex, 1);
        tryCompare(button.popup, "visible", false);
    }

    function test_run_button_follows_its_model() {
        const button = createTemporaryObject(runButtonComponent, root);
        button.currentIndex = 2;
        compare(button.currentValue, "reader-c");
        button.model.setProperty(2, "compatible", false);
        compare(button.currentValue, null);
        button.model.remove(2);
        compare(button.currentValue, null);
        button.model.clear();
        compare(button.currentIndex, 2);
        compare(button.currentValue, null);
    }

    function test_selection_bar_reports_the_users_choice() {
        const bar = createTemporaryObject(selectionBarComponent, root);
        const activated = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'activated' }", testCase);
        activated.target = bar;
        compare(bar.count, 2);
        compare(bar.currentIndex, -1);
        compare(bar.currentValue, undefined);
        bar.currentIndex = 0;
        compare(bar.currentValue, 10);
        compare(activated.count, 0);
        mouseClick(bar, bar.width * 0.75, bar.height / 2);
        compare(bar.currentIndex, 1);
        compare(bar.currentValue, 20);
        compare(activated.count, 1);
        compare(activated.signalArguments[0][0], 1);
        compare(bar.indexOfValue(10), 0);
        compare(bar.indexOfValue(30), -1);
    }

    function test_selection_bar_over_texts() {
        const bar = createTemporaryQmlObject(
            "import Ostrel.Highlight as H; H.SelectionBar { model: ['1', '2', '3']; currentIndex: 2 }", root);
        compare(bar.count, 3);
        compare(bar.currentValue, "3");
    }

    function test_selection_slider_stops_at_its_positions() {
        const slider = createTemporaryQmlObject(
            "import Ostrel.Highlight as H; H.SelectionSlider { model: 3; value: 1 }", root);
        compare(slider.count, 3);
        compare(slider.to, 2);
        compare(slider.value, 1);
        const moved = createTemporaryQmlObject("import QtTest; SignalSpy { signalName: 'moved' }", testCase);
        moved.target = slider;
        mouseClick(slider, slider.width - 2, slider.height / 2);
        compare(slider.value, 2);
        verify(moved.count >= 1);
    }

    function test_list_selector_delegate_rows_know_their_place_and_clear_their_image() {
        const list = createTemporaryObject(listComponent, root);
        const first = list.itemAtIndex(0);
        const last = list.itemAtIndex(2);
        verify(first.isFirst && !first.isLast);
        verify(last.isLast && !last.isFirst);

        mouseMove(first, 10, 10);
        tryCompare(list, "currentHoveredIndex", 0);

        verify(!first.rightImage.has_image);
        let grabbed = null;
        verify(first.grabToImage(function (result) { grabbed = result.image; }));
        tryVerify(function () { return grabbed !== null; });
        first.rightImage.image = grabbed;
        verify(first.rightImage.has_image);
        verify(first.rightImage.visible);
        first.rightImage.clear_image();
        verify(!first.rightImage.has_image);
        verify(!first.rightImage.visible);
    }

    // The tool tips shown in the window, by their texts.
    function shownToolTips() {
        const overlay = root.Overlay.overlay;
        const texts = [];
        for (let i = 0; i < overlay.children.length; ++i) {
            const child = overlay.children[i];
            if (child.visible && child.contentItem && child.contentItem.text !== undefined)
                texts.push(child.contentItem.text);
        }
        return texts;
    }

    // An icon given a tool tip after it was made shows it while hovered or pressed.
    function test_an_icon_shows_its_tool_tip_while_hovered_or_pressed() {
        const icon = createTemporaryObject(iconComponent, root);
        icon.toolTip.text = "USB";
        icon.toolTip.delay = 0;
        mouseMove(icon, icon.width / 2, icon.height / 2);
        tryVerify(() => shownToolTips().includes("USB"));
        mouseMove(root, 5, 5);
        tryVerify(() => !shownToolTips().includes("USB"));

        mousePress(icon, icon.width / 2, icon.height / 2);
        tryVerify(() => shownToolTips().includes("USB"));
        mouseRelease(icon, icon.width / 2, icon.height / 2);
        mouseMove(root, 5, 5);
        tryVerify(() => !shownToolTips().includes("USB"));
    }

    // From the left: the icon, the two lines as one block, the warning icon at the right end, each
    // centred vertically and none over another; without icons the lines have the row's width. Equal
    // corners draw one rounded shade, differing ones round only their own side.
    function test_list_selector_delegate_rows_place_their_parts_and_round_their_corners() {
        const list = createTemporaryObject(fullRowComponent, root);
        const full = list.itemAtIndex(0);
        const plain = list.itemAtIndex(1);
        const content = full.contentItem;
        const primary = full.primaryLabelItem;
        const secondary = full.secondaryLabelItem;
        // Where the parts are in the row's content, however they are nested.
        const at = item => item.mapToItem(content, 0, 0);
        verify(full.leftIcon.visible && full.innerRightIcon.visible && secondary.visible);
        compare(at(full.leftIcon).x, 0);
        compare(at(primary).x, full.leftIcon.width + full.spacing);
        compare(at(secondary).x, at(primary).x);
        compare(at(primary).x + primary.width + full.spacing, at(full.innerRightIcon).x);
        compare(at(full.innerRightIcon).x + full.innerRightIcon.width, content.width);
        verify(at(secondary).y >= at(primary).y + primary.height);
        const blockCentre = (at(primary).y + at(secondary).y + secondary.height) / 2;
        for (const middle of [at(full.leftIcon).y + full.leftIcon.height / 2,
                              at(full.innerRightIcon).y + full.innerRightIcon.height / 2, blockCentre])
            verify(Math.abs(middle - content.height / 2) <= 1, middle);
        compare(plain.primaryLabelItem.mapToItem(plain.contentItem, 0, 0).x, 0);
        compare(plain.primaryLabelItem.width, plain.contentItem.width);

        const same = (image, x1, y1, x2, y2) => Qt.colorEqual(image.pixel(x1, y1), image.pixel(x2, y2));
        const uneven = grabImage(full);
        verify(!same(uneven, 1, 1, full.width / 2, 1), "rounded top corner");
        verify(same(uneven, 1, full.height - 2, full.width / 2, full.height - 2), "square bottom corner");
        const even = grabImage(plain);
        verify(!same(even, 1, 1, plain.width / 2, 1), "rounded top corner");
        verify(!same(even, 1, plain.height - 2, plain.width / 2, plain.height - 2), "rounded bottom corner");
    }

    // A stopped indicator is hidden at once; its spinner does not fade out unseen, which would have
    // the window draw frame after frame for the quarter of a second the style's fade lasts. Half a
    // second after the stop, the window has drawn the frame that hides it and no other.
    function test_a_stopped_busy_indicator_draws_no_more_frames() {
        const indicator = createTemporaryObject(busyComponent, root, {running: true});
        frames.target = root.Window.window;
        frames.clear();
        tryVerify(() => frames.count > 1, 5000, "the indicator turns");
        indicator.running = false;
        verify(!indicator.visible);
        frames.clear();
        wait(500);
        verify(frames.count <= 1, "frames drawn after the stop: " + frames.count);
        frames.target = null;
    }

    function test_scroll_bar_follows_and_drives_its_view() {
        const item = createTemporaryObject(scrollComponent, root);
        fuzzyCompare(item.bar.size, 0.1, 0.001);
        compare(item.bar.position, 0);
        item.flick.contentY = 450;
        fuzzyCompare(item.bar.position, 0.45, 0.001);
        mousePress(item.bar, 5, 50);
        mouseMove(item.bar, 5, 80);
        mouseRelease(item.bar, 5, 80);
        verify(item.flick.contentY > 450);
        fuzzyCompare(item.bar.position, item.flick.contentY / 1000, 0.001);
    }

    function test_every_icon_the_pages_name_is_in_the_set_data() {
        return ["arrow-square-out", "arrow-u-up-left", "arrows-clockwise", "caret-down", "caret-left",
                "caret-right", "caret-up", "check", "check-circle", "circle", "clipboard", "clipboard-text",
                "clock-clockwise", "copy", "dots-three-vertical", "download-simple", "exclamation-mark",
                "export", "eye-closed", "function", "hand", "house", "infinity", "list", "lock",
                "lock-key-open", "lock-open", "magnifying-glass-minus", "magnifying-glass-plus", "minus",
                "pause", "pencil-simple", "play", "plugs", "plus", "prohibit", "repeat", "seal-check",
                "sort-ascending", "star", "trash", "usb", "warning", "warning-circle", "wifi", "wrench",
                "x", "x-circle"].map(name => ({tag: name, name: name}));
    }

    function test_every_icon_the_pages_name_is_in_the_set(data) {
        verify(H.IconSet.has(data.name));
        for (const weight of [H.Icon.Light, H.Icon.Regular, H.Icon.Bold, H.Icon.Fill])
            compare(H.IconSet.glyph(data.name, weight).length, 1);
    }

    function test_icon_weights_and_unknown_names() {
        verify(H.IconSet.glyph("star", H.Icon.Fill) !== H.IconSet.glyph("star", H.Icon.Regular));
        compare(H.IconSet.glyph("star", H.Icon.Bold), H.IconSet.glyph("star", H.Icon.Regular));
        ignoreWarning(/no icon named no-such-icon/);
        compare(H.IconSet.glyph("no-such-icon", H.Icon.Regular), "");
        compare(H.IconSet.glyph("", H.Icon.Regular), "");
        verify(H.IconSet.fontFamily !== "");
    }
}
}
