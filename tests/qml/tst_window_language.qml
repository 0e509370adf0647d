import QtQuick
import QtQuick.Layouts
import QtTest
import Ostrel.App

// The application's window in another language, chosen where a user chooses it: the home page's
// language box. Every text the home page and the pages of the navigation show is then in that
// language; only names (of the product, its maker, the readers) and units stay as they are.
TestCase {
    id: testCase
    name: "WindowLanguage"
    when: windowShown

    readonly property var settings: AppController.settings
    // Words that are the same in every language.
    readonly property var names: ["Kivo", "Ostrel", "Pelquin", "Miravex", "Zorvane", "Tamberix", "English", "Deutsch",
                                  "Español", "Français", "Português"]

    WindowDriver {
        id: user
        testCase: testCase
    }

    Component { id: mainWindow; Main {} }
    ShownWindows {
        id: shownWindows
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

    // The protocols go while the window still shows and lays its pages out: Qt 6.4's layouts
    // would keep the items its pages let go of until a resize reads them, deleted.
    function cleanup() {
        settings.locale = Qt.locale("en");
        protocols.removeAll();
        user.window = null;
        shownWindows.destroyAll();
    }

    // The texts under `root` with English words, once the language's texts settled: what is
    // left after a while is given to be named by the comparison.
    function settledEnglishIn(root) {
        // The notifications are the application's own texts, shown plain.
        const notifications = shownIn(root, "notificationArea");
        const english = () => englishIn(root).concat(notifications ? englishIn(notifications, true) : []);
        try {
            tryVerify(() => english().length === 0, 20000);
        } catch (stillEnglish) {
            return english();
        }
        return [];
    }

    function visibleChain(item) {
        for (let at = item; at; at = at.parent)
            if (!at.visible)
                return false;
        return true;
    }

    // The English words among the application's own texts shown under `root`: a capitalised
    // word of Latin letters that is no name.
    function englishIn(root, plainTextsToo) {
        const found = [];
        const stack = [root];
        while (stack.length > 0) {
            const item = stack.pop();
            if (!item || !item.visible)
                continue;
            const text = item.text;
            // Document, reader and file texts are shown as plain text or typed into fields;
            // they stay as they were written.
            const ownText = (plainTextsToo || item.textFormat !== Text.PlainText) && item.cursorPosition === undefined;
            if (typeof text === "string" && ownText && item.width > 0 && visibleChain(item)) {
                const words = text.match(/\b[A-Z][a-z]{2,}\b/g) ?? [];
                const english = words.filter(word => !testCase.names.includes(word));
                if (english.length > 0)
                    found.push((item.objectName || String(item)) + ": " + text);
            }
            for (let i = 0; i < item.children.length; ++i)
                stack.push(item.children[i]);
        }
        return found;
    }

    // The first item of that name under `root` that shows.
    function shownIn(root, name) {
        const stack = [root];
        while (stack.length > 0) {
            const item = stack.shift();
            if (!item)
                continue;
            if (item.objectName === name && item.visible && item.width > 0 && visibleChain(item))
                return item;
            for (let i = 0; i < item.children.length; ++i)
                stack.push(item.children[i]);
        }
        return null;
    }

    function chooseLanguage(window, name) {
        let box = null;
        tryVerify(() => (box = shownIn(window.contentItem, "languageBox")) !== null, 20000, "the language box shows");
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
    }

    function test_noEnglishRemains_data() {
        return [
            { tag: "ja", name: "日本語", locale: "ja" },
            { tag: "ko", name: "한국어", locale: "ko" },
            { tag: "zh", name: "中文", locale: "zh" }
        ];
    }

    function test_noEnglishRemains(data) {
        // A full plate protocol on the protocols page and a result on the results page.
        bench.add("miravex");
        const result = resultReadouts.miravex_immunoassay();
        verify(result !== null);
        ResultController.current_assay = result;
        verify(fullDocuments.fill(protocols.create(4)));
        tryVerify(() => protocols.settled());
        const window = user.window = shownWindows.create(mainWindow);
        user.click(() => shownIn(window.contentItem, "homeNavigationButton"), "the home navigation");
        chooseLanguage(window, data.name);
        compare(settings.locale.name, Qt.locale(data.locale).name);
        compare(settledEnglishIn(window.contentItem), [], "the home page speaks the chosen language");
        for (const page of ["navigationButton0", "navigationButton1", "navigationButton2", "homeNavigationButton"]) {
            user.click(() => shownIn(window.contentItem, page), page);
            compare(settledEnglishIn(window.contentItem), [], page + " leads to a page in the chosen language");
        }
    }

    // The texts under `root` that are a bare translation id (lower-case words joined by dashes).
    function idsIn(root) {
        const found = [];
        const stack = [root];
        while (stack.length > 0) {
            const item = stack.pop();
            if (!item || !item.visible)
                continue;
            if (typeof item.text === "string" && /^[a-z0-9]+(-[a-z0-9]+)+$/.test(item.text) && visibleChain(item))
                found.push((item.objectName || String(item)) + ": " + item.text);
            for (let i = 0; i < item.children.length; ++i)
                stack.push(item.children[i]);
        }
        return found;
    }

    // A language with no catalogue here, as a settings file of a newer or an edited install holds
    // it: the window speaks English, not the texts' ids; the settings keep the language.
    function test_aLanguageWithoutCatalogueShowsEnglish() {
        const window = user.window = shownWindows.create(mainWindow);
        user.click(() => shownIn(window.contentItem, "homeNavigationButton"), "the home navigation");
        const english = navigationTitles();
        settings.locale = Qt.locale("it");
        tryVerify(() => navigationTitles().join("|") === english.join("|"), 20000, "the navigation stays English");
        compare(idsIn(window.contentItem), [], "no text shows its id");
        compare(settings.locale.name, Qt.locale("it").name, "the settings keep the stored language");
    }

    // The box of the item in the window, as wide as its content asks: a label a layout gave too
    // little room still paints its whole text.
    function askedBoxOf(item) {
        return item.mapToItem(null, 0, 0, Math.max(item.width, item.implicitWidth), item.height);
    }

    // The pairs of items side by side in a row under `root` that overlap.
    function overlapsIn(root) {
        const found = [];
        const stack = [root];
        while (stack.length > 0) {
            const item = stack.pop();
            if (!item || !item.visible)
                continue;
            if (item instanceof Row || item instanceof RowLayout) {
                const shown = [];
                for (let i = 0; i < item.children.length; ++i)
                    if (item.children[i].visible && item.children[i].width > 0)
                        shown.push(item.children[i]);
                shown.sort((a, b) => a.x - b.x);
                for (let i = 1; i < shown.length; ++i) {
                    const left = askedBoxOf(shown[i - 1]);
                    if (left.x + left.width > askedBoxOf(shown[i]).x + 0.5)
                        found.push((shown[i - 1].text ?? shown[i - 1].objectName) + " / " + (shown[i].text ?? shown[i].objectName));
                }
            }
            for (let i = 0; i < item.children.length; ++i)
                stack.push(item.children[i]);
        }
        return found;
    }

    function test_theHomeSettingsStandApart_data() {
        return [
            { tag: "de", name: "Deutsch" }, { tag: "es", name: "Español" }, { tag: "fr", name: "Français" },
            { tag: "pt", name: "Português" }, { tag: "ja", name: "日本語" }, { tag: "ko", name: "한국어" },
            { tag: "zh", name: "中文" }, { tag: "en", name: "English" }
        ];
    }

    // Chosen on the home page, every language lays the settings out with each label beside its
    // control, none under another.
    function test_theHomeSettingsStandApart(data) {
        const window = user.window = shownWindows.create(mainWindow);
        user.click(() => shownIn(window.contentItem, "homeNavigationButton"), "the home navigation");
        // From another language, so that every text changes.
        chooseLanguage(window, data.tag === "en" ? "Deutsch" : "English");
        chooseLanguage(window, data.name);
        const card = shownIn(window.contentItem, "appSettingsCard");
        verify(card !== null, "the settings show");
        // The layouts follow the new texts; once they have placed everything, nothing overlaps.
        user.waitSettled(card, "the settings are laid out in " + data.name);
        compare(overlapsIn(card), [], "no label lies under its control");
    }

    // --- A long session, then every language on every page ----------------------------------

    // Opens the popup `name` of the page `pageLoader` with a click on `opener` and closes it
    // again with a click on the opener.
    function showPopup(opener, name, pageLoader) {
        const popup = findChild(user.waitFor(pageLoader).item, name);
        user.clickTo(opener, () => popup.opened, name + " opens");
        user.click(opener);
        user.waitUntil(() => !popup.visible, 10000, name + " closes");
    }

    // A click in the window's corner, beside every popup, closes the popup that shows.
    function clickBeside() {
        mouseClick(user.window.contentItem, 2, user.window.height - 2);
    }

    // The readers' wavelength suggestions of the single-cuvette protocol: shown when the
    // wavelength field takes the keys, in the language of the moment, and gone when it leaves.
    function showSuggestions() {
        const field = user.waitFor("wavelengthField");
        const popup = findChild(field, "wavelengthSuggestionPopup");
        user.clickTo(field, () => popup.opened, "the wavelength suggestions open");
        compare(popup.contentItem.children[0].text, qsTrId("wavelength-suggestions"));
        user.waitUntil(() => user.shownIn(popup.contentItem, "wavelengthSuggestionButton") !== null, 10000,
                       "the reader's wavelengths are offered");
        user.click(user.waitFor("protocolNameField"));
        user.waitUntil(() => !popup.visible, 10000, "the wavelength suggestions close");
    }

    // The single-cuvette protocol's popups, and the result's export choices.
    function showPopups(protocol) {
        chooseProtocol(protocol);
        showSuggestions();
        showPopup(user.waitFor("lockProtocolButton"), "lockPopup", "protocolPageLoader");
        const formula = user.waitFor("evaluationFormula");
        user.clickTo(formula, () => formula.editor.opened, "the formula editor opens");
        clickBeside();
        user.waitUntil(() => !formula.editor.visible, 10000, "the formula editor closes");
        user.click(user.waitFor("navigationButton2"));
        const saveAs = user.waitFor("saveAsButton");
        user.clickTo(saveAs, () => findChild(saveAs, "exportPopup").opened, "the export choices open");
        clickBeside();
        user.waitUntil(() => !findChild(saveAs, "exportPopup").visible, 10000, "the export choices close");
    }

    // Opens the listed result with a click on its row of the results page.
    function openResult(result) {
        user.click(user.waitFor("navigationButton2"));
        user.click(listed(result));
        user.waitUntil(() => ResultController.current_assay === result && !ResultController.resultModelsUpdating,
                       20000, "the result opens");
        user.waitFor("regressionGraphContainer", null, 20000);
    }

    // The row of the document in the page's list, which is scrolled through, as a hand does,
    // until the row shows.
    function listed(document) {
        const list = user.waitFor("documentList");
        let next = 0;
        return () => {
            for (let index = 0; index < list.count; ++index) {
                const item = list.itemAtIndex(index);
                const shown = item ? item.document : null;
                if (shown && String(shown.document_id) === String(document.document_id))
                    return item;
            }
            list.positionViewAtIndex(next, ListView.Beginning);
            next = (next + 4) % Math.max(list.count, 1);
            return null;
        };
    }

    // Chooses the protocol in the protocols page's list.
    function chooseProtocol(protocol) {
        user.click(user.waitFor("navigationButton0"));
        user.click(listed(protocol));
        user.waitUntil(() => ProtocolController.current_protocol === protocol && !ProtocolController.protocolUiUpdating,
                       20000, "the protocol shows");
    }

    // The filled plate protocol's standards and samples, each in its table.
    function showComponentTables(protocol) {
        chooseProtocol(protocol);
        const components = user.waitFor("assayComponentsEditor");
        for (const [name, table] of [["Standardreihe ½", "standardsEditor"], ["Proben «A»", "samplesEditor"]]) {
            user.click(() => user.firstShown(components,
                                             item => item instanceof AssayComponentButton && item.name === name));
            user.waitFor(table, components);
        }
    }

    // A new single-cuvette protocol, made and named through the protocols page.
    function newCuvetteProtocol(name) {
        const protocol = user.newProtocol(name, "Absorbance");
        verify(protocol instanceof PelquinProtocol, "an absorbance protocol reads single cuvettes");
        protocols.made.push(protocol);
        // Evaluated by a formula, which its own popup edits.
        user.chooseSegment(user.waitFor("evaluationBar"), "Quantitative");
        user.chooseSegment(user.waitFor("analysisBar"), "Direct");
        tryCompare(protocol, "analysis", Protocol.Direct);
        return protocol;
    }

    // The navigation's titles, which every page shows beside it.
    function navigationTitles() {
        const titles = [];
        for (const page of ["navigationButton0", "navigationButton1", "navigationButton2", "homeNavigationButton"])
            titles.push(user.waitFor(page).text);
        return titles;
    }

    // Runs read on the simulated readers and their results opened, then plate protocols'
    // tables shown and left for a single-cuvette protocol and its popups, `rounds` times.
    function longSession(rounds) {
        bench.unplug_all();
        bench.add("pelquin");
        bench.add("miravex");
        const plate = resultReadouts.miravex_immunoassay();
        verify(plate !== null);
        const cuvettes = resultReadouts.pelquin_regression();
        verify(cuvettes !== null);
        ResultController.current_assay = null;
        user.window = shownWindows.create(mainWindow);
        user.window.width = 1280;
        user.window.height = 800;
        user.dismissNotices();
        openResult(cuvettes);
        openResult(plate);
        const platePlans = [protocols.create(4), protocols.create(4)];
        for (const plan of platePlans)
            verify(fullDocuments.fill(plan));
        tryVerify(() => protocols.settled());
        const cuvettePlan = newCuvetteProtocol("Long session");
        for (let round = 0; round < rounds; ++round) {
            platePlans.forEach(showComponentTables);
            showPopups(cuvettePlan);
        }
        return { platePlans: platePlans, cuvettePlan: cuvettePlan };
    }

    // The languages of the home page's box, by its names and their locales.
    readonly property var languages: [{ name: "Deutsch", locale: "de" }, { name: "日本語", locale: "ja" },
                                      { name: "Français", locale: "fr" }, { name: "한국어", locale: "ko" },
                                      { name: "Español", locale: "es" }, { name: "中文", locale: "zh" },
                                      { name: "Português", locale: "pt" }, { name: "English", locale: "en" }]

    // The languages in rows of two, each after a session of its own and in a test of its own
    // (tests/qml/CMakeLists.txt): all of them after one session took nearly a minute on an idle
    // core. English comes last, back from the others.
    function test_everyPageInEachLanguageAfterALongSession_data() {
        return [
            { tag: "de ja", languages: languages.slice(0, 2) },
            { tag: "fr ko", languages: languages.slice(2, 4) },
            { tag: "es zh", languages: languages.slice(4, 6) },
            { tag: "pt en", languages: languages.slice(6, 8) }
        ];
    }

    // A lab's session before the language changes: results of runs on the simulated readers
    // opened, plate protocols' tables shown and left for a single-cuvette protocol, that
    // protocol's suggestions, lock and formula popups and the result's export choices shown, a
    // reader unplugged and another plugged in. Then each language of the row, chosen in the home
    // page's box, shows on every page, and every popup opens again in it.
    function test_everyPageInEachLanguageAfterALongSession(data) {
        const session = longSession(3);
        const platePlans = session.platePlans;
        const cuvettePlan = session.cuvettePlan;
        // A reader unplugged and another plugged in while the suggestions are closed.
        bench.unplug_all();
        bench.add("pelquin");
        bench.add("miravex");
        tryVerify(() => ProtocolController.filteredDevices.rowCount() === 1, 20000);
        const english = navigationTitles();
        for (const language of data.languages) {
            user.click(user.waitFor("homeNavigationButton"));
            chooseLanguage(user.window, language.name);
            compare(settings.locale.name, Qt.locale(language.locale).name);
            for (const page of [["navigationButton0", "protocolPageLoader"],
                                ["navigationButton1", "readoutPageLoader"],
                                ["navigationButton2", "resultPageLoader"],
                                ["homeNavigationButton", "homePageLoader"]]) {
                user.click(user.waitFor(page[0]));
                user.waitFor(page[1]);
            }
            const titles = navigationTitles();
            for (let i = 0; i < titles.length; ++i)
                verify(language.locale === "en" ? titles[i] === english[i] : titles[i] !== english[i],
                       language.locale + ": " + titles[i]);
            showPopups(cuvettePlan);
            platePlans.forEach(showComponentTables);
        }
    }

    // Half the languages after a session of their own, each half in a test of its own.
    function test_plateComponentsInEachLanguageArePlacedOnce_data() {
        return [
            { tag: "de ja fr ko", languages: languages.slice(0, 4) },
            { tag: "es zh pt en", languages: languages.slice(4, 8) }
        ];
    }

    // The plate protocols' tables shown again in each language of the row, after a short session:
    // each time, the components editor places its lists, the table and the options, whose texts
    // wrap anew, once, without a loop of layouts.
    function test_plateComponentsInEachLanguageArePlacedOnce(data) {
        failOnWarning(/Polish loop detected/);
        const session = longSession(1);
        for (const language of data.languages) {
            user.click(user.waitFor("homeNavigationButton"));
            chooseLanguage(user.window, language.name);
            session.platePlans.forEach(showComponentTables);
            chooseProtocol(session.cuvettePlan);
        }
    }

    // Plate protocols with predefined curves, chosen in turn: their analysis card lays the curve's
    // parameters and warning out once, without a loop of layouts.
    function test_plateProtocolsInTurnLayOutTheirCurvesOnce() {
        failOnWarning(/Polish loop detected/);
        bench.unplug_all();
        bench.add("miravex");
        const plans = [protocols.create(4), protocols.create(4)];
        for (const plan of plans)
            verify(fullDocuments.fill(plan));
        tryVerify(() => protocols.settled());
        user.window = shownWindows.create(mainWindow);
        user.window.width = 1280;
        user.window.height = 800;
        user.dismissNotices();
        for (let round = 0; round < 3; ++round) {
            for (const plan of plans) {
                chooseProtocol(plan);
                // The parameters' width follows their table, animated.
                user.waitSettled(user.waitFor("fittingParameter", user.waitFor("predefinedCurveEditor")),
                                 "the curve's parameters are laid out",
                                 parameters => parameters.implicitWidth > 0 || "they have no width yet");
            }
        }
    }
}
