import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The readout page: the readers on the left; on the right, by the current reader and its
// readout, the prompt to attach or reconnect a reader, the protocol choice, the quick set-up of a
// readout without a stored protocol, or the running readout.
Item {
    id: page

    // The tools do not know the device type of the controller's property.
    // qmllint disable type
    readonly property var currentDevice: ReadoutController.current_device
    // qmllint enable type
    readonly property bool hasDevice: currentDevice !== null
    readonly property bool hasOpenDevice: hasDevice && currentDevice.isOpen
    readonly property bool hasActiveWorkflow: hasDevice && ReadoutController.current_workflow !== null
    readonly property bool hasProtocolErrors: ReadoutController.currentProtocolErrorsList.length > 0
    property bool quickProtocolNeedsSetup: false
    // The reader could not be given a protocol of its own for a readout without a stored one.
    property bool defaultProtocolFailed: false
    // Whether the readers' cards open and close animated: as the answer to the user's click on a
    // card. The page is made, and a reader is chosen elsewhere (a Run on the protocols page makes
    // its reader current), with the cards taking their places at once: the user who comes to the
    // page finds them standing where they stay.
    property bool cardsAnimated: false
    readonly property ReadoutStackTargets readoutStackTarget: ReadoutStackTargets {}

    // A readout without a stored protocol: a fresh protocol made for the reader, started at once,
    // or set up first when it needs choices. When none can be made nothing starts, least of all
    // the protocol chosen before.
    function readoutWithoutProtocol() {
        const before = ReadoutController.current_protocol;
        ReadoutController.set_default_device_protocol();
        if (ReadoutController.current_protocol === null || ReadoutController.current_protocol === before) {
            defaultProtocolFailed = true;
            return;
        }
        if (hasProtocolErrors)
            quickProtocolNeedsSetup = true;
        else
            ReadoutController.start_workflow();
    }

    onVisibleChanged: {
        if (!page.visible)
            page.cardsAnimated = false;
    }

    Connections {
        target: ReadoutController
        function onCurrent_device_changed() {
            page.quickProtocolNeedsSetup = false;
            page.defaultProtocolFailed = false;
        }
        function onCurrent_protocol_changed() {
            if (ReadoutController.current_protocol !== null)
                page.defaultProtocolFailed = false;
        }
    }

    RowLayout {
        anchors.fill: parent
        spacing: 16

        ViewContainer {
            id: deviceListPane
            objectName: "deviceListPane"
            Layout.fillHeight: true
            Layout.preferredWidth: 300
            Layout.minimumWidth: 300
            Layout.topMargin: H.Theme.spacing
            Layout.bottomMargin: -H.Theme.spacing
            Layout.leftMargin: H.Theme.spacing
            //% "Device"
            title: qsTrId("title-device-list")
            clipContent: false
            // The scroll area reaches past the content, so the cards' shadows are not cut off.
            leftContentPadding: -H.Theme.spacing
            rightContentPadding: -H.Theme.spacing
            Material.background: H.Theme.semiShadedBackground

            ScrollView {
                id: deviceScroll
                clip: true
                ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                ScrollBar.vertical: H.ScrollBar {
                    parent: deviceScroll
                    view: deviceScroll.contentItem as Flickable
                    x: deviceScroll.width - width
                    height: deviceScroll.height
                }

                ListView {
                    id: deviceList
                    objectName: "readoutDeviceList"
                    leftMargin: H.Theme.spacing
                    spacing: H.Theme.spacing
                    topMargin: 2
                    model: ReadoutController.devices
                    footer: Item {
                        height: H.Theme.verticalMargin
                    }

                    delegate: ReadoutDeviceDelegate {
                        width: ListView.view.width - 2 * H.Theme.spacing
                        // qmllint disable unqualified
                        animated: page.cardsAnimated
                        onChosenByClick: page.cardsAnimated = true
                        // qmllint enable unqualified
                    }
                }
            }
        }

        StackLayout {
            id: readoutStack
            objectName: "readoutStack"
            Layout.fillWidth: true
            Layout.fillHeight: true
            currentIndex: page.hasActiveWorkflow ? page.readoutStackTarget.readout
                : page.hasOpenDevice && page.quickProtocolNeedsSetup ? page.readoutStackTarget.protocolSetup
                : page.hasOpenDevice ? page.readoutStackTarget.protocolSelection
                : page.readoutStackTarget.selectDevicePrompt

            Item {
                objectName: "selectDevicePrompt"

                PromptLabel {
                    objectName: "devicePromptLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    x: 100
                    iconName: "plugs"
                    iconWeight: H.Icon.Regular
                    //% "Reconnect Device"
                    text: page.hasDevice ? qsTrId("prompt-reconnect-device")
                                         //% "Attach Device"
                                         : qsTrId("prompt-attach-device")
                }
            }

            Item {
                objectName: "protocolSelection"

                DocumentSelector {
                    id: protocolSelector
                    objectName: "readoutProtocolSelector"
                    width: 300
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: H.Theme.spacing
                    //% "Protocols"
                    title: qsTrId("protocols-title")
                    model: ReadoutController.protocols
                    loading: ReadoutController.loading || AppController.databaseMigrating
                    newVisible: false
                    importVisible: false
                    topButton.visible: true
                    //% "Readout without Protocol"
                    topButton.text: qsTrId("readout-without-protocol")
                    topButton.icon.name: "play"
                    //% "Untitled Protocol"
                    defaultName: qsTrId("untitled-protocol-name")
                    documentFromModelData: modelData => modelData.protocol
                    currentDocument: ReadoutController.current_protocol ?? ProtocolController.current_protocol

                    Binding on filterText {
                        value: ReadoutController.protocols.filter
                    }
                    Binding on sortingValue {
                        value: ReadoutController.protocols.sorting
                    }

                    onFilterTextChanged: ReadoutController.protocols.filter = filterText
                    onSortingValueChanged: ReadoutController.protocols.sorting = sortingValue
                    onItemClicked: modelData => {
                        ReadoutController.set_current_protocol(modelData.protocol);
                        ReadoutController.start_workflow();
                    }
                    onTopButtonClicked: page.readoutWithoutProtocol()
                }

                PromptLabel {
                    objectName: "protocolPromptLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    x: protocolSelector.width + 64
                    visible: !page.hasProtocolErrors && !page.defaultProtocolFailed
                    iconName: "clipboard"
                    iconWeight: H.Icon.Light
                    //% "Choose Protocol"
                    text: qsTrId("prompt-choose-protocol")
                }

                ColumnLayout {
                    objectName: "protocolErrorList"
                    x: protocolSelector.width + 16
                    y: 16
                    width: 438
                    spacing: H.Theme.spacing

                    H.WarningPane {
                        objectName: "defaultProtocolWarning"
                        Layout.preferredWidth: 438
                        Layout.minimumHeight: 70
                        visible: page.defaultProtocolFailed
                        //% "This reader cannot make a protocol of its own. Choose a stored protocol."
                        text: qsTrId("readout-without-protocol-unavailable")
                    }
                    Repeater {
                        model: ReadoutController.currentProtocolErrorsList

                        H.WarningPane {
                            required property string modelData

                            Layout.preferredWidth: 438
                            Layout.minimumHeight: 70
                            text: modelData
                        }
                    }
                }
            }

            Item {
                id: setupPage
                objectName: "protocolSetup"

                // The reader model's set-up of a readout without a stored protocol, if it has one.
                readonly property string quickSetupView: ReaderModels.of_protocol(ReadoutController.current_protocol)?.quickSetup ?? ""
                readonly property bool quickSetup: quickSetupView !== ""

                ScrollView {
                    id: setupScroll
                    anchors.fill: parent
                    contentWidth: availableWidth
                    contentHeight: setupColumn.implicitHeight + 2 * H.Theme.spacing + setupBar.height
                                   + setupBar.anchors.bottomMargin + H.Theme.padding
                    ScrollBar.horizontal.policy: ScrollBar.AlwaysOff
                    ScrollBar.vertical: H.ScrollBar {
                        parent: setupScroll
                        view: setupScroll.contentItem as Flickable
                        x: setupScroll.width - width
                        height: setupScroll.height
                    }

                    ColumnLayout {
                        id: setupColumn
                        x: H.Theme.spacing
                        y: H.Theme.spacing
                        width: setupScroll.availableWidth - 2 * H.Theme.spacing
                        spacing: H.Theme.spacing

                        Loader {
                            id: quickSetupLoader
                            objectName: "quickSetupLoader"
                            Layout.fillWidth: true
                            active: setupPage.quickSetup
                            // The record names the file by its path in this module.
                            source: setupPage.quickSetup ? Qt.resolvedUrl(setupPage.quickSetupView) : ""

                            Binding {
                                target: quickSetupLoader.item
                                when: quickSetupLoader.item !== null
                                property: "device"
                                value: page.currentDevice
                            }
                            Binding {
                                target: quickSetupLoader.item
                                when: quickSetupLoader.item !== null
                                property: "protocol"
                                value: ReadoutController.current_protocol
                            }
                        }
                        // Readers without a quick set-up: their protocol's errors, so the user
                        // knows why it cannot run and goes back to choose a stored one.
                        Repeater {
                            model: setupPage.quickSetup ? [] : ReadoutController.currentProtocolErrorsList

                            H.WarningPane {
                                required property string modelData

                                Layout.preferredWidth: 438
                                Layout.minimumHeight: 70
                                text: modelData
                            }
                        }
                    }
                }

                H.GlassPane {
                    id: setupBar
                    objectName: "setupActionBar"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.leftMargin: H.Theme.spacing + H.Theme.padding
                    anchors.rightMargin: H.Theme.spacing + H.Theme.padding
                    anchors.bottomMargin: H.Theme.spacing
                    backdropSource: setupScroll
                    radius: height / 2
                    Material.background: H.Theme.shadedBackground

                    RowLayout {
                        anchors.fill: parent
                        spacing: 20

                        H.Button {
                            objectName: "backButton"
                            flat: true
                            icon.name: "caret-left"
                            //% "Back"
                            text: qsTrId("action-back")
                            onClicked: page.quickProtocolNeedsSetup = false
                        }
                        H.Spacer {
                            Layout.preferredHeight: 1
                        }
                        H.Button {
                            id: quickRunButton
                            objectName: "quickRunButton"
                            visible: setupPage.quickSetup
                            highlighted: true
                            icon.name: "play"
                            //% "Run"
                            text: qsTrId("action-run")
                            onClicked: {
                                if (!H.Edits.take(quickRunButton))
                                    return;
                                const protocol = ReadoutController.current_protocol;
                                ReadoutController.start_workflow();
                                if (protocol)
                                    protocol.isNew = false;
                            }
                        }
                    }
                }
            }

            RunningReadoutPanel {
                objectName: "runningReadoutPanel"
                onAborted: page.quickProtocolNeedsSetup = false
            }
        }
    }

    // A prompt in the heading font with its icon centred above it.
    component PromptLabel: Label {
        id: prompt

        property alias iconName: promptIcon.name
        property alias iconWeight: promptIcon.weight

        font: H.Theme.font.heading
        color: H.Theme.shadedForeground

        H.Icon {
            id: promptIcon
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.top
            anchors.bottomMargin: H.Theme.verticalMargin
            size: 50
            color: H.Theme.shadedForeground
        }
    }

    component ReadoutStackTargets: QtObject {
        readonly property int selectDevicePrompt: 0
        readonly property int protocolSelection: 1
        readonly property int protocolSetup: 2
        readonly property int readout: 3
    }
}
