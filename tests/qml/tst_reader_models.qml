import QtQuick
import QtTest
import Ostrel.App

// The pages find a reader model's views from its protocols and its readers alone.
TestCase {
    id: testCase
    name: "ReaderModels"

    Component {
        id: zorvaneProtocol
        ZorvaneProtocol {}
    }
    Component {
        id: miravexProtocol
        MiravexProtocol {}
    }
    Component {
        id: undecidedProtocol
        UndecidedProtocol {}
    }

    function test_everyRegisteredModelShowsItsViews() {
        compare(ReaderModels.models.map(views => views.name), Array.from(builtReaderModels));
        for (const views of ReaderModels.models) {
            verify(views instanceof ReaderModelViews, views.name);
            verify(views.deviceParametersEditor !== "", views.name);
            verify(views.setupCards !== "", views.name);
        }
    }

    function test_aProtocolFindsItsModelsViews_data() {
        return [
            { tag: "zorvane", protocol: zorvaneProtocol, views: "zorvane" },
            { tag: "miravex", protocol: miravexProtocol, views: "miravex" },
            { tag: "undecided", protocol: undecidedProtocol, views: null },
        ];
    }
    function test_aProtocolFindsItsModelsViews(data) {
        const protocol = createTemporaryObject(data.protocol, testCase);
        compare(ReaderModels.of_protocol(protocol)?.name ?? null, data.views);
    }

    function test_aReaderFindsItsModelsViews_data() {
        return [
            { tag: "pelquin", type: TypedDeviceModel.Pelquin, views: "pelquin" },
            { tag: "zorvane", type: TypedDeviceModel.Zorvane, views: "zorvane" },
            { tag: "automated zorvane", type: TypedDeviceModel.ZorvaneAuto, views: "zorvane" },
            { tag: "miravex", type: TypedDeviceModel.Miravex, views: "miravex" },
            { tag: "unknown", type: -1, views: null },
        ];
    }
    function test_aReaderFindsItsModelsViews(data) {
        compare(ReaderModels.of_device(data.type)?.name ?? null, data.views);
    }

    function test_whatIsNoProtocolHasNoViews() {
        compare(ReaderModels.of_protocol(null), null);
        compare(ReaderModels.of_protocol(testCase), null);
    }
}
