import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The settings row of the update check at each start.
GridLayout {
    columns: 2
    columnSpacing: H.Theme.spacing
    rowSpacing: 0

    H.CheckBox {
        id: checkBox
        objectName: "autoUpdateCheckBox"
        Layout.alignment: Qt.AlignTop | Qt.AlignLeft
        onToggled: HomeController.settings.auto_update = checked

        Binding on checked {
            value: HomeController.settings.auto_update
        }
    }
    Label {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignVCenter
        //% "Check for Update"
        text: qsTrId("app-auto-update-check")
        font: H.Theme.font.body
    }
    Item {
        Layout.preferredWidth: 1
    }
    Label {
        Layout.fillWidth: true
        //% "On each launch, the app checks for an update and suggests downloading it."
        text: qsTrId("app-auto-update-check-info")
        font: H.Theme.font.body
        color: H.Theme.shadedForeground
        wrapMode: Text.Wrap
    }
}
