import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The home page: the application's settings, log export and update check above one card per
// connected reader.
Item {
    id: page

    ScrollView {
        id: scrollView
        objectName: "homeScrollView"
        anchors.fill: parent
        contentWidth: availableWidth
        contentHeight: column.implicitHeight + 2 * H.Theme.spacing
        ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
        ScrollBar.vertical: H.ScrollBar {
            parent: scrollView
            x: scrollView.width - width
            height: scrollView.availableHeight
        }

        ColumnLayout {
            id: column
            x: H.Theme.spacing
            y: H.Theme.spacing
            width: scrollView.width - 2 * H.Theme.spacing
            spacing: H.Theme.spacing

            ViewContainer {
                objectName: "appSettingsCard"
                Layout.fillWidth: true
                //% "App Settings"
                title: qsTrId("app-settings")

                ColumnLayout {
                    spacing: 20

                    Label {
                        textFormat: Text.PlainText
                        //% "Current App Version %1"
                        text: qsTrId("current-app-version-label").arg(HomeController.app_version)
                        font: H.Theme.font.body
                    }
                    AppAutoUpdateSettingControl {
                        Layout.fillWidth: true
                    }
                    H.Divider {
                        gradiated: true
                        Layout.preferredWidth: 600
                        Layout.fillWidth: false
                    }
                    AppLanguageSettingsControl {
                        Layout.fillWidth: true
                    }
                    AppCsvOptionsSettingsControl {
                        Layout.fillWidth: true
                    }
                    AppThemeSettingsControl {
                        Layout.fillWidth: true
                    }
                    AppDeviceAccessSettingsControl {
                        Layout.fillWidth: true
                    }
                    Item {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 20
                    }
                    RowLayout {
                        Layout.fillWidth: true

                        H.Button {
                            id: exportButton
                            objectName: "exportLogButton"
                            icon.name: "export"
                            //% "Export App Log"
                            text: qsTrId("action-export-log")
                            // The proposed name is asked for on each click: it carries the time of the click.
                            // The dialog is made for the click and goes when it closes.
                            onClicked: {
                                const dialog = logDialog.createObject(page);
                                dialog.fileName = HomeController.default_log_export_filename();
                                dialog.open();
                            }
                        }
                        H.Spacer {}
                        H.Button {
                            objectName: "softwareUpdateButton"
                            icon.name: "arrows-clockwise"
                            text: qsTrId("action-check-for-update")
                            Material.accent: H.Theme.goodForeground
                            onClicked: HomeController.update_handler.refresh()
                        }
                    }
                }
            }

            ViewContainer {
                objectName: "deviceManagerCard"
                Layout.fillWidth: true
                //% "Device Manager"
                title: qsTrId("device-manager")
                topContentPadding: 25
                leftContentPadding: -10
                rightContentPadding: -10
                bottomContentPadding: 15

                ListView {
                    id: deviceList
                    objectName: "deviceList"
                    interactive: false
                    implicitHeight: contentHeight
                    spacing: H.Theme.spacing
                    model: HomeController.devices

                    delegate: DeviceManagerDelegate {
                        width: ListView.view.width
                    }
                }
            }
        }
    }

    // qmllint disable unqualified
    Component {
        id: logDialog

        H.FileDialog {
            objectName: "logExportDialog"
            fileMode: H.FileDialog.SaveFile
            title: qsTrId("action-export-log")
            //% "Compressed Log File"
            nameFilters: [qsTrId("file-dialog-filter-export-log-file") + " (*.zip)"]
            defaultSuffix: "zip"
            onAccepted: {
                if (!HomeController.export_log_file(selectedFile))
                    logExportFailure.show(qsTrId("file-dialog-title-export-failed")
                                          .arg(H.UserText.shown(H.FilePaths.shownPath(selectedFile))),
                                          HomeController.last_file_error());
                destroy();
            }
            onRejected: destroy()
        }
    }
    // qmllint enable unqualified
    FileFailureDialog {
        id: logExportFailure
        objectName: "logExportFailure"
    }
}
