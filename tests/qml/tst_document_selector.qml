import QtQuick
import QtTest
import Ostrel.App

TestCase {
    id: testCase
    name: "DocumentSelector"
    when: windowShown
    // What the tests create is shown, so visibility is what a user would see.
    visible: true
    width: 400
    height: 900

    readonly property var protocols: ProtocolController.protocols
    // The protocols made here, as the controller handed them out (the model's own invokables
    // would hand them to the JavaScript engine).
    property var created: []

    Component {
        id: selectorComponent
        DocumentSelector {
            anchors.fill: parent
            model: ProtocolController.protocols
            currentDocument: ProtocolController.current_protocol
            documentFromModelData: modelData => modelData.protocol

            // The selector writes these itself; Binding elements keep following the model after that.
            Binding on filterText {
                value: ProtocolController.protocols.filter
            }
            Binding on sortingValue {
                value: ProtocolController.protocols.sorting
            }

            onFilterTextChanged: ProtocolController.protocols.filter = filterText
            onSortingValueChanged: ProtocolController.protocols.sorting = sortingValue
        }
    }

    // A QML list as a JavaScript array.
    function array(list) {
        const out = [];
        for (let i = 0; i < list.length; ++i)
            out.push(list[i]);
        return out;
    }

    function initTestCase() {
        tryVerify(() => !ProtocolController.loading);
        for (const name of ["beta assay", "Alpha assay", "gamma"]) {
            const before = ProtocolController.current_protocol;
            ProtocolController.create_protocol();
            tryVerify(() => ProtocolController.current_protocol !== before);
            ProtocolController.current_protocol.name = name;
            created.push(ProtocolController.current_protocol);
        }
    }

    function cleanup() {
        protocols.filter = "";
        protocols.sorting = DocumentSortFilterModel.SortByDate;
        for (const protocol of created)
            protocol.starred = false;
    }

    function rows(selector) {
        const list = findChild(selector, "documentList");
        list.forceLayout();
        return array(list.contentItem.children).filter(child => child.primaryLabel !== undefined && child.visible)
            .sort((a, b) => a.y - b.y);
    }

    // The names the rows show, without the isolates that set each apart.
    function names(selector) {
        return rows(selector).map(row => row.primaryLabel.replace(/^\u2068(.*)\u2069$/, "$1"));
    }

    function test_searchFiltersByName() {
        const selector = createTemporaryObject(selectorComponent, testCase);
        const search = findChild(selector, "searchField");
        search.text = "ASSAY";
        compare(protocols.filter, "ASSAY");
        tryVerify(() => names(selector).length === 2);
        search.text = "";
        tryVerify(() => names(selector).length === 3);
    }

    function test_sortByNameAndBack() {
        const selector = createTemporaryObject(selectorComponent, testCase);
        const menu = findChild(selector, "sortMenu");
        menu.currentIndex = 1;
        compare(protocols.sorting, DocumentSortFilterModel.SortByName);
        tryVerify(() => names(selector).join() === "Alpha assay,beta assay,gamma");
        protocols.sorting = DocumentSortFilterModel.SortByDate;
        tryCompare(menu, "currentIndex", 0);
        tryVerify(() => names(selector)[0] === "gamma");
    }

    function test_favouritesGroupAboveTheOthers() {
        const selector = createTemporaryObject(selectorComponent, testCase);
        const list = findChild(selector, "documentList");
        compare(list.section.property, "");
        created[2].starred = true;
        tryVerify(() => protocols.groupFavorites);
        compare(list.section.property, "starred");
        tryVerify(() => rows(selector)[0].model.starred === true);
        protocols.filter = "assay";
        tryVerify(() => names(selector).length === 2);
        verify(!protocols.groupFavorites);
    }

    function test_theCurrentRowAndTheActions() {
        const selector = createTemporaryObject(selectorComponent, testCase);
        let clicked = null;
        selector.itemClicked.connect(data => clicked = data.protocol);
        const first = rows(selector)[0];
        mouseClick(first);
        verify(clicked !== null);
        ProtocolController.current_protocol = clicked;
        tryVerify(() => rows(selector)[0].current);
        selector.newVisible = false;
        selector.importVisible = false;
        verify(!findChild(selector, "actionPill").visible);
    }
}
