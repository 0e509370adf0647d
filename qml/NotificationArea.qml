import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import Ostrel.App
import Ostrel.Highlight as H

// The application's notifications, one entry under the other; it takes no room while there are
// none. The workspace shows it above its pages, and the welcome page above its steps, so a refused
// file or a full disk is told before the first reader type is known too.
Pane {
    id: area

    objectName: "notificationArea"
    visible: notificationList.count > 0
    padding: 0
    Material.background: "transparent"

    ListView {
        id: notificationList
        objectName: "notificationList"
        width: area.availableWidth
        implicitHeight: contentHeight
        spacing: H.Theme.spacing
        interactive: false
        model: AppController.notifications

        delegate: NotificationDelegate {
            width: ListView.view.width
        }
    }
}
