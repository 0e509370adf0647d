import QtQuick
import QtQuick.Controls
import QtTest
import Ostrel.App

// The protocols page in the application's own window, as a new lab user meets it on the simulated
// readers it starts with: a protocol made and given its type, its plate cards, the run on a reader
// and a delete that finds nothing to remove. Every step is a click on what the window shows; the
// controllers are only read.
TestCase {
    id: testCase
    name: "WindowSetup"
    when: windowShown

    WindowDriver {
        id: user
        testCase: testCase
    }

    Component { id: mainWindow; Main {} }
    ShownWindows {
        id: shownWindows
        testCase: testCase
    }

    property var made: []

    function initTestCase() {
        tryVerify(() => !ProtocolController.loading);
        AppController.settings.showWelcomePage = false;
    }

    function init() {
        bench.unplug_all();
        bench.add("pelquin");
        bench.add("miravex");
        user.window = shownWindows.create(mainWindow);
        user.window.width = 1280;
        user.window.height = 800;
        tryVerify(() => user.window.contentItem.width === 1280 && user.shown("navigationButton0") !== null);
        user.dismissNotices();
        user.click(user.shown("navigationButton0"));
    }

    // The protocols made go while the window still shows, after the readouts they started.
    function cleanup() {
        while (ReadoutController.current_workflow !== null)
            ReadoutController.abort_current_workflow();
        while (made.length > 0) {
            const protocol = made.pop();
            ProtocolController.current_protocol = protocol;
            tryVerify(() => ProtocolController.current_protocol === protocol && !ProtocolController.protocolUiUpdating);
            ProtocolController.delete_current_protocol();
        }
        shownWindows.destroyAll();
    }

    // A new protocol, undecided until the user chooses its measurement type.
    function newProtocol() {
        made.push(user.newUndecidedProtocol());
        return made[made.length - 1];
    }

    // A new 96-well fluorescence protocol, its type chosen with a click.
    function newPlateProtocol() {
        made.push(user.newProtocol("Plate cards", "Fluorescence"));
        verify(made[made.length - 1] instanceof MiravexProtocol);
        return made[made.length - 1];
    }

    // --- Cards that stay where they show ---------------------------------------------------------

    // The cards the protocols page shows in the window now, and its lock row: the targets a user
    // aims at.
    function shownCards() {
        const content = user.shown("setupContent");
        const cards = [];
        const stack = content ? [content] : [];
        while (stack.length > 0) {
            const item = stack.pop();
            if (!item || !item.visible)
                continue;
            if (item instanceof ViewContainer || item.objectName === "lockRow") {
                const box = item.mapToItem(null, 0, 0, item.width, item.height);
                if (box.y < user.window.height && box.y + box.height > 0)
                    cards.push(item);
                continue;
            }
            user.pushChildren(stack, item);
        }
        return cards;
    }

    // A window as tall as a lab's large screen, which shows several cards of the page at once.
    function tallWindow() {
        user.window.height = 1300;
        tryVerify(() => user.window.contentItem.height === 1300);
    }

    // From now on, on every frame the window draws, where each card of the protocols page shows;
    // a card that shows in two frames one after the other at two places has moved under the
    // pointer. One that was hidden in between may show elsewhere: nobody aimed at it; nor do the
    // cards of a protocol stand where those of the protocol before stood.
    function watchCards() {
        const watch = { shown: [], moved: [], protocol: ProtocolController.current_protocol };
        watch.record = () => {
            // The cards of another protocol are that protocol's, wherever they show.
            if (ProtocolController.current_protocol !== watch.protocol) {
                watch.protocol = ProtocolController.current_protocol;
                watch.shown = [];
            }
            const now = [];
            for (const card of shownCards()) {
                const at = card.mapToItem(null, 0, 0);
                const before = watch.shown.find(entry => entry.card === card);
                if (before && (Math.abs(before.x - at.x) > 0.5 || Math.abs(before.y - at.y) > 0.5))
                    watch.moved.push(user.nameOf(card) + " from " + before.x + "," + before.y + " to " + at.x + "," + at.y);
                now.push({ card: card, x: at.x, y: at.y });
            }
            watch.shown = now;
        };
        user.window.frameSwapped.connect(watch.record);
        watch.stop = () => user.window.frameSwapped.disconnect(watch.record);
        return watch;
    }

    // The protocols page shows the current protocol whole: its cards made, none loading, none
    // growing.
    function pageComplete() {
        const content = user.shown("setupContent");
        return !ProtocolController.protocolUiUpdating && content !== null
            && user.firstShown(content, item => (item instanceof BusyIndicator && item.running)
                               || (item instanceof Loader && item.status === Loader.Loading)) === null
            && user.movement(content) === "";
    }

    // The type of a new protocol chosen with a click: the device parameters and the cards below
    // come at the places they keep, and the first of them, the analysis card's "Quantitative",
    // takes a click where it first showed.
    function test_cardsStayWhereTheyShowAfterATypeChoice() {
        tallWindow();
        newProtocol();
        const watch = watchCards();
        // Where "Quantitative" first shows is where the first frame that holds it draws it: the
        // item may be visible a moment before its layout places it.
        let shownAt = null;
        const firstShown = () => {
            const bar = shownAt === null ? user.shown("evaluationBar") : null;
            const segment = bar !== null ? user.withText(bar, "Quantitative") : null;
            if (segment !== null)
                shownAt = segment.mapToItem(null, segment.width / 2, segment.height / 2);
        };
        user.window.frameSwapped.connect(firstShown);
        user.chooseSegment(user.waitFor("measurementTypeBar"), "Fluorescence");
        user.waitUntil(() => shownAt !== null, 30000, "the analysis card shows");
        user.window.frameSwapped.disconnect(firstShown);
        const protocol = ProtocolController.current_protocol;
        made[made.length - 1] = protocol;
        verify(protocol instanceof MiravexProtocol);
        user.waitUntil(pageComplete, 30000, "the protocol's page is complete");
        watch.stop();
        compare(watch.moved, [], "no card moved after the choice");
        const segment = user.withText(user.shown("evaluationBar"), "Quantitative");
        const restsAt = segment.mapToItem(null, segment.width / 2, segment.height / 2);
        compare([restsAt.x, restsAt.y], [shownAt.x, shownAt.y], "Quantitative rests where it first showed");
        mouseClick(user.window.contentItem, shownAt.x, shownAt.y);
        tryCompare(protocol, "evaluation", Protocol.Quantitative, 5000, "the click where Quantitative showed chose it");
    }

    // A protocol of the other reader model opened from the list: the page changes to its cards
    // without a card moving, in either direction.
    function test_cardsStayWhereTheyShowWhenAProtocolOpens() {
        tallWindow();
        const plate = newPlateProtocol();
        verify(fullDocuments.fill(plate));
        newProtocol();
        user.chooseSegment(user.waitFor("measurementTypeBar"), "Absorbance");
        user.waitUntil(() => ProtocolController.current_protocol instanceof PelquinProtocol
                       && !ProtocolController.protocolUiUpdating, 20000, "the protocol has its type");
        const cuvette = made[made.length - 1] = ProtocolController.current_protocol;
        verify(fullDocuments.fill(cuvette));
        const list = user.waitFor("documentList", user.waitFor("protocolSelector"));
        for (const protocol of [plate, cuvette, plate]) {
            user.waitUntil(pageComplete, 30000, "the page is complete before the open");
            const watch = watchCards();
            user.click(() => user.firstShown(list, item => item.document === protocol), "the protocol's row");
            user.waitUntil(() => ProtocolController.current_protocol === protocol && pageComplete(), 30000,
                           "the opened protocol's page is complete");
            watch.stop();
            compare(watch.moved, [], "no card moved while " + protocol.name + " opened");
        }
    }

    // --- The components and the plate layout select in step -------------------------------------

    // The chip of the component named `name` under `root`, as shown now.
    function chip(root, name) {
        return () => user.firstShown(root, item => item instanceof AssayComponentButton && item.name === name);
    }

    // A component picked in the components card is the one the plate layout card assigns, and one
    // picked in the plate layout card is the one the components card shows the table of.
    function test_theComponentsAndThePlateLayoutSelectInStep() {
        const protocol = newPlateProtocol();
        verify(fullDocuments.fill(protocol));
        user.waitUntil(pageComplete, 30000, "the protocol's page is complete");
        const components = user.waitFor("assayComponentsEditor");
        const layout = user.waitFor("plateLayoutEditor");

        user.click(chip(components, "Proben «A»"), "the samples in the components card");
        user.waitFor("samplesEditor", components);
        user.waitUntil(() => chip(layout, "Proben «A»")()?.selected === true, 10000,
                       "the plate layout card assigns the samples");
        verify(!chip(layout, "Standardreihe ½")().selected);

        user.click(chip(layout, "Standardreihe ½"), "the standards in the plate layout card");
        user.waitUntil(() => chip(components, "Standardreihe ½")()?.selected === true
                       && user.shownIn(components, "standardsEditor") !== null, 10000,
                       "the components card shows the standards");
        verify(!chip(components, "Proben «A»")().selected);
        verify(user.shownIn(components, "samplesEditor") === null, "the samples' table is gone");
    }

    // --- Running on a busy reader -------------------------------------------------------------

    // Run on a reader that is reading another run asks first: Cancel leaves that run as it is,
    // Run starts the protocol in its place.
    function test_runningOnABusyReaderAsksFirst() {
        bench.unplug_all();
        bench.add("pelquin");
        const protocol = newProtocol();
        user.chooseSegment(user.waitFor("measurementTypeBar"), "Absorbance");
        user.waitUntil(() => ProtocolController.current_protocol instanceof PelquinProtocol
                       && !ProtocolController.protocolUiUpdating, 20000, "the protocol has its type");
        made[made.length - 1] = ProtocolController.current_protocol;
        ProtocolController.current_protocol.wavelength = 405;
        const run = () => {
            const action = user.waitFor("runButtonAction");
            user.waitUntil(() => action.enabled, 20000, "Run is enabled: " + user.shown("runButton").disabledReason);
            user.click(action);
        };
        run();
        user.waitUntil(() => ReadoutController.current_workflow !== null, 20000, "the readout starts");
        const first = ReadoutController.current_workflow;
        user.waitFor("readoutSynopsis", null, 20000);

        user.click(user.shown("navigationButton0"));
        const confirmation = findChild(user.waitFor("actionBar"), "runConfirmation");
        user.waitUntil(() => user.shown("runButton")?.currentEntry?.busy === true, 20000, "the reader is listed busy");
        run();
        user.waitUntil(() => confirmation.opened, 10000, "Run asks first");
        compare(user.withText(confirmation.contentItem,
                              "The device is busy. Running this protocol aborts the readout in progress.") !== null, true);
        compare(ReadoutController.current_workflow, first, "nothing runs before the answer");
        user.clickTo(findChild(confirmation.contentItem, "cancelButton"), () => !confirmation.visible, "Cancel closes");
        wait(0);
        compare(ReadoutController.current_workflow, first, "Cancel leaves the readout running");
        verify(user.shown("actionBar") !== null, "the protocols page stays");

        run();
        user.waitUntil(() => confirmation.opened, 10000, "Run asks again");
        user.clickTo(findChild(confirmation.contentItem, "confirmButton"), () => !confirmation.visible, "Run closes");
        user.waitUntil(() => ReadoutController.current_workflow !== null && ReadoutController.current_workflow !== first,
                       20000, "the protocol runs in the readout's place");
        user.waitFor("readoutSynopsis", null, 20000);
    }

    // --- The equation of a predefined curve ----------------------------------------------------

    // A five-parameter curve chosen while the predefined curve is not used, then the predefined
    // curve: its equation shows with the asymmetry's bracket and exponent, laid out once.
    function test_aPredefinedFiveParameterCurveShowsItsWholeEquation() {
        const protocol = newPlateProtocol();
        user.chooseSegment(user.waitFor("evaluationBar"), "Quantitative");
        user.waitUntil(() => protocol.analysis === Protocol.Regression, 10000, "the protocol is a regression");
        user.chooseInCombo(user.waitFor("fittingCombo"), "5PL Regression");
        user.click(user.waitFor("predefinedCheck"));
        user.waitUntil(() => protocol.predefinedParameters, 10000, "the predefined curve is used");
        const equation = user.waitSettled(() => user.shownIn(user.waitFor("predefinedCurveEditor"), "equation")?.item,
                                          "the equation is laid out");
        verify(equation.asymmetric);
        for (const mark of ["]", "g"]) {
            const label = user.withText(equation, mark);
            verify(label !== null && label.width === label.implicitWidth && label.width > 0, mark + " shows");
        }
    }

    // --- A delete that finds nothing ------------------------------------------------------------

    // A protocol removed from the database while this window shows it, by another Kivo on the same
    // database (the list lets it go) or by another program that tells no Kivo (the list keeps its
    // row until the delete): Delete, and Delete in the question, close its details, and the window
    // says that it was not deleted, naming it, rather than leave the user to take it for deleted.
    // The list then shows what is stored.
    function test_aDeleteThatFindsNothingSaysSo_data() {
        return [{ tag: "another Kivo", heard: true }, { tag: "another program", heard: false }];
    }

    function test_aDeleteThatFindsNothingSaysSo(data) {
        const protocol = user.newProtocol("Deleted by " + data.tag, "Fluorescence");
        const rows = ProtocolController.protocols.rowCount();
        if (data.heard) {
            verify(storedProtocols.remove_elsewhere(protocol));
            user.waitUntil(() => ProtocolController.protocols.rowCount() === rows - 1, 20000,
                           "the list lets the protocol go");
        } else {
            verify(storedProtocols.remove_behind(protocol));
            compare(ProtocolController.protocols.rowCount(), rows, "the list keeps the protocol");
        }
        compare(ProtocolController.current_protocol, protocol, "its details still show");
        const remove = user.waitFor("deleteButton");
        const question = findChild(remove, "deleteConfirmation");
        user.click(remove);
        user.waitUntil(() => question.opened, 10000, "Delete asks first");
        user.clickTo(findChild(question.contentItem, "confirmButton"), () => !question.visible, "Delete closes");
        user.waitUntil(() => ProtocolController.current_protocol === null, 10000, "the details close");
        const told = "The protocol '\u2068Deleted by " + data.tag + "\u2069' was not deleted.";
        const notices = user.waitFor("notificationArea");
        user.waitUntil(() => user.withText(notices, told) !== null, 10000, "the window says the protocol was not deleted");
        user.clickTo(user.shownIn(notices, "expandButton"), () => user.shownIn(notices, "extendedMessage") !== null,
                     "the notice tells more");
        compare(user.shownIn(notices, "extendedMessage").text,
                "Kivo could not find it among its stored documents, so nothing was removed. The list shows what is stored.");
        compare(ProtocolController.protocols.rowCount(), rows - 1, "the list shows what is stored");
        user.picture("protocol_not_deleted_" + data.tag.replace(" ", "_"));
        user.dismissNotices();
    }
}
