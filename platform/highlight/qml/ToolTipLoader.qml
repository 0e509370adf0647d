import QtQuick
import Ostrel.Highlight

// Makes the tool tip of `target` while it is `shown` and `toolTip` has a text, and drops it after.
Loader {
    id: loader

    property Item target
    property ToolTipText toolTip
    property bool shown: false

    active: toolTip !== null && toolTip.text !== "" && shown
    // Qt 6.4's qmllint reads the ids of this file as unqualified inside nested components.
    // qmllint disable unqualified
    sourceComponent: Item {
        ToolTip {
            parent: loader.target
            visible: true
            text: loader.toolTip.text
            delay: loader.toolTip.delay
            timeout: loader.toolTip.timeout
        }
    }
    // qmllint enable unqualified
}
