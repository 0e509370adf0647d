import QtQuick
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
}
