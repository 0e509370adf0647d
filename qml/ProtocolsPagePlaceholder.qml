import QtQuick
import Ostrel.App

// The protocols page until its setup view comes: the stored protocols in their document list,
// from which one becomes current or a new one is created.
PagePlaceholder {
    //% "Protocols"
    title: qsTrId("navigation-protocols")

    DocumentSelector {
        anchors.fill: parent
        //% "Protocols"
        title: qsTrId("navigation-protocols")
        model: ProtocolController.protocols
        loading: ProtocolController.loading
        currentDocument: ProtocolController.current_protocol
        importVisible: false
        documentFromModelData: modelData => modelData.protocol

        // The selector writes these itself; Binding elements keep following the model after that.
        Binding on filterText {
            value: ProtocolController.protocols.filter
        }
        Binding on sortingValue {
            value: ProtocolController.protocols.sorting
        }

        onFilterTextChanged: ProtocolController.protocols.filter = filterText
        onSortingValueChanged: ProtocolController.protocols.sorting = sortingValue
        onItemClicked: modelData => ProtocolController.current_protocol = modelData.protocol
        onNewClicked: ProtocolController.create_protocol()
    }
}
