import QtQml

// What a control's own tool tip shows (`toolTip.text`) and how soon. The tool tip itself is made
// only while it is due, so a table full of buttons carries no popups.
QtObject {
    property string text
    property int delay: 500
    property int timeout: -1
}
