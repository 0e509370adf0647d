import QtQuick
import Ostrel.App

// The single-cuvette reader model in the pages.
ReaderModelViews {
    deviceParametersEditor: "models/pelquin/PlqDeviceParametersEditor.qml"
    setupCards: "models/pelquin/PelquinCards.qml"
    statusRows: type => ["cuvette", "initialized"]
    // The reader's occupancy is a truth value; a reader not initialised shows no cuvette.
    picture: reader => ({
        device: "plq",
        images: [DeviceImage.NoContainer, DeviceImage.ContainerInside, DeviceImage.ContainerBeside],
        status: !reader.initialized ? DeviceImage.NoContainer
            : reader.occupied !== 0 ? DeviceImage.ContainerInside : DeviceImage.ContainerBeside
    })
    initializedByUser: true
    singleCuvette: true
    kineticBlank: true
    restrictedSettings: [
        //% "Wavelength"
        { name: qsTrId("wavelength"), policy: Protocol.Wavelength },
        //% "Measurement Method"
        { name: qsTrId("measurement-method"), policy: Protocol.MeasurementMethod },
        //% "Automatic Measurement"
        { name: qsTrId("auto-measure"), policy: Protocol.AutomaticMeasurement }
    ]
}
