import QtQuick.Controls.Material as M

// The Material switch, in the accent colour.
M.Switch {
}
