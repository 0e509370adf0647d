import QtQuick

// A section another file provides, loaded from `file` (a path within this module, e.g.
// "AnalysisSetup.qml" or a reader model's "models/<model>/<File>.qml") and handed the protocol.
Loader {
    id: slot

    property var protocol: null
    property string file
    // The loaded section, untyped: its members are known only once the slot names its file.
    readonly property var section: item

    source: file === "" ? "" : Qt.resolvedUrl(file)
    // A section that hides itself (its `shown`) takes no room either.
    visible: item !== null && section.shown !== false

    Binding {
        target: slot.item
        when: slot.item !== null
        property: "protocol"
        value: slot.protocol
    }
}
