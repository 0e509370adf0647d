import QtQuick

// What a dilution factor may be, wherever one is typed: a number above 0 in the application's
// locale, without group separators (so "2.500" never reads as 2500), and the word that refuses
// any other text.
QtObject {
    //% "The dilution factor must be a number above 0."
    readonly property string refusal: qsTrId("dilution-factor-refused")

    // The factor as the field shows it; empty for none.
    function text(value) {
        if (typeof value !== "number" || !isFinite(value))
            return "";
        // Six significant digits drop the float's noise (1.1, not 1.10000002); no group separators.
        return String(Number(value.toPrecision(6))).replace(".", Qt.locale().decimalPoint);
    }

    // The factor a text stands for, or NaN when it is none.
    function read(text) {
        const locale = Qt.locale();
        if (text.trim() === "" || (locale.groupSeparator !== "" && text.indexOf(locale.groupSeparator) >= 0))
            return NaN;
        let value = NaN;
        try {
            value = Number.fromLocaleString(locale, text.trim());
        } catch (error) {
            return NaN;
        }
        return isFinite(value) && value > 0 ? value : NaN;
    }

    // Whether the text is typed but no factor.
    function refuses(text) {
        return text.trim() !== "" && isNaN(read(text));
    }
}
