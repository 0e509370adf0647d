import QtQuick.Controls.Material as M

// The Material check box, in the accent colour.
M.CheckBox {
}
