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

    function cleanup() {
        shownWindows.hideAll();
        settings.locale = Qt.locale("en");
        protocols.removeAll();
    }

    // The texts under `root` with English words, once the language's texts settled: what is
    // left after a while is given to be named by the comparison.
    function settledEnglishIn(root) {
        // The notifications are the application's own texts, shown plain.
        const notifications = shownIn(root, "notificationArea");
        const english = () => englishIn(root).concat(notifications ? englishIn(notifications, true) : []);
        try {
            tryVerify(() => english().length === 0, 3000);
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
        tryVerify(() => (box = shownIn(window.contentItem, "languageBox")) !== null, 10000, "the language box shows");
        mouseClick(box);
        tryVerify(() => box.popup.opened);
        const list = box.popup.contentItem;
        let entry = null;
        tryVerify(() => {
            for (let i = 0; i < box.count && entry === null; ++i) {
                const candidate = list.itemAtIndex ? list.itemAtIndex(i) : null;
                if (candidate && candidate.text.startsWith(name))
                    entry = candidate;
            }
            return entry !== null;
        }, 5000, name + " is offered");
        mouseClick(entry);
        tryVerify(() => !box.popup.visible);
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
        const window = shownWindows.create(mainWindow);
        let home = null;
        tryVerify(() => (home = shownIn(window.contentItem, "homeNavigationButton")) !== null);
        mouseClick(home);
        chooseLanguage(window, data.name);
        compare(settings.locale.name, Qt.locale(data.locale).name);
        compare(settledEnglishIn(window.contentItem), [], "the home page speaks the chosen language");
        for (const page of ["navigationButton0", "navigationButton1", "navigationButton2", "homeNavigationButton"]) {
            const button = shownIn(window.contentItem, page);
            mouseClick(button);
            compare(settledEnglishIn(window.contentItem), [], page + " leads to a page in the chosen language");
        }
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
        const window = shownWindows.create(mainWindow);
        let home = null;
        tryVerify(() => (home = shownIn(window.contentItem, "homeNavigationButton")) !== null);
        mouseClick(home);
        // From another language, so that every text changes.
        chooseLanguage(window, data.tag === "en" ? "Deutsch" : "English");
        chooseLanguage(window, data.name);
        const card = shownIn(window.contentItem, "appSettingsCard");
        verify(card !== null, "the settings show");
        // A layout follows the new texts within a few frames; the comparison names what stays.
        let overlaps = overlapsIn(card);
        for (let waited = 0; overlaps.length > 0 && waited < 5000; waited += 50) {
            wait(50);
            overlaps = overlapsIn(card);
        }
        compare(overlaps, [], "no label lies under its control");
    }
}
