import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The application shell: the navigation pane on the left; the notifications above the page
// stack on the right. Besides the user's clicks, the controllers' signals switch the page.
Item {
    id: workspace

    readonly property NavigationTargets navigationTarget: NavigationTargets {}
    readonly property bool protocolsEnabled: AppController.hasFeature(AppController.Protocols)

    function show(page) {
        mainViewStack.currentIndex = page;
    }

    // The user's own switch: the page left hands its edit in progress back first, and stays
    // while that cannot be taken.
    function go(page) {
        if (H.Edits.take(workspace))
            workspace.show(page);
    }

    Connections {
        target: ProtocolController
        enabled: workspace.protocolsEnabled

        function onProtocol_imported() {
            workspace.show(workspace.navigationTarget.protocol);
        }
        function onJob_started() {
            workspace.show(workspace.navigationTarget.readout);
        }
    }
    Connections {
        target: ReadoutController
        function onDevice_manager_requested(device) {
            workspace.show(workspace.navigationTarget.home);
            HomeController.highlight_device(device);
        }
    }
    // A finished readout is shown as the current result. (The tools do not know the assay's base.)
    Connections {
        // qmllint disable type
        target: ReadoutController.current_workflow ? ReadoutController.current_workflow.assay : null
        // qmllint enable type
        function onFinished() {
            ResultController.current_assay = ReadoutController.current_workflow.assay;
            workspace.show(workspace.navigationTarget.result);
        }
    }

    RowLayout {
        id: mainLayout
        objectName: "mainLayout"
        anchors.fill: parent
        spacing: 0

        Control {
            id: viewNavigationPane
            objectName: "viewNavigationPane"

            // A narrow window starts with the pane collapsed, so the page keeps room for its
            // actions; the user's click decides from then on.
            property bool expanded: workspace.width >= 1200

            Layout.fillHeight: true
            Layout.margins: H.Theme.padding
            Layout.maximumWidth: expanded ? 160 : 58
            Layout.preferredWidth: expanded ? 160 : 58

            contentItem: ColumnLayout {
                spacing: 5

                H.Button {
                    objectName: "collapseNavigationButton"
                    Layout.preferredWidth: 30
                    Layout.preferredHeight: 30
                    Layout.margins: 5
                    Layout.alignment: Qt.AlignRight
                    flat: true
                    Material.accent: H.Theme.foreground
                    icon.name: viewNavigationPane.expanded ? "caret-left" : "caret-right"
                    //% "Toggle navigation"
                    toolTip.text: qsTrId("action-collapse-navigation")
                    onClicked: viewNavigationPane.expanded = !viewNavigationPane.expanded
                }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.maximumHeight: 20
                }
                NavigationButton {
                    //% "Home"
                    readonly property string title: qsTrId("navigation-home")

                    objectName: "homeNavigationButton"
                    Layout.fillWidth: true
                    icon.name: "house"
                    text: viewNavigationPane.expanded ? title : ""
                    toolTip.text: viewNavigationPane.expanded ? "" : title
                    active: mainViewStack.currentIndex === workspace.navigationTarget.home
                    onClicked: workspace.go(workspace.navigationTarget.home)
                }
                Item {
                    Layout.minimumHeight: 18
                }
                Repeater {
                    model: [
                        //% "Protocols"
                        { title: qsTrId("navigation-protocols"), icon: "clipboard",
                          page: workspace.navigationTarget.protocol, shown: workspace.protocolsEnabled },
                        //% "Readout"
                        { title: qsTrId("navigation-readout"), icon: "play",
                          page: workspace.navigationTarget.readout, shown: true },
                        //% "Results"
                        { title: qsTrId("navigation-results"), icon: "clipboard-text",
                          page: workspace.navigationTarget.result, shown: true }
                    ]

                    // qmllint disable unqualified
                    NavigationButton {
                        required property var modelData

                        objectName: "navigationButton" + modelData.page
                        Layout.fillWidth: true
                        visible: modelData.shown
                        icon.name: modelData.icon
                        text: viewNavigationPane.expanded ? modelData.title : ""
                        toolTip.text: viewNavigationPane.expanded ? "" : modelData.title
                        active: mainViewStack.currentIndex === modelData.page
                        onClicked: workspace.go(modelData.page)
                    }
                    // qmllint enable unqualified
                }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            NotificationArea {
                Layout.fillWidth: true
                Layout.topMargin: H.Theme.padding
                Layout.leftMargin: H.Theme.padding
                Layout.rightMargin: H.Theme.padding
            }

            // Each page is made on its first visit and then kept, so the start builds only the
            // page it shows and a page comes back as the user left it. The readout and results
            // pages are named by their files: their types (plots, tables, effects) load on the
            // first visit, not with the start's first page.
            StackLayout {
                id: mainViewStack
                objectName: "mainViewStack"
                Layout.fillWidth: true
                Layout.fillHeight: true
                currentIndex: workspace.protocolsEnabled ? workspace.navigationTarget.protocol
                                                         : workspace.navigationTarget.readout

                PageLoader {
                    objectName: "protocolPageLoader"
                    page: workspace.navigationTarget.protocol
                    sourceComponent: SetupView {}
                }
                PageLoader {
                    objectName: "readoutPageLoader"
                    page: workspace.navigationTarget.readout
                    source: "ReadoutView.qml"
                }
                PageLoader {
                    objectName: "resultPageLoader"
                    page: workspace.navigationTarget.result
                    source: "ResultView.qml"
                }
                PageLoader {
                    objectName: "homePageLoader"
                    page: workspace.navigationTarget.home
                    sourceComponent: HomeView {}
                }
            }
        }
    }

    Connections {
        target: ResultController
        function onAssay_imported() {
            workspace.show(workspace.navigationTarget.result);
        }
    }

    // A page of the stack: made when it is first shown, kept from then on.
    component PageLoader: KeptLoader {
        id: pageLoader

        required property int page
        readonly property StackLayout stack: pageLoader.parent as StackLayout

        shown: pageLoader.stack !== null && pageLoader.stack.currentIndex === pageLoader.page
    }

    // The pages by their place in the page stack.
    component NavigationTargets: QtObject {
        readonly property int protocol: 0
        readonly property int readout: 1
        readonly property int result: 2
        readonly property int home: 3
    }
}
