import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import Ostrel.App

// A lab user's hands and eyes on the application's window: finds what shows, scrolls it into
// sight as the wheel would, clicks it and types into it. Nothing here calls a controller to do a
// user's step.
//
// Before it acts on an item (`waitSettled`, which every click goes through) the driver waits, 30 s
// at most, until the item is there (found anew each time where a function finds it), is ready as
// the step asks (in sight, enabled) and is settled: no view around it scrolls, and nothing shown
// in its window (for an item of a popup: in its popup)
// - waits for its layout (a polish is scheduled),
// - loads its part off the GUI thread (a Loader loading),
// - has a popup opening or closing (shown, not yet or no longer open), or is a popup's item
//   fading or growing in or out (below full opacity or size), or
// - runs an animation that ends and moves or resizes something: a Behavior of one of its
//   properties, a transition of its states or of a view's rows, or an animation it holds. These
//   are found by `runningAnimations` on every item, whether or not the item says that it is
//   animated. An animation that loops forever (a spinner, a caret's blink) never ends, and one
//   that changes only colours and opacities moves nothing a click finds: neither is waited for.
// It waits for nothing else: what a model or a controller still does, a test waits for by its own
// state (`waitUntil`, `waitFor`). A click comes once; `clickTo` then waits for its effect.
QtObject {
    id: driver

    required property TestCase testCase
    property var window: null

    // Saves the window as it shows now, popups too, where KIVO_SETUP_PICTURES names a folder.
    function picture(name) {
        const folder = bench.picture_folder();
        if (folder === "" || !driver.window)
            return;
        const root = driver.window.contentItem.parent ?? driver.window.contentItem;
        testCase.grabImage(root).save(folder + "/" + testCase.name + "_" + driver.window.width + "_" + name + ".png");
    }

    // Whether the item shows inside the window: visible, with its whole box within the window.
    function inWindow(item) {
        if (!item || !item.visible || item.width <= 0 || item.height <= 0)
            return false;
        const box = item.mapToItem(null, 0, 0, item.width, item.height);
        return box.x >= 0 && box.y >= 0 && box.x + box.width <= driver.window.width + 0.5
            && box.y + box.height <= driver.window.height + 0.5;
    }

    // Whether the item's centre lies inside every clipping item around it: a card still growing
    // hides what it will show.
    function centreShows(item) {
        for (let at = item.parent; at; at = at.parent) {
            if (!at.clip)
                continue;
            const centre = item.mapToItem(at, item.width / 2, item.height / 2);
            if (centre.x < 0 || centre.y < 0 || centre.x > at.width || centre.y > at.height)
                return false;
        }
        return true;
    }

    function visibleChain(item) {
        for (let at = item; at; at = at.parent)
            if (!at.visible)
                return false;
        return true;
    }

    // Qt 6.4's lists of children have a length and indices, no iterator.
    function pushChildren(stack, item) {
        const children = item.children;
        for (let i = 0; children && i < children.length; ++i)
            stack.push(children[i]);
    }

    // The first visible item under `root` the test accepts, breadth first.
    function firstShown(root, accepts) {
        const stack = [root];
        while (stack.length > 0) {
            const item = stack.shift();
            if (!item)
                continue;
            if (accepts(item) && item.visible && driver.visibleChain(item))
                return item;
            driver.pushChildren(stack, item);
        }
        return null;
    }

    function shownIn(root, name) {
        return driver.firstShown(root, item => item.objectName === name);
    }

    function shown(name) {
        return driver.shownIn(driver.window.contentItem, name);
    }

    // The first visible item under `root` whose text is `text`.
    function withText(root, text) {
        return driver.firstShown(root, item => item.text === text);
    }

    // Waits until the condition holds; saves the window as it shows when it does not.
    function waitUntil(condition, timeout, what) {
        try {
            testCase.tryVerify(condition, timeout, what);
        } catch (error) {
            driver.picture("failed_" + what.replace(/[^A-Za-z0-9]+/g, "_"));
            throw error;
        }
    }

    // Waits for the item of that name to show under `root` (the window when left out) and gives it.
    function waitFor(name, root, timeout) {
        let item = null;
        try {
            testCase.tryVerify(() => (item = driver.shownIn(root ?? driver.window.contentItem, name)) !== null,
                               timeout ?? 20000, name + " shows");
        } catch (error) {
            driver.picture("missing_" + name);
            throw error;
        }
        return item;
    }

    // What of the item's state changes animated now, or "": an animation of the item's own that
    // ends and moves or resizes something (a Behavior of one of its properties, a transition of
    // its states or of its view's rows, an animation it holds), a popup of the item opening or
    // closing (shown but not yet, or no longer, open), a popup fading or growing in or out (its
    // item in the window's overlay rests at full opacity and size), or a loader still making its
    // part off the GUI thread.
    function animation(item) {
        if (item instanceof Loader && item.status === Loader.Loading)
            return "it loads";
        if (item.parent instanceof T.Overlay && !driver.atRest(item))
            return "its popup fades or grows: opacity " + item.opacity + ", scale " + item.scale;
        const resources = item.resources;
        for (let i = 0; resources && i < resources.length; ++i)
            if (resources[i] instanceof T.Popup && resources[i].visible && !resources[i].opened)
                return "its popup " + driver.nameOf(resources[i]) + " opens or closes";
        return runningAnimations.of(item);
    }

    // Whether a popup's item rests at full opacity and size. The style's growing animation may
    // stop a hair short of its end (a scale of 0.9999999999998): what no pixel shows is rest.
    function atRest(popupItem) {
        const hair = 1e-4;
        return popupItem.opacity > 1 - hair && Math.abs(popupItem.scale - 1) < hair;
    }

    // How a failure names an item: its object name, else its type.
    function nameOf(item) {
        return item.objectName || String(item);
    }

    // What shown under `root` still changes animated or waits for its layout, or "".
    function movement(root) {
        const stack = [root];
        while (stack.length > 0) {
            const item = stack.pop();
            if (!item || !item.visible)
                continue;
            if (testCase.isPolishScheduled(item))
                return driver.nameOf(item) + " waits for its layout";
            const animation = driver.animation(item);
            if (animation !== "")
                return driver.nameOf(item) + ": " + animation;
            driver.pushChildren(stack, item);
        }
        return "";
    }

    // Why the item is not settled where it shows by the application's own state, or "" when it
    // is: nothing in its window (or, for an item of a popup, in its popup) may change animated or
    // wait for a layout to place it anew, and no view around the item may scroll.
    function unsettled(item) {
        let root = item;
        for (let at = item; at; at = at.parent) {
            if (at instanceof Flickable && at.moving)
                return driver.nameOf(at) + " scrolls";
            root = at;
            // A popup's content stands where the popup places it in the window's overlay,
            // whatever the page under it still does.
            if (at.parent instanceof T.Overlay)
                break;
        }
        return driver.movement(root);
    }

    // Why `ready` does not accept the item yet, or "": it gives that reason, or false.
    function unready(ready, item) {
        const answer = ready ? ready(item) : true;
        return answer === true ? "" : answer || "it is not ready";
    }

    // The one wait before a test acts on an item: until `target` (the item, or a function that
    // finds it anew each time, for an item its view may make anew) is there, `ready(item)` holds
    // where given, and the application reports the item settled. Gives the item as last found.
    // A failure says which of these did not come, and what still moved.
    function waitSettled(target, what, ready) {
        const find = typeof target === "function" ? target : () => target;
        let item = null;
        let why = "";
        const isSettled = () => {
            try {
                item = find();
                why = !item ? "it is not there" : driver.unready(ready, item) || driver.unsettled(item);
            } catch (error) {
                // The view made the item anew while it was looked at.
                why = "it was made anew";
            }
            return why === "";
        };
        const deadline = Date.now() + 30000;
        while (!isSettled() && Date.now() < deadline)
            testCase.wait(50);
        if (why !== "") {
            const failure = (what ?? ((target.objectName || target.text) + " is settled")) + " (" + why + ")";
            driver.picture("failed_" + failure.replace(/[^A-Za-z0-9]+/g, "_"));
            testCase.fail(failure);
        }
        return item;
    }

    // The flickables that scroll the item up and down, the innermost first.
    function scrollersOf(item) {
        const scrollers = [];
        for (let at = item.parent; at; at = at.parent)
            if (at instanceof Flickable && at.contentHeight > at.height + 1 && at.orientation !== ListView.Horizontal)
                scrollers.push(at);
        return scrollers;
    }

    // Scrolls the item's flickables, as the wheel would, where the item is not well inside their
    // views (floating bars lie over a page's bottom); whether it shows whole in the window.
    function scrollIntoSight(item) {
        for (const flickable of driver.scrollersOf(item))
            driver.scrollWithin(flickable, item);
        return driver.inWindow(item) && driver.centreShows(item);
    }

    // Brings the item into sight and waits until it is settled there; gives it. `target` is the
    // item or a function that finds it, as for `waitSettled`.
    function bringIntoView(target, what) {
        return driver.waitSettled(target, what ?? ((target.objectName || target.text) + " is in sight"),
                                  item => driver.scrollIntoSight(item) || "it is not in sight");
    }

    function scrollWithin(flickable, item) {
        const margin = Math.min(16, flickable.height / 8);
        const bottomMargin = Math.min(96, flickable.height / 4);
        const box = item.mapToItem(flickable, 0, 0, item.width, item.height);
        if (box.y >= margin && box.y + box.height <= flickable.height - bottomMargin)
            return;
        const top = item.mapToItem(flickable.contentItem, 0, 0).y;
        flickable.contentY = Math.max(0, Math.min(flickable.contentHeight - flickable.height,
                                                  top - Math.max(margin, (flickable.height - item.height) / 3)));
    }

    // Clicks the item (or the item the function finds, found anew until the click) once it is
    // settled in sight, enabled. `what` names it where its name does not say.
    function click(target, what) {
        const name = what ?? (typeof target === "function" ? "the item" : target ? (target.objectName || target.text) : "nothing");
        const item = driver.waitSettled(target, name + " is settled in sight, enabled",
                                        found => !driver.scrollIntoSight(found) ? "it is not in sight"
                                                 : found.enabled || "it is disabled");
        testCase.mouseClick(item);
        return item;
    }

    // Clicks the item once and waits for the click's effect. A user clicks once: a click the
    // application lost fails here rather than being hidden by a second one.
    function clickTo(target, effect, what) {
        driver.click(target);
        driver.waitUntil(effect, 20000, what);
    }

    // Clicks away the notices at the top of the window, which would lie over what is below.
    function dismissNotices() {
        for (let button = driver.shown("dismissButton"); button !== null; button = driver.shown("dismissButton"))
            driver.clickTo(button, () => !button.visible || !driver.visibleChain(button), "the notice goes");
    }

    // Clicks into the field and types the text once it takes the keys.
    function typeInto(field, text) {
        driver.clickTo(field, () => field.activeFocus, (field.objectName || "the field") + " takes the keys");
        driver.typeText(text);
    }

    function typeText(text) {
        for (const character of text)
            testCase.keyClick(character);
    }

    // Selects all of the focused field's text and types the new text over it.
    function retype(text) {
        testCase.keyClick(Qt.Key_A, Qt.ControlModifier);
        driver.typeText(text);
    }

    // Chooses the entry `text` of a selection bar by clicking it: the entry is chosen, or the
    // page the choice changes has made the bar anew.
    function chooseSegment(bar, text) {
        const segment = driver.withText(bar, text);
        testCase.verify(segment !== null, "the bar offers " + text);
        driver.clickTo(segment, () => segment.chosen || !driver.visibleChain(segment), text + " is chosen");
    }

    // A new protocol made with New on the protocols page, its type not chosen yet.
    function newUndecidedProtocol() {
        driver.dismissNotices();
        const page = driver.waitFor("navigationButton0");
        driver.clickTo(page, () => page.active, "the protocols page shows");
        const before = ProtocolController.current_protocol;
        driver.clickTo(driver.waitFor("newButton"), () => ProtocolController.current_protocol !== before
                       && ProtocolController.current_protocol !== null && !ProtocolController.protocolUiUpdating,
                       "a new protocol");
        testCase.verify(ProtocolController.current_protocol instanceof UndecidedProtocol,
                        "the new protocol has no type yet");
        return ProtocolController.current_protocol;
    }

    // A new protocol made on the protocols page as a lab user makes one: New, its name typed
    // before anything else, then its measurement type chosen. Gives the protocol once it has its
    // type and its name shows set apart, as the lists show names.
    function newProtocol(name, measurementType) {
        driver.newUndecidedProtocol();
        driver.typeInto(driver.waitFor("protocolNameField"), name);
        driver.chooseSegment(driver.waitFor("measurementTypeBar"), measurementType);
        driver.waitUntil(() => !(ProtocolController.current_protocol instanceof UndecidedProtocol)
                         && !ProtocolController.protocolUiUpdating, 20000, "the protocol has its type");
        const protocol = ProtocolController.current_protocol;
        driver.picture(name.replace(/ /g, "_") + "_typed");
        testCase.compare(protocol.name, name, "the name typed before the type was chosen stays");
        driver.waitUntil(() => driver.shown("protocolNameField")?.text === "\u2068" + name + "\u2069", 20000,
                         "the typed name shows, set apart");
        return protocol;
    }

    // Opens the combo box and clicks its entry `text`.
    function chooseInCombo(combo, text) {
        driver.clickTo(combo, () => combo.popup.opened, (combo.objectName || "the combo box") + " opens");
        driver.clickTo(() => driver.withText(combo.popup.contentItem, text), () => !combo.popup.visible,
                       "the list closes on " + text);
        testCase.compare(combo.currentText, text);
    }

    // The file dialog of that name once it has opened and its name field takes keys.
    function openedDialog(name, root) {
        let dialog = null;
        testCase.tryVerify(() => (dialog = testCase.findChild(root ?? driver.window.contentItem, name)) !== null
                           && dialog.opened, 20000, name + " opens");
        testCase.tryCompare(testCase.findChild(dialog.contentItem, "fileNameTextField"), "activeFocus", true, 20000);
        return dialog;
    }

    // In the open file dialog of that name (under `root` where given), types the test's folder and Enter, then the name over
    // the proposed one, and clicks the accept button.
    function chooseTyped(dialogName, name, root) {
        const dialog = driver.openedDialog(dialogName, root);
        const field = testCase.findChild(dialog.contentItem, "fileNameTextField");
        driver.retype(bench.folder_path());
        testCase.compare(field.text, bench.folder_path());
        testCase.keyClick(Qt.Key_Return);
        testCase.tryCompare(dialog, "currentFolder", bench.file(""), 20000);
        driver.retype(name);
        testCase.compare(field.text, name);
        driver.picture("dialog_" + name);
        // A dialog made for the one use goes when it closes.
        driver.clickTo(testCase.findChild(dialog.contentItem, "fileDialogAcceptButton"), () => dialog.visible !== true,
                       "the dialog takes the typed name and closes");
    }
}
