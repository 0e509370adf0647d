import QtQuick
import QtQuick.Controls
import QtTest
import Ostrel.App

// Every editable field of the protocols page and of the results page, walked in the application's
// window over a full protocol of either reader type and over a result as a lab user would:
// clicking into a field shows
// what is stored, and leaving it without typing leaves the stored document byte for byte as it
// was; a value typed into a field shows in it and is stored.
TestCase {
    id: testCase
    name: "FieldWalk"
    when: windowShown

    readonly property var settings: AppController.settings
    // What is typed into a field of that name (or of that name and a number), and whether it is
    // kept in the document; the field shows `shown` afterwards, or what was typed.
    readonly property var typed: ({
        protocolNameField: { text: "Walked protocol" },
        supplierField: { text: "Walked supplier" },
        descriptionArea: { text: "Walked description" },
        manualLinkField: { text: "https://example.org/walked" },
        nameField: { text: "Walked criterion" },
        stepHeadline: { text: "Walked step" },
        stepDescription: { text: "Walked step text" },
        durationField: { text: "7" },
        wavelengthField: { text: "450" },
        customIntegrationField: { text: "321" },
        valueField: { text: "2.5" },
        unitField: { text: "mg/l" },
        identifierField: { text: "Walked sample" },
        dilutionField: { text: "4" },
        parameterValue: { text: "1.5" },
        assayNameField: { text: "Walked result" }
    })

    Component { id: mainWindow; Main {} }
    ShownWindows {
        id: shownWindows
        testCase: testCase
    }
    WindowDriver {
        id: user
        testCase: testCase
    }

    SetupProtocols {
        id: protocols
        testCase: testCase
    }

    function initTestCase() {
        settings.showWelcomePage = false;
        tryVerify(() => !ProtocolController.loading);
        settings.register_protocol_type(0);
        settings.register_protocol_type(4);
    }

    function cleanup() {
        shownWindows.destroyAll();
        protocols.removeAll();
    }

    function typedFor(field) {
        const name = field.objectName.replace(/[0-9]+$/, "");
        return testCase.typed[name];
    }

    // The visible text inputs below `item` that the user can type into, in the order of the tree.
    function fieldsIn(item, found = []) {
        if (!item || !item.visible)
            return found;
        const input = item.cursorPosition !== undefined && item.selectByMouse !== undefined
                      && item.text !== undefined && item.readOnly !== undefined;
        if (input && item.enabled && !item.readOnly && item.width > 0 && item.objectName !== "searchField")
            found.push(item);
        for (let i = 0; i < item.children.length; ++i)
            fieldsIn(item.children[i], found);
        return found;
    }

    // What a field shows of its text while it is not edited: a name set apart, as the lists show it.
    function shownUnedited(field, text) {
        return field.userName === true && text !== "" ? "\u2068" + text + "\u2069" : text;
    }

    // Clicks into the field, scrolled into sight and settled, as a user does.
    function clickInto(field) {
        user.clickTo(field, () => field.activeFocus, "focus in " + field.objectName);
    }

    // Clicks into every field in turn and out again by the next click; each field shows what it
    // showed before while focused, and no click changes the stored document. The fields are looked
    // up again for each click: a page still growing may make a card's fields anew, and a list makes
    // the fields of the rows it shows.
    function walkWithoutTyping(window, document, root) {
        const before = fullDocuments.stored_text(document);
        verify(before !== "", "the database holds the document");
        const count = fieldsIn(root).length;
        for (let i = 0; i <= count; ++i) {
            const fields = fieldsIn(root);
            const field = fields[i % fields.length];
            const shown = field.text;
            const focused = field.activeFocus;
            clickInto(field);
            compare(focused ? field.text : shownUnedited(field, field.text), shown,
                    field.objectName + " shows the stored value when focused");
            compare(fullDocuments.stored_text(document), before,
                    "entering " + field.objectName + " and leaving the field before writes nothing");
        }
    }

    // Types each field's value, leaves the field by a click into the next one, and finds it shown
    // and stored.
    function walkTyping(window, document, root) {
        const count = fieldsIn(root).length;
        for (let i = 0; i < count; ++i) {
            const field = fieldsIn(root)[i];
            const value = typedFor(field);
            if (!value)
                continue;
            const before = fullDocuments.stored_text(document);
            clickInto(field);
            keySequence(StandardKey.SelectAll);
            for (const character of value.text)
                keyClick(character);
            const next = fieldsIn(root)[(i + 1) % count];
            if (next !== field) {
                clickInto(next);
            } else {
                // The page's only field is left by the key that moves on.
                keyClick(Qt.Key_Tab);
                tryVerify(() => !field.activeFocus, 20000, field.objectName + " is left");
            }
            compare(field.text, shownUnedited(field, value.text), field.objectName + " shows what was typed");
            const after = fullDocuments.stored_text(document);
            verify(after !== before, field.objectName + " stores what was typed");
            if (isNaN(Number(value.text)))
                verify(after.includes(value.text), field.objectName + " stores the typed text");
        }
    }

    // A full protocol of the type (0 single cuvette, 4 plate), current on the protocols page.
    function protocolPage(type) {
        const window = user.window = shownWindows.create(mainWindow);
        const protocol = protocols.create(type);
        verify(fullDocuments.fill(protocol));
        tryVerify(() => protocols.settled());
        const page = findChild(window, "protocolPageLoader");
        tryVerify(() => page.item !== null && page.item.visible);
        return { window: window, protocol: protocol, page: page.item };
    }

    // The first item under `root` that shows and answers `wanted`.
    function shownWhere(root, wanted) {
        const stack = [root];
        while (stack.length > 0) {
            const item = stack.shift();
            if (!item)
                continue;
            if (wanted(item) && item.visible && item.width > 0 && user.visibleChain(item))
                return item;
            for (let i = 0; i < item.children.length; ++i)
                stack.push(item.children[i]);
        }
        return null;
    }

    function clickShown(root, wanted, what) {
        return user.click(() => shownWhere(root, wanted), what);
    }

    function test_protocolFields_data() {
        return [{ tag: "plate", type: 4 }, { tag: "cuvette", type: 0 }];
    }

    function test_protocolFields(data) {
        const setup = protocolPage(data.type);
        // The cards lay out their fields over the next frames.
        let fields = [];
        tryVerify(() => (fields = fieldsIn(setup.page)).length >= 10, 20000,
                  "the page offers its fields: " + fields.map(field => field.objectName));
        walkWithoutTyping(setup.window, setup.protocol, setup.page);
        walkTyping(setup.window, setup.protocol, setup.page);
    }

    // The results page, reached by the navigation and the result's entry in the list as a user
    // reaches it.
    function test_resultFields_data() {
        return [{ tag: "plate", result: "miravex_validated" }, { tag: "cuvette", result: "pelquin_regression" }];
    }

    function test_resultFields(data) {
        const result = resultReadouts[data.result]();
        verify(result !== null, "the run ends in an evaluated result");
        ResultController.current_assay = null;
        const window = user.window = shownWindows.create(mainWindow);
        clickShown(window.contentItem, item => item.objectName === "navigationButton2", "the results navigation");
        const page = findChild(window, "resultPageLoader");
        tryVerify(() => page.item !== null && page.item.visible);
        const list = shownWhere(page.item, item => item.objectName === "documentList");
        verify(list !== null, "the results are listed");
        // The list shows the name set apart in isolates.
        clickShown(list, item => item.text === "\u2068" + result.name + "\u2069" && item.textFormat !== undefined,
                   "the result's entry");
        tryVerify(() => ResultController.current_assay === result && !ResultController.resultModelsUpdating, 10000,
                  "the clicked result is shown");
        const fields = fieldsIn(page.item);
        verify(fields.some(field => field.objectName === "assayNameField"), fields.map(field => field.objectName));
        walkWithoutTyping(window, result, page.item);
        walkTyping(window, result, page.item);
        ResultController.current_assay = null;
    }

    // A concentration typed into a standards table and left by going to another page is kept, as
    // one left by a click anywhere in the page is.
    function test_aValueTypedAndLeftByTheNavigationIsKept() {
        const setup = protocolPage(0);
        const valueField = () => fieldsIn(setup.page).find(item => item.objectName === "valueField") ?? null;
        let field = null;
        // The page's cards are made over the frames after the protocol shows.
        tryVerify(() => (field = valueField()) !== null, 20000, "a standard's concentration shows");
        const before = fullDocuments.stored_text(setup.protocol);
        clickInto(field);
        keySequence(StandardKey.SelectAll);
        for (const character of "7.25")
            keyClick(character);
        clickShown(setup.window.contentItem, item => item.objectName === "navigationButton1", "the readout navigation");
        tryVerify(() => !setup.page.visible, 10000, "the protocols page is left");
        clickShown(setup.window.contentItem, item => item.objectName === "navigationButton0", "the protocols navigation");
        tryVerify(() => setup.page.visible, 10000, "the protocols page shows again");
        const after = fullDocuments.stored_text(setup.protocol);
        verify(after !== before, "the typed concentration is stored");
        verify(after.includes("7.25"), "the stored protocol holds 7.25");
        tryVerify(() => (field = valueField()) !== null, 20000, "the concentration shows again");
        compare(field.text, "7.25", "the field shows what was typed");
    }

    function test_tabMovesOnFromADescription_data() {
        return [{ tag: "protocol description", field: "descriptionArea" },
                { tag: "workflow step description", field: "stepDescription" }];
    }

    // A description takes several lines, but Tab moves on from it as from every other field, and
    // Shift+Tab comes back; no tab is typed into the text.
    function test_tabMovesOnFromADescription(data) {
        const setup = protocolPage(0);
        let field = null;
        // The page's cards are made over the frames after the protocol shows.
        tryVerify(() => (field = shownWhere(setup.page, item => item.objectName === data.field)) !== null, 20000,
                  data.field + " shows");
        clickInto(field);
        keySequence(StandardKey.SelectAll);
        for (const character of "Walked")
            keyClick(character);
        keyClick(Qt.Key_Tab);
        tryVerify(() => !field.activeFocus, 20000, "Tab leaves " + data.field);
        compare(field.text, "Walked", "no tab is typed, and the text is stored");
        verify(setup.window.activeFocusItem !== null, "the focus moved on to another item");
        keyClick(Qt.Key_Backtab, Qt.ShiftModifier);
        tryVerify(() => field.activeFocus, 20000, "Shift+Tab comes back to " + data.field);
        compare(field.text, "Walked", "what was typed is stored without a tab");
    }

    // The popup that loads a predefined curve from a result says that it is busy while the
    // results are read, and lists them once they are.
    function test_theCurvePopupWaitsForTheResults() {
        verify(resultReadouts.miravex_immunoassay() !== null);
        const setup = protocolPage(4);
        let load = null;
        tryVerify(() => (load = shownWhere(setup.page, item => item.objectName === "loadButton")) !== null, 10000,
                  "the curve's load button shows");
        user.click(load);
        // The popup of the curve whose button it is.
        let popup = null;
        for (let at = load; at && popup === null; at = at.parent)
            popup = findChild(at, "resultsPopup");
        tryVerify(() => popup.opened, 10000, "the results popup opens");
        const selector = findChild(popup.contentItem, "resultSelector");
        const busy = () => shownWhere(selector, item => item instanceof BusyIndicator && item.running) !== null;
        tryVerify(() => !busy(), 20000, "the listed results show");
        fullDocuments.reload_results();
        verify(busy(), "the popup shows it is busy while the results are read");
        tryVerify(() => !busy(), 20000, "the results are listed again");
        popup.close();
    }
}
