import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts
import Ostrel.App
import Ostrel.Highlight as H

// A predefined standard curve: its parameter values typed in, or loaded from an earlier result
// evaluated with the same fitting method.
ColumnLayout {
    id: curveEditor

    required property var parameterModel
    required property string formulaSource
    required property var assayModel
    property bool editable: true
    property bool withLoadButton: true
    property bool isNew: false
    property ProtocolError protocolError: null
    property int errorType: ProtocolError.General
    readonly property Popup loadPopup: resultsPopup

    signal assaySelected(var assay)

    spacing: H.Theme.spacing

    FittingParameter {
        id: parameters
        objectName: "fittingParameter"
        model: curveEditor.parameterModel
        formula_source: curveEditor.formulaSource
        editable: curveEditor.editable
        withLoadButton: curveEditor.withLoadButton
        onLoadClicked: resultsPopup.open()
    }

    Popup {
        id: resultsPopup
        objectName: "resultsPopup"
        modal: true

        contentItem: RowLayout {
            DocumentSelector {
                id: results
                objectName: "resultSelector"
                Layout.preferredHeight: 300
                Layout.minimumWidth: 300
                //% "Results"
                title: qsTrId("results-title")
                model: curveEditor.assayModel
                currentDocument: undefined
                // The results are listed as they load: until then the list is not whole.
                loading: ResultController.loading || AppController.databaseMigrating
                newVisible: false
                importVisible: false
                //% "Untitled Result"
                defaultName: qsTrId("untitled-result-name")
                documentFromModelData: modelData => modelData.assay

                Binding on filterText {
                    value: curveEditor.assayModel ? curveEditor.assayModel.filter : ""
                }
                Binding on sortingValue {
                    value: curveEditor.assayModel ? curveEditor.assayModel.sorting : DocumentSortFilterModel.SortByDate
                }
                onFilterTextChanged: if (curveEditor.assayModel) curveEditor.assayModel.filter = filterText
                onSortingValueChanged: if (curveEditor.assayModel) curveEditor.assayModel.sorting = sortingValue
                onItemClicked: modelData => {
                    curveEditor.assaySelected(modelData.assay);
                    resultsPopup.close();
                }
            }
        }
    }

    ProtocolWarning {
        objectName: "parameterWarning"
        // As wide as the parameters want to be, not as they were laid out: a width read back from
        // this layout would lay it out again, over and over while the text wraps anew.
        Layout.preferredWidth: parameters.implicitWidth
        isNew: curveEditor.isNew
        protocolError: curveEditor.protocolError
        errorType: curveEditor.errorType
    }
}
