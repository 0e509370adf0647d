import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The options that refine a regression fit: forcing a polynomial's constant term to zero and the
// weighting of the points. Bound to a protocol it writes them there; without one (the results
// page) the owner feeds the values in and handles the edit signals.
ColumnLayout {
    id: options

    property BaseProtocol protocol: null
    property int fittingMode: protocol ? protocol.fittingMode : -1
    property bool forceZeroIntercept: protocol ? protocol.forceZeroIntercept : false
    property int fittingWeightMode: protocol ? protocol.fittingWeightMode : 0
    readonly property bool active: (protocol !== null && protocol.analysis === Protocol.Regression) || fittingMode >= 0
    readonly property bool fittingOptionsAvailable: active && !(protocol !== null && protocol.standardPredefined)
    readonly property bool polynomial: fittingMode === Protocol.LinearRegression
                                       || fittingMode === Protocol.QuadraticRegression
                                       || fittingMode === Protocol.CubicRegression

    signal forceZeroInterceptEdited(bool checked)
    signal fittingWeightModeEdited(int index)

    spacing: H.Theme.spacing

    RowLayout {
        objectName: "forceZeroRow"
        visible: options.fittingOptionsAvailable && options.polynomial
        spacing: H.Theme.spacing

        H.CheckBox {
            id: forceZero
            objectName: "forceZeroCheck"
            Layout.alignment: Qt.AlignTop | Qt.AlignLeft

            Binding on checked {
                value: options.visible && options.forceZeroIntercept
            }
            onToggled: {
                if (options.protocol)
                    options.protocol.forceZeroIntercept = checked;
                options.forceZeroInterceptEdited(checked);
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Label {
                //% "Force constant term to zero"
                text: qsTrId("evaluation-force-zero-intercept")
            }
            Label {
                Layout.fillWidth: true
                //% "Forces the constant term of the equation to zero, making the calibration curve pass through the origin."
                text: qsTrId("help-evaluation-force-zero-intercept")
                wrapMode: Text.Wrap
                color: H.Theme.shadedForeground
            }
        }
    }

    RowLayout {
        objectName: "weightingRow"
        Layout.fillWidth: true
        visible: options.fittingOptionsAvailable && options.fittingMode !== Protocol.NoFitting
                 && options.fittingMode !== Protocol.PointToPoint
                 && options.fittingMode !== Protocol.NaturalSplineInterpolation
                 && options.fittingMode !== Protocol.LogLinPointToPoint
        spacing: H.Theme.spacing

        Label {
            // The inputs of the card's rows start in one column.
            Layout.minimumWidth: 130
            //% "Weighting"
            text: qsTrId("evaluation-weight-mode")
        }
        H.ComboBox {
            id: weighting
            objectName: "weightingCombo"
            model: [
                //% "Unweighted"
                qsTrId("weight-mode-unit"),
                //% "1/y"
                qsTrId("weight-mode-inverse-y"),
                //% "1/y²"
                qsTrId("weight-mode-inverse-y-squared")
            ]

            Binding on currentIndex {
                value: options.visible ? options.fittingWeightMode : -1
            }
            onActivated: index => {
                if (options.protocol)
                    options.protocol.fittingWeightMode = index;
                options.fittingWeightModeEdited(index);
            }
        }
    }
}
