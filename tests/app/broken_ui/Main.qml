import QtQuick
import QtQuick.Controls

// Does not compile: start-up must end with -1 when its root object cannot be created.
ApplicationWindow {
    visible: true
    title: "Kivo"
    width: }
