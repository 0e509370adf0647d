import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// One restrictable part of a protocol: its name and a slider with the positions editable (0),
// read-only (1) and hidden (2).
RowLayout {
    id: row

    required property var protocol
    required property var model
    readonly property RestrictionPolicy policy: protocol ? protocol.restriction_policy(model.policy) : null

    spacing: H.Theme.spacing

    Label {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        text: row.model.name
        font: H.Theme.font.body
        elide: Text.ElideRight
    }
    H.SelectionSlider {
        id: slider
        objectName: "restrictionSlider"
        model: 3
        value: !row.policy ? 0 : row.policy.hidden ? 2 : row.policy.read_only ? 1 : 0
        onMoved: {
            if (!row.policy)
                return;
            row.policy.read_only = value >= 1;
            row.policy.hidden = value >= 2;
            value = Qt.binding(() => !row.policy ? 0 : row.policy.hidden ? 2 : row.policy.read_only ? 1 : 0);
        }
    }
}
