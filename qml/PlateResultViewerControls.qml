import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// The heat map's colour-scale settings: manual maximum and minimum, each with a reset, and the
// logarithmic scale. Every edit acts on the model at once; there is nothing to apply.
ColumnLayout {
    id: controls

    required property PlateResultModel plateResultModel

    spacing: H.Theme.spacing

    Label {
        //% "Scale"
        text: qsTrId("heatmap-scale-label")
    }
    ScaleBoundField {
        objectName: "maxField"
        // The typed bound while one is set, else the scale's own end.
        bound: !controls.plateResultModel ? NaN
               : controls.plateResultModel.hasMaxOverride ? controls.plateResultModel.maxOverride
               : controls.plateResultModel.effectiveMax
        overridden: controls.plateResultModel ? controls.plateResultModel.hasMaxOverride : false
        //% "Maximum"
        placeholderText: qsTrId("heatmap-upper-bound")
        onValueCommitted: value => {
            if (controls.plateResultModel)
                controls.plateResultModel.maxOverride = value;
        }
        onCleared: {
            if (controls.plateResultModel)
                controls.plateResultModel.clearMaxOverride();
        }
    }
    ScaleBoundField {
        objectName: "minField"
        bound: !controls.plateResultModel ? NaN
               : controls.plateResultModel.hasMinOverride ? controls.plateResultModel.minOverride
               : controls.plateResultModel.effectiveMin
        overridden: controls.plateResultModel ? controls.plateResultModel.hasMinOverride : false
        //% "Minimum"
        placeholderText: qsTrId("heatmap-lower-bound")
        onValueCommitted: value => {
            if (controls.plateResultModel)
                controls.plateResultModel.minOverride = value;
        }
        onCleared: {
            if (controls.plateResultModel)
                controls.plateResultModel.clearMinOverride();
        }
    }
    H.CheckBox {
        id: logarithmic
        objectName: "logarithmicCheckBox"
        //% "Logarithmic"
        text: qsTrId("axis-logarithmic")
        onToggled: {
            if (controls.plateResultModel)
                controls.plateResultModel.scaleMode = checked ? PlateResultModel.Logarithmic : PlateResultModel.Linear;
        }

        // After the event: a refused write shows the model's state again.
        Binding on checked {
            value: (controls.plateResultModel ? controls.plateResultModel.scaleMode : PlateResultModel.Linear)
                   === PlateResultModel.Logarithmic
            delayed: true
        }
    }

    component ScaleBoundField: BoundField {
        id: field

        property bool overridden: false

        Layout.topMargin: 0
        rightPadding: reset.width + H.Theme.spacing

        H.Button {
            id: reset
            objectName: "resetButton"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            anchors.topMargin: field.titleRoom
            visible: field.overridden
            flat: true
            icon.name: "arrow-u-up-left"
            //% "Reset"
            toolTip.text: qsTrId("heatmap-reset-limits")
            onClicked: field.cleared()
        }
    }
}
