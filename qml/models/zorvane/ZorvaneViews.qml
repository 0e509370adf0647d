import QtQuick
import Ostrel.App

// The 96-well absorbance reader model in the pages; its readers with a plate carrier
// (ZorvaneAuto) tell their carrier and their temperature too.
ReaderModelViews {
    deviceParametersEditor: "models/zorvane/ZrvDeviceParametersEditor.qml"
    setupCards: "models/zorvane/ZorvaneCards.qml"
    quickSetup: "models/zorvane/ZrvQuickProtocolSetup.qml"
    statusRows: type => type === TypedDeviceModel.ZorvaneAuto ? ["plate", "temperature"] : ["plate"]
    picture: reader => reader.type === TypedDeviceModel.ZorvaneAuto
        ? { device: "zrvauto", images: reader.allStates, status: reader.carrierState }
        : {
            device: "zrv",
            images: [DeviceImage.ContainerInside, DeviceImage.ContainerBeside],
            status: reader.carrierState === DeviceImage.ContainerInside ? DeviceImage.ContainerInside
                                                                         : DeviceImage.ContainerBeside
        }
    restrictedSettings: [
        //% "Wavelength"
        { name: qsTrId("wavelength"), policy: Protocol.Wavelength },
        //% "Measurement Method"
        { name: qsTrId("measurement-method"), policy: Protocol.MeasurementMethod },
        //% "Automatic Measurement"
        { name: qsTrId("auto-measure"), policy: Protocol.AutomaticMeasurement }
    ]
}
