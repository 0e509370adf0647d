import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// Which kind of reader a protocol is for: measurement type and container. Only an undecided
// protocol lets the user choose; the choice turns it into a protocol of that type.
ColumnLayout {
    id: selector

    property var protocol: null
    readonly property bool undecided: protocol !== null && protocol.undecided
    readonly property var methodModel: ProtocolController.protocolMethodModel
    readonly property var containerModel: ProtocolController.protocolContainerModel
    // Count the models' changes, so that the bound indices look again.
    property int methodRevision: 0
    property int containerRevision: 0

    function rowOf(model, role, text) {
        if (!model || text === "")
            return -1;
        for (let row = 0; row < model.rowCount(); ++row) {
            if (model.data(model.index(row, 0), role) === text)
                return row;
        }
        return -1;
    }

    function followProtocol() {
        if (!containerModel)
            return;
        containerModel.method = !protocol || undecided ? "" : protocol.protocolMethod;
        ++containerRevision;
    }

    // The field being typed in (the name, typically) writes its text into the undecided protocol
    // before that becomes the typed one: the bars take no focus, so the click alone leaves it.
    function chooseType(protocolType) {
        selector.forceActiveFocus();
        ProtocolController.set_current_protocol_type(protocolType);
    }

    spacing: H.Theme.spacing
    visible: protocol !== null && methodModel !== null

    onProtocolChanged: followProtocol()
    Component.onCompleted: followProtocol()

    Connections {
        target: selector.containerModel
        function onCount_changed() {
            ++selector.containerRevision;
        }
        function onModelReset() {
            ++selector.containerRevision;
        }
    }
    Connections {
        target: selector.methodModel
        function onModelReset() {
            ++selector.methodRevision;
        }
        function onRowsInserted() {
            ++selector.methodRevision;
        }
        function onRowsRemoved() {
            ++selector.methodRevision;
        }
    }

    RowLayout {
        spacing: H.Theme.spacing

        Label {
            id: methodLabel
            Layout.preferredWidth: Math.max(implicitWidth, containerLabel.implicitWidth)
            //% "Measurement Type"
            text: qsTrId("measurement-type-label")
            font: H.Theme.font.body
        }
        H.SelectionBar {
            id: methodBar
            objectName: "measurementTypeBar"
            model: selector.methodModel
            textRole: "measurementType"
            valueRole: "measurementType"
            enabled: selector.undecided
            onActivated: index => {
                selector.containerModel.method = methodBar.currentValue;
                ++selector.containerRevision;
                if (selector.containerModel.count === 1) {
                    containerBar.currentIndex = 0;
                    selector.chooseType(selector.containerModel.data(selector.containerModel.index(0, 0),
                                                                     ProtocolTypeModel.ProtocolTypeRole));
                }
            }

            // An undecided protocol starts without a choice; the user's choice then stays.
            Binding on currentIndex {
                value: {
                    selector.methodRevision;
                    return !selector.protocol || selector.undecided ? -1
                        : selector.rowOf(selector.methodModel, ProtocolTypeModel.MeasurementTypeRole,
                                         selector.protocol.protocolMethod);
                }
            }
        }
    }
    RowLayout {
        spacing: H.Theme.spacing
        visible: {
            selector.containerRevision;
            return selector.containerModel !== null && selector.containerModel.count > 0;
        }

        Label {
            id: containerLabel
            Layout.preferredWidth: Math.max(implicitWidth, methodLabel.implicitWidth)
            //% "Container Type"
            text: qsTrId("container-type-label")
            font: H.Theme.font.body
        }
        H.SelectionBar {
            id: containerBar
            objectName: "containerTypeBar"
            model: selector.containerModel
            textRole: "containerType"
            valueRole: "protocolType"
            enabled: selector.undecided
            onActivated: index => selector.chooseType(containerBar.currentValue)

            Binding on currentIndex {
                value: {
                    selector.containerRevision;
                    return !selector.protocol || selector.undecided ? -1
                        : selector.rowOf(selector.containerModel, ProtocolTypeModel.ContainerTypeRole,
                                         selector.protocol.protocolContainer);
                }
            }
        }
    }
}
