import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ostrel.App
import Ostrel.Highlight as H

// One element of a formula as a chip: a variable in its own colours, an operator as a grey
// square with its mathematical sign, a number or a bracket in a white frame. It converts between
// pixel positions and character positions inside itself, so the field can place the caret.
Item {
    id: token

    required property string text
    required property color background
    required property color foreground
    required property int type

    readonly property bool literal: type === FormulaModel.LiteralType
    readonly property bool square: type === FormulaModel.OperatorType || type === FormulaModel.BraceType
    readonly property real leftTextOffset: label.x
    readonly property string selectableText: label.text
    readonly property font contentFont: label.font

    // The character boundary nearest to `at` (pixels from the left edge). Only a number can hold
    // the caret inside; any other element is passed as a whole.
    function charOffsetAtX(at: real): int {
        if (!literal)
            return at < width / 2 ? 0 : label.text.length;
        let sum = leftTextOffset;
        for (let i = 0; i < label.text.length; ++i) {
            const advance = metrics.advanceWidth(label.text.charAt(i));
            sum += advance / 2;
            if (sum > at)
                return i;
            sum += advance / 2;
        }
        return label.text.length;
    }

    function xOffsetAtChar(at: int): real {
        if (!literal)
            return at === 0 ? 0 : width;
        return metrics.advanceWidth(label.text.substring(0, at)) + leftTextOffset;
    }

    implicitHeight: 25
    implicitWidth: chip.width

    FontMetrics {
        id: metrics
        font: label.font
    }

    Rectangle {
        id: chip

        readonly property bool variable: token.type === FormulaModel.VariableType
        readonly property bool filled: variable || token.type === FormulaModel.OperatorType

        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        width: token.square ? 25 : label.implicitWidth + 2 * H.Theme.spacing
        height: 25
        radius: 10
        color: filled ? token.background : "white"
        border.width: token.type === FormulaModel.OperatorType ? 0 : 1
        border.color: !variable ? token.background
                      : Qt.colorEqual(token.background, chip.Material.background) ? H.Theme.formulaOperator
                      : token.background

        Label {
            id: label
            anchors.centerIn: parent
            font: H.Theme.font.body
            Material.foreground: chip.variable ? token.foreground : "black"
            textFormat: Text.PlainText
            text: token.type !== FormulaModel.OperatorType ? token.text
                  : token.text === "*" ? "×" : token.text === "<=" ? "≤" : token.text === ">=" ? "≥" : token.text
        }
    }
}
