import QtQuick
import QtQuick.Controls
import QtTest
import Ostrel.Highlight as H

// The edit in progress taken before an action: the field with the keys hands its text back and
// keeps them, a text it cannot take stops the action and stays in the field with a word why, and
// a modal popup takes the keys as it opens. The ids of the words stand for their texts here: the
// kit's tests load no catalogue.
Item {
    id: root
    width: 800
    height: 600

    // What the fields handed back, by field.
    property var handed: ({})

    Column {
        spacing: 20

        H.StoredTextField {
            id: number
            objectName: "number"
            width: 200
            validator: DoubleValidator {}
            stored: "1"
            onCommitted: text => root.handed.number = text
        }
        H.StoredTextField {
            id: factor
            objectName: "factor"
            width: 200
            stored: "2"
            // As a dilution factor: a number above 0.
            refusalOf: text => Number(text) > 0 ? "" : "above 0"
            onCommitted: text => root.handed.factor = text
        }
        H.StoredTextArea {
            id: notes
            objectName: "notes"
            width: 200
            stored: "first"
            onCommitted: text => root.handed.notes = text
        }
        // An action: it takes no keys when clicked.
        H.Button {
            id: action
            text: "Act"
        }
    }

    H.GlassPopup {
        id: question
        modal: true
        width: 200
        height: 100
    }

    TestCase {
        id: testCase
        name: "Edits"
        when: windowShown

        // The field the test before left hands its edit back first.
        function init() {
            root.forceActiveFocus();
            root.handed = {};
        }

        function typeInto(field, text) {
            mouseClick(field);
            tryVerify(() => field.activeFocus);
            keyClick(Qt.Key_A, Qt.ControlModifier);
            for (const character of text)
                keyClick(character);
        }

        // The word beside the field, or null.
        function refusalOf(field) {
            return findChild(field, "editRefusal");
        }

        function test_theEditIsHandedBackAndTheKeysStay_data() {
            return [
                { tag: "number", field: "number", typed: "2.5" },
                { tag: "the host's rule", field: "factor", typed: "4" },
                { tag: "area", field: "notes", typed: "second" }
            ];
        }

        function test_theEditIsHandedBackAndTheKeysStay(data) {
            const field = findChild(root, data.field);
            typeInto(field, data.typed);
            verify(H.Edits.take(action), "the action goes on");
            compare(root.handed[data.field], data.typed, "the field handed its text back");
            verify(field.activeFocus, "the keys stay in the field");
            compare(refusalOf(field), null, "no word shows");
            root.handed = {};
            verify(H.Edits.take(action), "again");
            compare(root.handed, {}, "an edit is handed back once");
        }

        function test_aTextTheFieldCannotTakeStopsTheAction_data() {
            return [
                { tag: "a letter in a number", field: "number", typed: "8e", word: "edit-refused", fix: "1" },
                { tag: "an emptied number", field: "number", typed: "", word: "edit-refused-empty", fix: "5" },
                { tag: "the host's rule", field: "factor", typed: "0", word: "above 0", fix: "1" }
            ];
        }

        function test_aTextTheFieldCannotTakeStopsTheAction(data) {
            const field = findChild(root, data.field);
            typeInto(field, data.typed);
            if (data.typed === "")
                keyClick(Qt.Key_Delete);
            verify(!H.Edits.take(action), "the action does not go on");
            compare(root.handed, {}, "nothing is handed back");
            compare(field.text, data.typed, "the field keeps the text");
            verify(field.activeFocus, "the keys stay in the field");
            const word = refusalOf(field);
            verify(word !== null, "a word says why");
            verify(word.text.startsWith(data.word), word.text);
            tryCompare(word, "opened", true);
            keyClick(data.fix);
            tryVerify(() => refusalOf(field) === null, 5000, "the word goes once the text changes");
            verify(H.Edits.take(action), "the corrected text is taken");
            compare(root.handed[data.field], data.typed + data.fix);
        }

        function test_nothingIsTakenWhereNothingWasTyped() {
            mouseClick(number);
            tryVerify(() => number.activeFocus);
            verify(H.Edits.take(action));
            compare(root.handed, {}, "a field entered and not changed hands nothing back");
            root.forceActiveFocus();
            verify(H.Edits.take(action), "no field holds the keys");
            verify(H.Edits.take(null), "nothing to look in");
        }

        // The keys typed once a modal popup opens go to it, not into the field behind it, which
        // hands its edit back as it is left.
        function test_aModalPopupTakesTheKeys() {
            typeInto(number, "3");
            question.open();
            keyClick("4");
            compare(root.handed.number, "3", "the field left handed its edit back");
            verify(!number.text.includes("4"), "no key typed after the popup opened went into the field");
            question.close();
            tryCompare(question, "visible", false);
        }
    }
}
