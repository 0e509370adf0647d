import QtQuick
import QtQuick.Controls
import QtTest
import Ostrel.App

// The input tables of the protocols page, used through the application's own window as a lab
// user does on the simulated readers it starts with: the standards and samples of a plate
// protocol's components and a single-cuvette protocol's standards show their column titles in the
// chosen language and each row its fields, and what is typed into them stays, whether the row is
// scrolled away or left with Tab between quickly typed values.
TestCase {
    id: testCase
    name: "WindowTables"
    when: windowShown

    readonly property var settings: AppController.settings

    WindowDriver {
        id: user
        testCase: testCase
    }

    Component { id: mainWindow; Main {} }
    ShownWindows {
        id: shownWindows
        testCase: testCase
    }

    function initTestCase() {
        tryVerify(() => !ProtocolController.loading);
        settings.showWelcomePage = false;
    }

    function init() {
        bench.unplug_all();
        bench.add("pelquin");
        bench.add("miravex");
        user.window = shownWindows.create(mainWindow);
        user.window.width = 1280;
        user.window.height = 800;
        tryVerify(() => user.window.contentItem.width === 1280 && user.shown("navigationButton0") !== null);
    }

    function cleanup() {
        settings.locale = Qt.locale("en");
        shownWindows.destroyAll();
    }

    // --- The protocols page ------------------------------------------------------------------

    // A new protocol, named, of the measurement type; its evaluation quantitative.
    function newQuantitativeProtocol(name, measurementType) {
        const protocol = user.newProtocol(name, measurementType);
        const evaluation = user.waitFor("evaluationBar");
        user.bringIntoView(evaluation);
        user.chooseSegment(evaluation, "Quantitative");
        return protocol;
    }

    // The plate protocol's components editor with the chip of that name chosen.
    function chooseComponent(name) {
        const components = user.waitFor("assayComponentsEditor");
        const chip = () => user.firstShown(components, item => item instanceof AssayComponentButton && item.name === name);
        user.clickTo(chip, () => chip().selected, name + " is chosen");
        return components;
    }

    // A single-cuvette protocol's standards table, its analysis a regression over measured standards.
    function cuvetteStandards() {
        user.chooseSegment(user.waitFor("analysisBar"), "Regression");
        user.waitUntil(() => ProtocolController.current_protocol.analysis === Protocol.Regression, 10000,
                       "the analysis is a regression");
        return user.waitFor("standardsTable");
    }

    // Chooses the protocol in the protocols page's list, scrolling the list as a hand does.
    function chooseProtocol(protocol) {
        user.click(user.waitFor("navigationButton0"));
        const list = user.waitFor("documentList");
        let next = 0;
        user.click(() => {
            for (let index = 0; index < list.count; ++index) {
                const item = list.itemAtIndex(index);
                if (item && item.document && String(item.document.document_id) === String(protocol.document_id))
                    return item;
            }
            list.positionViewAtIndex(next, ListView.Beginning);
            next = (next + 4) % Math.max(list.count, 1);
            return null;
        }, "the protocol's row");
        user.waitUntil(() => ProtocolController.current_protocol === protocol && !ProtocolController.protocolUiUpdating,
                       20000, "the protocol shows");
    }

    // Chooses the language in the home page's box.
    function chooseLanguage(name, locale) {
        user.click(user.waitFor("homeNavigationButton"));
        const box = user.waitFor("languageBox");
        user.clickTo(box, () => box.popup.opened, "the language box opens");
        const list = box.popup.contentItem;
        const entry = () => {
            for (let i = 0; i < box.count; ++i) {
                const candidate = list.itemAtIndex ? list.itemAtIndex(i) : null;
                if (candidate && candidate.text.startsWith(name))
                    return candidate;
            }
            return null;
        };
        user.clickTo(entry, () => !box.popup.visible, name + " is chosen");
        compare(settings.locale.name, Qt.locale(locale).name);
    }

    // --- The tables ----------------------------------------------------------------------------

    function boxOf(item) {
        return item.mapToItem(null, 0, 0, item.width, item.height);
    }

    // The titles the table's header shows, left to right, as read off the window: the texts
    // that show within the header, each trimmed.
    function titlesOf(table) {
        const header = user.firstShown(table, item => item instanceof HorizontalHeaderView);
        verify(header !== null, (table.objectName || "the table") + " shows a header");
        const area = boxOf(header);
        const shown = [];
        const stack = [header.contentItem];
        while (stack.length > 0) {
            const item = stack.pop();
            user.pushChildren(stack, item);
            if (typeof item.text !== "string" || !item.visible || item.width <= 0)
                continue;
            const box = boxOf(item);
            if (box.x >= area.x - 0.5 && box.y >= area.y - 0.5 && box.x + box.width <= area.x + area.width + 0.5
                    && box.y + box.height <= area.y + area.height + 0.5)
                shown.push({ x: box.x, y: box.y, text: item.text.trim() });
        }
        shown.sort((a, b) => a.x - b.x || a.y - b.y);
        return shown.map(title => title.text);
    }

    // The part across that shows of the item, or of a box within it (in the window): cut by every
    // clipping item around the item.
    function shownPart(item, box) {
        const part = box ?? boxOf(item);
        let left = part.x;
        let right = part.x + part.width;
        for (let at = item.parent; at; at = at.parent) {
            if (!at.clip)
                continue;
            const area = boxOf(at);
            left = Math.max(left, area.x);
            right = Math.min(right, area.x + area.width);
        }
        return { x: left, width: Math.max(0, right - left) };
    }

    function within(part, area) {
        return part.x >= area.x - 0.5 && part.x + part.width <= area.x + area.width + 0.5;
    }

    // The cells of the table that show, by row and column.
    function cellsOf(table) {
        const cells = {};
        const stack = [table];
        while (stack.length > 0) {
            const item = stack.pop();
            if (item.deleteToolTip !== undefined && item.row !== undefined && item.visible)
                cells[item.row + "," + item.column] = item;
            else
                user.pushChildren(stack, item);
        }
        return cells;
    }

    // What a cell shows: the text of its field (by object name), or of its label.
    function cellShows(cell) {
        const field = user.firstShown(cell, item => item.cursorPosition !== undefined);
        if (field)
            return { field: field.objectName, text: field.text };
        const label = user.firstShown(cell, item => item instanceof Label);
        return { field: "", text: label ? label.text : null };
    }

    // The table of that name under `root` once it shows its rows, `rows` of them, settled.
    function shownTable(name, root, rows) {
        const table = user.waitFor(name, root);
        user.waitUntil(() => table.model !== null && table.model.rowCount() === rows
                       && Object.keys(cellsOf(table)).length === rows * 3, 10000, name + " shows its " + rows + " rows");
        return user.waitSettled(table, name + " is settled");
    }

    // Every row of the table shows what its columns ask for: its label, then each field, or the
    // unit's label, as `expected(row)` gives them.
    function compareRows(table, rows, expected) {
        const cells = cellsOf(table);
        for (let row = 0; row < rows; ++row) {
            const wanted = expected(row);
            for (let column = 0; column < wanted.length; ++column) {
                const cell = cells[row + "," + column];
                verify(cell !== undefined, table.objectName + ": row " + (row + 1) + " shows its column " + column);
                const where = table.objectName + ": row " + (row + 1) + ", column " + column;
                compare(cellShows(cell), wanted[column], where);
                // An identifier longer than its field shows from its start while the field is left.
                const field = user.shownIn(cell, "identifierField");
                const longer = field && field.contentWidth > field.width - field.leftPadding - field.rightPadding;
                verify(!longer || field.activeFocus || field.positionToRectangle(0).x >= -0.5,
                       where + " shows its text from its start");
            }
        }
    }

    // Types the texts down the table from a row added with Add: Return after each opens the
    // next row, `lastKey` leaves the last one.
    function typeDown(table, fieldName, texts, lastKey) {
        const rows = table.model.rowCount();
        user.click(() => user.shownIn(table, "addRowButton"));
        for (let n = 0; n < texts.length; ++n) {
            user.waitUntil(() => table.model.rowCount() === rows + n + 1, 10000, "row " + (rows + n + 1) + " is added");
            user.waitUntil(() => user.firstShown(table, item => item.objectName === fieldName && item.activeFocus
                                                 && item.text === "") !== null,
                           10000, "row " + (rows + n + 1) + "'s field takes the keys");
            user.typeText(texts[n]);
            keyClick(n + 1 < texts.length ? Qt.Key_Return : lastKey);
        }
    }

    // Types into the field of the table's cell at the row and column and leaves it with the key.
    function typeIntoCell(table, row, column, text, key) {
        const field = () => {
            const cell = cellsOf(table)[row + "," + column];
            return cell ? user.firstShown(cell, item => item.cursorPosition !== undefined) : null;
        };
        user.clickTo(field, () => field().activeFocus, "row " + (row + 1) + ", column " + column + " takes the keys");
        user.retype(text);
        keyClick(key);
    }

    readonly property var titles: ({
        "en": { standards: ["", "Concentration", "Unit"], samples: ["", "ID", "Dilution Factor"],
                cuvette: ["Standard", "Concentration", "Unit"] },
        "es": { standards: ["", "Concentración", "Unidad"], samples: ["", "ID", "Factor de dilución"],
                cuvette: ["Estándar", "Concentración", "Unidad"] }
    })

    // The plate protocol's standards, samples and controls as the components editor shows them,
    // with what was typed so far (`typed`), then after typing more.
    function checkComponentTables(language, typed) {
        const components = chooseComponent("Standard");
        const standards = shownTable("standardsEditor", components, typed.values.length);
        const standardRow = row => [{ field: "", text: "Standard " + (row + 1) },
                                    { field: "valueField", text: typed.values[row] },
                                    row === 0 ? { field: "unitField", text: typed.unit } : { field: "", text: typed.unit }];
        compare(titlesOf(standards), titles[language].standards, "the standards' titles before an edit");
        compareRows(standards, typed.values.length, standardRow);
        const value = String(typed.values.length * 10);
        // Down leaves the last row without adding one.
        typeIntoCell(standards, typed.values.length - 1, 1, value, Qt.Key_Down);
        typed.values[typed.values.length - 1] = value;
        typed.unit = "mg/l " + language;
        typeIntoCell(standards, 0, 2, typed.unit, Qt.Key_Return);
        user.picture("tables_standards_" + language);
        compare(titlesOf(standards), titles[language].standards, "the standards' titles after an edit");
        compareRows(standards, typed.values.length, standardRow);

        chooseComponent("Sample");
        const samples = shownTable("samplesEditor", components, typed.samples.length);
        const sampleRow = row => [{ field: "", text: "Sample " + (row + 1) },
                                  { field: "identifierField", text: typed.samples[row][0] },
                                  { field: "dilutionField", text: typed.samples[row][1] }];
        compare(titlesOf(samples), titles[language].samples, "the samples' titles before an edit");
        compareRows(samples, typed.samples.length, sampleRow);
        const last = typed.samples.length - 1;
        typeIntoCell(samples, last, 1, "Patient-" + language, Qt.Key_Down);
        typeIntoCell(samples, last, 2, "4", Qt.Key_Down);
        typed.samples[last] = ["Patient-" + language, "4"];
        user.picture("tables_samples_" + language);
        compare(titlesOf(samples), titles[language].samples, "the samples' titles after an edit");
        compareRows(samples, typed.samples.length, sampleRow);

        // A control has no table, so no titles.
        chooseComponent("Blank");
        user.waitUntil(() => !standards.visible && !samples.visible, 10000, "the blank shows no table");
        verify(user.firstShown(components, item => item instanceof HorizontalHeaderView) === null,
               "no header shows for the blank");
    }

    // The single-cuvette protocol's standards as its regression editor shows them, then after an edit.
    function checkCuvetteTable(language, typed) {
        const table = shownTable("standardsTable", null, typed.values.length);
        user.bringIntoView(table);
        const standardRow = row => [{ field: "", text: "Standard #" + (row + 1) },
                                    { field: "valueField", text: typed.values[row] },
                                    row === 0 ? { field: "unitField", text: typed.unit } : { field: "", text: typed.unit }];
        compare(titlesOf(table), titles[language].cuvette, "the cuvette standards' titles before an edit");
        compareRows(table, typed.values.length, standardRow);
        const value = String(typed.values.length * 7);
        typeIntoCell(table, 0, 1, value, Qt.Key_Down);
        typed.values[0] = value;
        typed.unit = "µmol/l " + language;
        typeIntoCell(table, 0, 2, typed.unit, Qt.Key_Return);
        user.picture("tables_cuvette_" + language);
        compare(titlesOf(table), titles[language].cuvette, "the cuvette standards' titles after an edit");
        compareRows(table, typed.values.length, standardRow);
    }

    // Each table's column titles are those of its columns, in English and after a switch to
    // Spanish, before and after its values are edited; every row shows its label and fields.
    function test_tablesShowTheirTitlesAndEveryRowItsFields() {
        const plate = newQuantitativeProtocol("Table titles immunoassay", "Fluorescence");
        verify(plate instanceof MiravexProtocol);
        const plateTyped = { values: ["100", "50", "25"], unit: "", samples: [["Patient-001", "1"], ["Patient-002", "1"]] };
        let components = chooseComponent("Standard");
        typeDown(user.waitFor("standardsEditor", components), "valueField", plateTyped.values, Qt.Key_Tab);
        components = chooseComponent("Sample");
        typeDown(user.waitFor("samplesEditor", components), "identifierField", plateTyped.samples.map(sample => sample[0]),
                 Qt.Key_Tab);
        checkComponentTables("en", plateTyped);

        const cuvette = newQuantitativeProtocol("Table titles nitrate", "Absorbance");
        verify(cuvette instanceof PelquinProtocol);
        // Return after the second standard opens a third, left empty.
        const cuvetteTyped = { values: ["10", "20", ""], unit: "" };
        typeDown(cuvetteStandards(), "valueField", cuvetteTyped.values, Qt.Key_Tab);
        checkCuvetteTable("en", cuvetteTyped);

        chooseLanguage("Español", "es");
        chooseProtocol(cuvette);
        checkCuvetteTable("es", cuvetteTyped);
        chooseProtocol(plate);
        checkComponentTables("es", plateTyped);
    }

    // Turns the wheel over the table's rows by `steps` notches, down for a positive count, once
    // the rows show settled in the window.
    function turnWheel(table, steps) {
        const rows = user.bringIntoView(() => user.firstShown(table, item => item instanceof TableView
                                                              && !(item instanceof HorizontalHeaderView)),
                                        "the table's rows are in sight");
        for (let step = 0; step < Math.abs(steps); ++step)
            mouseWheel(rows, rows.width / 2, rows.height / 2, 0, steps > 0 ? -120 : 120);
    }

    // The protocols page's Export, to a typed name in the test's folder; gives the file's text.
    function exportProtocol(name) {
        user.click(user.waitFor("navigationButton0"));
        user.click(user.waitFor("exportButton"));
        // The protocols page makes its file dialogs when asked.
        user.chooseTyped("protocolExportDialog", name, user.shown("protocolPageLoader").item);
        const file = name + "." + ProtocolController.protocolFileExtension;
        user.waitUntil(() => bench.exists(file), 10000, "the protocol is exported");
        return bench.read_content(file);
    }

    // A concentration typed into a standards field, the field then scrolled out of the table's
    // sight with the wheel, four notches down and back, stays: the field shows it again, and the
    // exported protocol holds it.
    function test_aValueScrolledAwayStays() {
        newQuantitativeProtocol("Scrolled standards", "Fluorescence");
        const components = chooseComponent("Standard");
        const table = user.waitFor("standardsEditor", components);
        for (let rows = 1; rows <= 10; ++rows)
            user.clickTo(() => user.shownIn(table, "addRowButton"), () => table.model.rowCount() === rows,
                         "Add adds standard " + rows);
        const valueField = () => {
            const cell = cellsOf(table)["0,1"];
            return cell ? user.firstShown(cell, item => item.objectName === "valueField") : null;
        };
        turnWheel(table, -10);
        user.clickTo(valueField, () => valueField().activeFocus, "the first standard's field takes the keys");
        user.typeText("100");
        turnWheel(table, 4);
        user.waitUntil(() => valueField() === null, 10000, "the first standard is scrolled out of sight");
        turnWheel(table, -4);
        user.waitUntil(() => valueField() !== null, 10000, "the first standard is scrolled back");
        user.picture("tables_scrolled_back");
        compare(valueField().text, "100", "the typed concentration shows");
        const model = table.model;
        compare(model.data(model.index(0, 1), KnownWellDataTableModel.ValueRole), 100, "the typed concentration is kept");
        const exported = JSON.parse(exportProtocol("scrolled-standards"));
        const standards = exported.known_components.find(component => component.name === "Standard").table;
        compare(standards.rows.length, 10);
        compare(standards.rows[0], [{ double: "100" }], "the exported protocol holds the typed concentration");
    }

    // Concentrations typed down the standards at 40 ms a key with Tab between them each land in
    // their own standard, however far the GUI thread is behind: the keys typed after a Tab wait
    // queued behind it and go to the next standard's field.
    function test_tabTypedValuesStayInTheirFields() {
        newQuantitativeProtocol("Tabbed standards", "Fluorescence");
        const components = chooseComponent("Standard");
        const table = user.waitFor("standardsEditor", components);
        const concentrations = ["100", "50", "25", "12.5", "6.25", "3.125", "1.5625", "0.78125"];
        for (let rows = 1; rows <= concentrations.length; ++rows)
            user.clickTo(() => user.shownIn(table, "addRowButton"), () => table.model.rowCount() === rows,
                         "Add adds standard " + rows);
        const firstField = () => {
            const cell = cellsOf(table)["0,1"];
            return cell ? user.firstShown(cell, item => item.objectName === "valueField") : null;
        };
        turnWheel(table, -10);
        user.clickTo(firstField, () => firstField().activeFocus, "the first standard's field takes the keys");
        // Tab in the last standard leaves the table.
        bench.queue_keys(user.window, concentrations.join("\t") + "\t", 40);
        user.waitUntil(() => !bench.typing(), 20000, "the window takes the typed keys");
        const model = table.model;
        const stored = [];
        for (let row = 0; row < model.rowCount(); ++row)
            stored.push(String(model.data(model.index(row, 1), KnownWellDataTableModel.ValueRole)));
        user.picture("tables_tabbed");
        compare(stored, concentrations, "each concentration is in its own standard");
    }

    // At the smallest window a concentration as long as a double gets widens its field past the
    // components card: the table scrolls sideways within the card, and the unit beyond the card's
    // edge is brought into sight with the scroll bar and typed.
    function test_aTableWiderThanItsCardScrollsWithinIt() {
        user.window.width = 1024;
        user.window.height = 700;
        tryVerify(() => user.window.contentItem.width === 1024 && user.window.contentItem.height === 700);
        newQuantitativeProtocol("Wide standards", "Fluorescence");
        const components = chooseComponent("Standard");
        const table = user.waitFor("standardsEditor", components);
        // Down leaves the keys in the concentration's field, in sight.
        typeDown(table, "valueField", ["-1.7976931348623157E+308"], Qt.Key_Down);
        const model = table.model;
        user.waitUntil(() => model.data(model.index(0, 1), KnownWellDataTableModel.ValueRole) === -Number.MAX_VALUE,
                       10000, "the concentration is kept");
        const wholly = item => Math.abs(shownPart(item).width - item.width) < 0.5;
        const card = boxOf(components);
        user.waitUntil(() => table.implicitWidth > card.x + card.width - boxOf(table).x, 10000,
                       "the table is wider than the card leaves it");
        const rows = user.firstShown(table, item => item instanceof TableView && !(item instanceof HorizontalHeaderView));
        verify(within(shownPart(rows), card), "what shows of the rows lies within the card");
        verify(within(shownPart(user.shownIn(table, "addRowButton")), card), "what shows of Add lies within the card");
        const unitField = () => {
            const cell = cellsOf(table)["0,2"];
            const field = cell ? user.firstShown(cell, item => item.objectName === "unitField") : null;
            return field && wholly(field) && within(shownPart(field), card) ? field : null;
        };
        verify(unitField() === null, "the unit lies beyond the card's edge");
        const bar = user.bringIntoView(() => user.shownIn(components, "sidewaysScrollBar"),
                                       "the sideways scroll bar shows");
        const handle = bar.contentItem;
        mousePress(handle, handle.width / 2, handle.height / 2);
        mouseMove(handle, handle.width / 2 + bar.width, handle.height / 2);
        mouseRelease(handle, handle.width / 2 + bar.width, handle.height / 2);
        user.waitUntil(() => unitField() !== null, 10000, "the unit is scrolled into sight");
        user.picture("wide_table_scrolled");
        user.clickTo(unitField, () => unitField().activeFocus, "the unit takes the keys");
        user.typeText("mg/L");
        keyClick(Qt.Key_Return);
        user.waitUntil(() => model.data(model.index(0, 2), KnownWellDataTableModel.UnitRole) === "mg/L", 10000,
                       "the typed unit is kept");
        // Add gives the keys to the new standard's concentration, brought back into sight.
        user.click(() => user.shownIn(table, "addRowButton"));
        user.waitUntil(() => {
            const cell = cellsOf(table)["1,1"];
            const field = cell ? user.firstShown(cell, item => item.objectName === "valueField") : null;
            return field !== null && field.activeFocus && wholly(field);
        }, 10000, "the new standard's concentration has the keys, in sight");
    }

    // At the smallest window, a concentration typed with more digits than the components card has
    // room for keeps the caret in sight at every key: the table scrolls sideways after it as the
    // field grows past the card's edge, and on when the field is wider than the card.
    function test_theCaretOfALongNumberStaysInSight() {
        user.window.width = 1024;
        user.window.height = 700;
        tryVerify(() => user.window.contentItem.width === 1024 && user.window.contentItem.height === 700);
        newQuantitativeProtocol("Long standard", "Fluorescence");
        const components = chooseComponent("Standard");
        const table = user.waitFor("standardsEditor", components);
        user.click(() => user.shownIn(table, "addRowButton"));
        const field = () => user.firstShown(table, item => item.objectName === "valueField" && item.activeFocus);
        user.waitUntil(() => field() !== null && field().text === "", 10000, "the new standard's concentration takes the keys");
        const card = boxOf(components);
        user.picture("long_number_before");
        let typed = "";
        for (const character of "12345678901234567890.123456789012345678901234567890") {
            keyClick(character);
            typed += character;
            // The field's column widens with it a turn later.
            user.waitUntil(() => field() !== null && field().text === typed && field().width >= field().implicitWidth - 0.5,
                           10000, "the field grows with '" + typed + "'");
            const shown = user.waitSettled(field, "the field is settled after '" + typed + "'");
            const cursor = shown.cursorRectangle;
            const caret = shown.mapToItem(null, cursor.x, cursor.y, Math.max(1, cursor.width), cursor.height);
            const part = shownPart(shown, caret);
            verify(part.width >= caret.width - 0.5 && within(part, card),
                   "after '" + typed + "' the caret at " + caret.x + " shows within the card, from " + card.x
                   + " to " + (card.x + card.width) + " (" + part.width + " of it shows)");
        }
        user.picture("long_number_typed");
        verify(table.implicitWidth > card.x + card.width - boxOf(table).x, "the table grew wider than the card leaves it");
    }
}
