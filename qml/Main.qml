import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ostrel.App
import Ostrel.Highlight as H

// The one application window: the theme of the kit, and either the welcome page (until a reader
// type is known) or the workspace.
ApplicationWindow {
    id: window

    readonly property var settings: AppController.settings

    function theme() {
        if (settings.custom_application === ApplicationSettings.Tamberix)
            return tamberixThemeData.text;
        if (settings.theme === ApplicationSettings.Dark)
            return H.Theme.darkThemeData;
        return H.Theme.lightThemeData;
    }

    function applyBranding() {
        H.Theme.setGlobalThemeData(theme());
    }

    width: 1600
    height: 800
    visible: true
    // The product's name is no text to translate; the preview mark is.
    //% " (PREVIEW — NOT FOR PRODUCTION USE)"
    title: "Kivo" + (settings.previewApp ? qsTrId("app-window-title-preview") : "")

    Material.theme: H.Theme.dark ? Material.Dark : Material.Light
    Material.accent: H.Theme.accent
    Material.foreground: H.Theme.foreground
    Material.background: H.Theme.background

    // Set once the user chose to quit although changes could not be saved.
    property bool quitWithoutSaving: false

    Component.onCompleted: applyBranding()
    // The field that had the focus finishes its edit, so its last value is written before the end.
    // A value its field cannot take, or changes that cannot be saved, are lost by quitting: the
    // user is asked first.
    onClosing: close => {
        if (!window.quitWithoutSaving && !H.Edits.take(window.contentItem)) {
            close.accepted = false;
            unsavedEditQuitConfirmation.open();
            return;
        }
        sacrificialAnode.forceActiveFocus();
        if (AppController.changesNotSaved && !window.quitWithoutSaving) {
            close.accepted = false;
            unsavedQuitConfirmation.open();
        }
    }

    // A quit that no window's closing asked for (the system ends the application) still keeps the
    // value being typed.
    Connections {
        target: Qt.application
        function onAboutToQuit() {
            H.Edits.take(window.contentItem);
        }
    }

    Connections {
        target: window.settings

        function onTheme_changed() {
            window.applyBranding();
        }
        function onCustom_application_changed() {
            window.applyBranding();
        }
    }

    FocusScope {
        id: sacrificialAnode
        objectName: "sacrificialAnode"
    }

    Pane {
        id: backdrop
        anchors.fill: parent
        Material.background: H.Theme.shadedBackground
    }

    Loader {
        id: mainLoader
        objectName: "mainLoader"
        anchors.fill: parent
        sourceComponent: window.settings.showWelcomePage ? welcomePage : workspace
    }

    ConfirmationPopup {
        id: unsavedQuitConfirmation
        objectName: "unsavedQuitConfirmation"
        anchors.centerIn: Overlay.overlay
        //% "Your latest changes could not be saved. If you quit now, they are lost."
        text: qsTrId("confirm-quit-changes-not-saved")
        //% "Quit without saving"
        actionText: qsTrId("action-quit-without-saving")
        onConfirmed: {
            window.quitWithoutSaving = true;
            window.close();
        }
    }

    ConfirmationPopup {
        id: unsavedEditQuitConfirmation
        objectName: "unsavedEditQuitConfirmation"
        anchors.centerIn: Overlay.overlay
        // The field it asks about keeps the keys, and with them the text to correct.
        focus: false
        //% "The value being typed is not one its field can take. If you quit now, it is lost."
        text: qsTrId("confirm-quit-edit-refused")
        actionText: qsTrId("action-quit-without-saving")
        onConfirmed: {
            window.quitWithoutSaving = true;
            window.close();
        }
    }

    Component {
        id: welcomePage
        WelcomePage {}
    }

    Component {
        id: workspace
        Workspace {}
    }

    H.TextLoader {
        id: tamberixThemeData
        source: "Tamberix.theme"
    }
}
