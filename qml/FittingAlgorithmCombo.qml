import QtQuick
import Ostrel.Highlight as H

// The fitting methods in the order of their FittingMode values, so an entry's index is the mode
// the owner writes on `activated`. No fitting (-1) shows no entry.
H.ComboBox {
    id: combo

    property int fittingMode: -1
    // While false the owner sets the index itself.
    property bool bindWhen: true

    implicitWidth: 233
    model: [
        //% "Point-to-Point"
        qsTrId("evaluation-fitting-method-point-to-point"),
        //% "Linear Regression"
        qsTrId("evaluation-fitting-method-linear"),
        //% "4PL Regression"
        qsTrId("evaluation-fitting-method-4pl"),
        //% "5PL Regression"
        qsTrId("evaluation-fitting-method-5pl"),
        //% "Quadratic Regression"
        qsTrId("evaluation-fitting-method-quadratic"),
        //% "Cubic Regression"
        qsTrId("evaluation-fitting-method-cubic"),
        //% "Natural Spline"
        qsTrId("evaluation-fitting-method-natural-spline"),
        //% "Log-Linear Point to Point"
        qsTrId("evaluation-fitting-method-loglin-p2p")
    ]

    Binding on currentIndex {
        when: combo.bindWhen
        value: combo.fittingMode
    }
    // Words made anew (another language) put the box back on its first entry, while the mode the
    // binding gives has not changed: the box shows the mode again.
    onModelChanged: {
        if (combo.bindWhen)
            combo.currentIndex = combo.fittingMode;
    }
}
