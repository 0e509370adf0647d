import QtQuick
import QtQuick.Layouts

// Takes the free space of the layout it stands in.
Item {
    Layout.fillWidth: true
    Layout.fillHeight: true
}
