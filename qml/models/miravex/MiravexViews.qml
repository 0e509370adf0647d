import QtQuick
import Ostrel.App

// The 96-well fluorescence reader model in the pages.
ReaderModelViews {
    deviceParametersEditor: "models/miravex/MvxDeviceParameterEditor.qml"
    setupCards: "PlateCards.qml"
    statusRows: type => ["plate", "temperature"]
    // One reference number has a picture of its own.
    picture: reader => ({
        device: reader.refNo === "R9170" ? "mvx-alt" : "mvx",
        images: reader.allStates,
        status: reader.carrierState
    })
    restrictedSettings: [
        //% "Filter Set"
        { name: qsTrId("mvx-filter-set"), policy: Protocol.FilterSet },
        //% "Integration Time"
        { name: qsTrId("mvx-integration-time"), policy: Protocol.FluorescenceIntegrationTime },
        //% "Readout Orientation"
        { name: qsTrId("mvx-readout-orientation"), policy: Protocol.ReadoutOrientation },
        //% "Measurement Method"
        { name: qsTrId("measurement-method"), policy: Protocol.MeasurementMethod },
        //% "Automatic Measurement"
        { name: qsTrId("auto-measure"), policy: Protocol.AutomaticMeasurement }
    ]
}
