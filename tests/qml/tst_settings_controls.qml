import QtQuick
import QtTest
import Ostrel.App

TestCase {
    id: testCase
    name: "SettingsControls"
    when: windowShown
    // What the tests create is shown, so visibility is what a user would see.
    visible: true
    width: 900
    height: 400

    readonly property var settings: HomeController.settings

    Component { id: autoUpdate; AppAutoUpdateSettingControl { width: 800 } }
    Component { id: language; AppLanguageSettingsControl { width: 800 } }
    Component { id: csv; AppCsvOptionsSettingsControl { width: 800 } }
    Component { id: theme; AppThemeSettingsControl { width: 800 } }
    Component { id: deviceAccess; AppDeviceAccessSettingsControl { width: 800 } }

    function cleanup() {
        settings.auto_update = false;
        settings.locale = Qt.locale("en");
        settings.csvOptions.customEnabled = false;
    }

    function test_theUpdateBoxWritesAndFollowsTheSetting() {
        const row = createTemporaryObject(autoUpdate, testCase);
        const box = findChild(row, "autoUpdateCheckBox");
        compare(box.checked, false);
        mouseClick(box);
        compare(settings.auto_update, true);
        settings.auto_update = false;
        compare(box.checked, false);
        settings.auto_update = true;
        compare(box.checked, true);
    }

    function test_languageFollowsTheLocaleAndWritesIt() {
        const row = createTemporaryObject(language, testCase);
        const box = findChild(row, "languageBox");
        tryCompare(box, "currentIndex", 0);
        box.currentIndex = 1;
        box.activated(1);
        compare(settings.locale.name, Qt.locale("de").name);
        settings.locale = Qt.locale("ja");
        tryCompare(box, "currentIndex", 5);
        settings.locale = Qt.locale("it");
        tryCompare(box, "currentIndex", -1);
        compare(box.model.length, 8);
    }

    function test_csvModeShowsTheFieldsAndWritesOneCharacter() {
        const row = createTemporaryObject(csv, testCase);
        const bar = findChild(row, "csvModeBar");
        const decimalPoint = findChild(row, "decimalPointField");
        verify(!decimalPoint.visible);
        bar.currentIndex = 1;
        bar.activated(1);
        verify(settings.csvOptions.customEnabled);
        tryCompare(decimalPoint, "visible", true);
        settings.csvOptions.delimiter = ";";
        decimalPoint.text = ",";
        decimalPoint.editingFinished();
        compare(settings.csvOptions.decimalPoint, ",");
        decimalPoint.text = "";
        decimalPoint.editingFinished();
        compare(settings.csvOptions.decimalPoint, ",");
    }

    function test_csvRefusesADecimalPointEqualToTheDelimiter() {
        const row = createTemporaryObject(csv, testCase);
        settings.csvOptions.customEnabled = true;
        settings.csvOptions.decimalPoint = ".";
        settings.csvOptions.delimiter = ";";
        const delimiter = findChild(row, "delimiterField");
        const note = findChild(row, "csvClashNote");
        delimiter.text = ".";
        delimiter.editingFinished();
        compare(settings.csvOptions.delimiter, ";");
        compare(delimiter.text, ";");
        verify(note.visible);
        delimiter.text = "\t";
        delimiter.editingFinished();
        compare(settings.csvOptions.delimiter, "\t");
        verify(!note.visible);
    }

    function test_csvRefusesCharactersNoReaderParses_data() {
        const breaks = "Quotation marks, line breaks and spaces cannot be used: no spreadsheet would read the file.";
        const numbers = "Digits, signs and the exponent letters e and E cannot be used: they are part of the numbers in the file.";
        return [
            { tag: "quotation mark", typed: "\"", reason: breaks },
            { tag: "space", typed: " ", reason: breaks },
            { tag: "digit", typed: "5", reason: numbers },
            { tag: "minus", typed: "-", reason: numbers },
            { tag: "exponent", typed: "E", reason: numbers }
        ];
    }

    // Typed into the field as a user does: the character is refused, with the reason.
    function test_csvRefusesCharactersNoReaderParses(data) {
        const row = createTemporaryObject(csv, testCase);
        settings.csvOptions.customEnabled = true;
        settings.csvOptions.decimalPoint = ".";
        settings.csvOptions.delimiter = ";";
        for (const name of ["delimiterField", "decimalPointField"]) {
            const field = findChild(row, name);
            tryCompare(field, "visible", true);
            mouseClick(field);
            field.selectAll();
            keyClick(data.typed);
            keyClick(Qt.Key_Return);
            compare(settings.csvOptions.delimiter, ";", name);
            compare(settings.csvOptions.decimalPoint, ".", name);
            compare(field.text, field.stored, name);
            const note = findChild(row, "csvClashNote");
            verify(note.visible, name);
            compare(note.text, data.reason, name);
        }
    }

    function test_theThemeRowIsHiddenButBound() {
        const row = createTemporaryObject(theme, testCase);
        verify(!row.visible);
        const box = findChild(row, "themeBox");
        compare(box.currentIndex, settings.theme);
        box.activated(1);
        compare(settings.theme, ApplicationSettings.Dark);
        box.activated(0);
        compare(settings.theme, ApplicationSettings.Light);
    }

    function test_deviceAccessFailureTexts() {
        const row = createTemporaryObject(deviceAccess, testCase);
        compare(row.visible, UdevRules.status !== UdevRules.NotApplicable);
        compare(row.failureText(UdevRules.NoPolkit), "This system cannot ask for administrator rights automatically.");
        compare(row.failureText(UdevRules.NotPrepared), "The device access rules could not be prepared for installation.");
        compare(row.failureText(UdevRules.Rejected), "The device access rules were not installed.");
    }
}
