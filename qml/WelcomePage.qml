import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The first start: the language and the update check, then the reader types in use, known by
// connecting a reader or by picking one. The page ends itself once a type is known on step two.
// The application's notifications show above the steps.
Pane {
    id: page

    function tryDismissWelcome() {
        if (welcomeStack.currentIndex === 1 && AppController.settings.knownProtocolTypes.length > 0)
            AppController.settings.showWelcomePage = false;
    }

    padding: 0
    Material.theme: Material.Light
    Material.background: "#ffffff"
    // The page keeps its light look whatever theme was chosen.
    Material.foreground: H.Theme.dark ? "#1d1d1f" : H.Theme.foreground

    Connections {
        target: AppController.settings

        function onKnown_protocol_types_changed() {
            page.tryDismissWelcome();
        }
    }

    NotificationArea {
        id: notifications
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: H.Theme.padding
    }

    // The steps stand in the middle of what the notifications leave free.
    Item {
        anchors.top: notifications.visible ? notifications.bottom : parent.top
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right

        StackLayout {
            id: welcomeStack
            objectName: "welcomeStack"
            anchors.centerIn: parent
            width: 600
            height: 410
            currentIndex: 0
            onCurrentIndexChanged: page.tryDismissWelcome()

            ColumnLayout {
                spacing: 20

                Label {
                    Layout.fillWidth: true
                    //% "Let's Get You Started"
                    text: qsTrId("welcome-page-get-started-headline")
                    font: H.Theme.font.heading
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                }
                Item {
                    Layout.preferredHeight: 20
                }
                AppLanguageSettingsControl {
                    Layout.fillWidth: true
                }
                H.Divider {
                    gradiated: true
                    Layout.preferredWidth: 600
                    Layout.fillWidth: true
                }
                AppThemeSettingsControl {
                    Layout.fillWidth: true
                }
                AppAutoUpdateSettingControl {
                    Layout.fillWidth: true
                }
                Item {
                    Layout.fillHeight: true
                }
                RowLayout {
                    Layout.fillWidth: true

                    H.Button {
                        objectName: "checkForUpdateButton"
                        icon.name: "arrows-clockwise"
                        //% "Check for Software Update"
                        text: qsTrId("action-check-for-update")
                        Material.accent: H.Theme.goodForeground
                        onClicked: HomeController.update_handler.refresh()
                    }
                    H.Spacer {}
                    H.Button {
                        objectName: "nextButton"
                        //% "Next"
                        text: qsTrId("welcome-page-next")
                        highlighted: true
                        onClicked: welcomeStack.currentIndex = 1
                    }
                }
            }

            ColumnLayout {
                spacing: 20

                Label {
                    Layout.fillWidth: true
                    //% "Connect Your Device"
                    text: qsTrId("welcome-page-connect-device-headline")
                    font: H.Theme.font.heading
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                }
                Label {
                    Layout.fillWidth: true
                    //% "Connect your device via USB to your computer so we can provide a tailored software experience. If you don't have a device yet, select the one you plan to use from the list below."
                    text: qsTrId("welcome-page-connect-device-body")
                    font: H.Theme.font.body
                    Material.foreground: H.Theme.shadedForeground
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    H.Icon {
                        anchors.centerIn: parent
                        name: "plugs"
                        size: 104
                        weight: H.Icon.Regular
                    }
                }
                RowLayout {
                    spacing: H.Theme.spacing

                    Label {
                        //% "No device available?"
                        text: qsTrId("welcome-page-no-device-question")
                        font: H.Theme.font.body
                    }
                    H.ComboBox {
                        objectName: "welcomeDeviceBox"
                        Layout.preferredWidth: 233
                        bottomPadding: 0
                        bottomInset: 0
                        model: HomeController.welcome_device_options
                        textRole: "name"
                        currentIndex: -1
                        onActivated: index => {
                            if (index >= 0 && index < model.length)
                                AppController.settings.register_protocol_type(model[index].protocolType);
                        }
                    }
                }
            }
        }
    }
}
