import QtQuick
import Ostrel.App

// What a reader model shows in the generic pages, told once in its own folder as
// qml/models/<model>/<Model>Views.qml, which ReaderModels makes for every registered model. A page
// asks ReaderModels for the views of a protocol or of a reader (of_protocol, of_device) and never
// tests the model's types. A model offers what it has and leaves the rest empty, and a page shows
// nothing for what it leaves empty.
QtObject {
    // The model's name in the pages' object names ("pelquin": "pelquinCards"), given by ReaderModels.
    property string name

    // The views are files, named by their path in the module ("models/<model>/<File>.qml") and
    // loaded when a page first shows them, so that the records name no page type.
    // The protocol page: the device parameters editor, handed `protocol` and `focusTarget`, and the
    // cards below it, handed `protocol`; either holds no protocol while another model's is shown.
    // The cards may tell by a `complete` false that some of them are still being made, so that the
    // page shows nothing below them yet.
    property string deviceParametersEditor
    property string setupCards
    // The readout page: the set-up of a readout without a stored protocol, handed `device` and
    // `protocol`; without it the page lists why the protocol cannot run.
    property string quickSetup
    // The status rows a reader of the device type shows when selected, by kind: "cuvette",
    // "initialized", "plate", "temperature".
    property var statusRows: type => []
    // The picture of a reader, from its TypedDeviceImage: {device, images, status} (DeviceImage).
    property var picture: reader => null
    // What shows the picture, handed it as `picture`; one per model, so that a reader that changes
    // its model gets a new one.
    readonly property Component pictureItem: Component {
        DeviceImage {
            property var picture: null

            device: picture?.device ?? ""
            images: picture?.images ?? []
            status: picture?.status ?? DeviceImage.NoContainer
        }
    }
    // Readers that must be initialised again before they measure when they lose it.
    property bool initializedByUser: false
    // Readers that take one cuvette: the simulated reader takes a cuvette, the readout lists each
    // measurement of the cuvette.
    property bool singleCuvette: false
    // Protocols that may measure a blank before a kinetic run (their `withBlank`).
    property bool kineticBlank: false
    // The settings a locked protocol of the model may hide or make read-only, in the editor's
    // order: {name, policy}.
    property var restrictedSettings: []
}
