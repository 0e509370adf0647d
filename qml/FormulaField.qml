import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ostrel.App
import Ostrel.Highlight as H

// A formula shown as a row of coloured elements with a caret and a selection. The field draws and
// routes input; its FormulaController edits: the keys typed here, the caret set by the mouse.
// Letters cannot be typed; variables come in through the editor's buttons or by pasting.
Control {
    id: field

    property Formula formula: null
    property alias expectedResultType: formulaController.expectedResultType
    property alias variablesModel: formulaController.variablesModel
    readonly property FormulaController controller: formulaController
    property int minFormulaWidth: 210
    property int maxFormulaWidth: 413
    property bool readOnly: false
    // The editor's own input: it never shows the warning sign.
    property bool editableField: false
    property bool withBackground: true

    signal editingFinished()

    function updateGeometry() {
        placeSelection();
        placeCaret();
    }

    function tokenItem(index: int): FormulaViewDelegate {
        return index >= 0 ? tokenList.itemAtIndex(index) as FormulaViewDelegate : null;
    }

    // Where a character position inside a token stands in the field.
    function xInField(token: FormulaViewDelegate, offset: int): real {
        return field.listX + token.x - tokenList.contentX + token.xOffsetAtChar(offset);
    }

    function placeCaret() {
        const token = tokenItem(formulaController.cursorIndex);
        if (!token) {
            caret.x = field.listX;
            return;
        }
        const offset = token.xOffsetAtChar(formulaController.cursorOffset);
        let x = field.listX + token.x - tokenList.contentX + offset;
        // On the edge of a token the caret stands in the gap between two.
        if (offset === 0)
            x -= tokenList.spacing / 2;
        else if (offset === token.width)
            x += tokenList.spacing / 2;
        caret.x = x;
    }

    function placeSelection() {
        const startFirst = formulaController.selectionStartAbsolute < formulaController.cursorAbsolute;
        const startIndex = startFirst ? formulaController.selectionStartIndex : formulaController.cursorIndex;
        const startOffset = startFirst ? formulaController.selectionStartOffset : formulaController.cursorOffset;
        const endIndex = startFirst ? formulaController.cursorIndex : formulaController.selectionStartIndex;
        const endOffset = startFirst ? formulaController.cursorOffset : formulaController.selectionStartOffset;
        const start = tokenItem(startIndex);
        const end = tokenItem(endIndex);
        const right = field.listX + tokenList.width;
        if (start && end) {
            selectionBand.x = Math.max(field.listX, xInField(start, startOffset));
            selectionBand.width = Math.min(right - selectionBand.x, xInField(end, endOffset) - selectionBand.x);
        } else if (start) {
            selectionBand.x = xInField(start, startOffset);
            selectionBand.width = right - selectionBand.x;
        } else if (end) {
            selectionBand.x = field.listX;
            selectionBand.width = xInField(end, endOffset) - selectionBand.x;
        } else {
            selectionBand.width = 0;
        }
    }

    // Several requests in one pass of the event loop place the caret once.
    function requestGeometry() {
        geometryUpdate.restart();
    }

    Timer {
        id: geometryUpdate
        interval: 0
        onTriggered: field.updateGeometry()
    }

    // The token under a point of the list's content; in a gap the one left of it.
    function tokenAt(contentX: real): int {
        const hit = tokenList.indexAt(contentX, 1);
        if (hit >= 0)
            return hit;
        for (let i = 0; i < tokenList.count; ++i) {
            const token = tokenList.itemAtIndex(i);
            if (token && token.x > contentX)
                return Math.max(i - 1, 0);
        }
        return tokenList.count - 1;
    }

    function placeCaretAt(contentX: real, index: int) {
        const token = tokenItem(index);
        formulaController.cursorIndex = index;
        formulaController.cursorOffset = token ? token.charOffsetAtX(contentX - token.x) : 0;
    }

    // The token list's left edge in the field.
    readonly property real listX: leftPadding + tokenList.x
    // Whether the formula is wider than the field shows.
    readonly property bool cut: tokenList.contentWidth > tokenList.width + 0.5
    // Counts the rebuilds of the elements (each one a model reset), so that a binding over
    // shownText() is evaluated again.
    property int elementsRevision: 0

    // The formula as the field shows it, in words: its elements' texts (a variable's display name,
    // not its formula name), a blank between two as the gap between them. A function, asked only
    // where it shows: a table's formula icons do not each keep it.
    function shownText(): string {
        void field.elementsRevision;
        const elements = formulaController.model;
        const texts = [];
        for (let row = 0; row < elements.rowCount(); ++row)
            texts.push(elements.data(elements.index(row, 0), Qt.DisplayRole));
        return texts.join(" ");
    }

    implicitWidth: tokenList.width + 2 * H.Theme.padding
    implicitHeight: tokenList.height + H.Theme.padding
    leftPadding: H.Theme.padding
    focusPolicy: Qt.StrongFocus
    hoverEnabled: true

    Keys.forwardTo: [formulaController]

    FormulaController {
        id: formulaController
        formula: field.formula

        // Before the controller's own keys: Return ends the edit and never enters the formula.
        Keys.onReturnPressed: event => {
            event.accepted = true;
            field.editingFinished();
        }
        Keys.onEnterPressed: event => {
            event.accepted = true;
            field.editingFinished();
        }

        onCursor_changed: {
            tokenList.currentIndex = cursorIndex;
            field.requestGeometry();
        }
        onInvalid_input: text => console.error("Illegal input: " + text)
    }

    Connections {
        target: formulaController.model
        function onModelReset() { ++field.elementsRevision; }
    }

    // The frame with the floating "Formula" title.
    background: H.PlaceholderRectangle {
        objectName: "formulaFrame"
        visible: field.withBackground
        radius: 10
        //% "Formula"
        text: qsTrId("formula")
        displaced: (field.formula !== null && field.formula.text !== "") || field.activeFocus
        active: field.activeFocus
        hovered: field.hovered
        enabled: field.enabled
        textLeftMargin: H.Theme.padding
    }

    contentItem: Item {
        ListView {
            id: tokenList
            objectName: "tokenList"

            // The tokens' height, at least a row's. The footer lies in the same content item, so
            // its height follows the row's, never the list's: that would feed the list's height
            // back into itself.
            readonly property real rowHeight: 26

            x: 0
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(Math.min(field.maxFormulaWidth, contentWidth), field.minFormulaWidth)
            height: Math.max(contentItem.childrenRect.height, rowHeight)
            orientation: ListView.Horizontal
            clip: true
            spacing: 5
            interactive: false
            model: formulaController.model
            highlightFollowsCurrentItem: true
            highlightMoveVelocity: 3000000000
            highlight: null
            footerPositioning: ListView.OverlayFooter

            // qmllint disable unqualified
            delegate: FormulaViewDelegate {}
            // qmllint enable unqualified

            // qmllint disable unqualified
            footer: Rectangle {
                readonly property bool shown: !formulaController.acceptable && !field.editableField
                z: 2
                width: shown ? warningIcon.width : 0
                height: tokenList.rowHeight
                visible: shown
                color: field.Material.background

                H.Icon {
                    id: warningIcon
                    objectName: "formulaWarning"
                    anchors.verticalCenter: parent.verticalCenter
                    name: "warning"
                    weight: H.Icon.Fill
                    size: 24
                    Material.background: H.Theme.warningBackground
                    color: H.Theme.warningForeground
                }
            }
            // qmllint enable unqualified

            onWidthChanged: field.requestGeometry()
            onCountChanged: field.requestGeometry()
            onAtXBeginningChanged: if (atXBeginning) field.requestGeometry()
            onAtXEndChanged: if (atXEnd) field.requestGeometry()
            onHorizontalVelocityChanged: if (horizontalVelocity === 0) field.requestGeometry()
        }
    }

    Rectangle {
        id: selectionBand
        objectName: "selectionBand"
        y: field.topPadding + tokenList.y
        height: tokenList.height
        color: field.Material.accentColor
        opacity: 0.5
        visible: field.activeFocus && formulaController.hasSelection
    }

    Rectangle {
        id: caret
        objectName: "caret"
        x: field.leftPadding
        y: field.topPadding + tokenList.y
        width: 2
        height: tokenList.height
        color: field.Material.foreground
        visible: field.activeFocus

        // A caret that moves shows at once; a hidden one does not blink, which would draw the
        // window twice a second while the field has no keys.
        onXChanged: {
            if (caret.visible)
                blink.restart();
        }
        onVisibleChanged: {
            if (caret.visible)
                blink.restart();
        }

        SequentialAnimation on opacity {
            id: blink
            running: caret.visible
            loops: Animation.Infinite
            PropertyAction { value: 1 }
            // qmllint disable
            PauseAnimation { duration: Qt.styleHints.cursorFlashTime / 2 }
            PropertyAction { value: 0 }
            PauseAnimation { duration: Qt.styleHints.cursorFlashTime / 2 }
            // qmllint enable
        }
    }

    MouseArea {
        anchors.fill: parent
        enabled: !field.readOnly
        hoverEnabled: true
        cursorShape: Qt.IBeamCursor

        function contentX(mouseX: real): real {
            return mouseX - field.listX + tokenList.contentX;
        }

        onPressed: mouse => {
            field.forceActiveFocus();
            const at = contentX(mouse.x);
            field.placeCaretAt(at, field.tokenAt(at));
            formulaController.clear_selection();
        }
        onPositionChanged: mouse => {
            if (!pressed)
                return;
            const at = contentX(mouse.x);
            const index = tokenList.indexAt(at, 1);
            if (index >= 0)
                field.placeCaretAt(at, index);
        }
        onDoubleClicked: mouse => formulaController.select_index(tokenList.indexAt(contentX(mouse.x), 1))
    }
}
