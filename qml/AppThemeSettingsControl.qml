import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The settings row of the light or dark look. Built and bound, but not offered to the user.
ColumnLayout {
    visible: false
    spacing: H.Theme.spacing

    H.Divider {
        gradiated: true
        Layout.preferredWidth: 600
        Layout.fillWidth: true
    }
    RowLayout {
        spacing: H.Theme.spacing

        Label {
            //% "Theme"
            text: qsTrId("color-theme")
            font: H.Theme.font.body
        }
        H.ComboBox {
            id: themeBox
            objectName: "themeBox"
            Layout.preferredWidth: 233
            textRole: "name"
            valueRole: "data"
            model: [
                { name: "Light", data: ApplicationSettings.Light },
                { name: "Dark", data: ApplicationSettings.Dark }
            ]
            currentIndex: HomeController.settings.theme
            onActivated: index => HomeController.settings.theme = model[index].data
        }
        H.Spacer {}
    }
    H.Spacer {
        Layout.preferredHeight: 16
        Layout.preferredWidth: 1
    }
}
