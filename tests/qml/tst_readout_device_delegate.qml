import QtQuick
import QtTest
import Ostrel.App
import Ostrel.Foundation as F

// The card of one reader in the readout page's list, over rows of its own making.
TestCase {
    id: testCase
    name: "ReadoutDeviceDelegate"
    when: windowShown
    visible: true
    width: 400
    height: 600

    Component {
        id: cardComponent
        ReadoutDeviceDelegate {
            width: 300
            name: "Reader"
            serial: "SN-1"
            initialized: true
            occupied: F.DeviceModel.Empty
            device: null
            corruptedFirmware: false
            connectionIcon: "usb"
            type: TypedDeviceModel.Pelquin
            temperature: 25.5
            refNo: ""
            partsAligned: true
        }
    }

    function cleanup() {
        bench.unplug_all();
        ReadoutController.current_device = null;
    }

    function labels(item) {
        const found = [];
        const visit = node => {
            if (node.visible === false)
                return;
            if (node.text !== undefined && typeof node.text === "string" && node.text !== "")
                found.push(node.text);
            for (let i = 0; i < node.children.length; ++i)
                visit(node.children[i]);
        };
        visit(item);
        return found;
    }

    function test_statusBlocks_data() {
        return [
            { tag: "pelquin", type: TypedDeviceModel.Pelquin, shown: ["Cuvette detected", "Device initialized"],
              hidden: ["Temperature"] },
            { tag: "zorvane", type: TypedDeviceModel.Zorvane, shown: ["Plate detected"], hidden: ["Temperature"] },
            { tag: "automated zorvane", type: TypedDeviceModel.ZorvaneAuto, shown: ["Plate detected", "Temperature", "25.50°C"],
              hidden: [] },
            { tag: "miravex", type: TypedDeviceModel.Miravex, shown: ["Plate detected", "Temperature", "25.50°C"],
              hidden: [] },
        ];
    }

    function test_statusBlocks(data) {
        const card = createTemporaryObject(cardComponent, testCase, { type: data.type });
        const block = findChild(card, "deviceStatusLayout");
        verify(block.item !== null);
        // Shown as on the selected card.
        block.opacity = 1;
        const texts = labels(block.item);
        for (const text of data.shown)
            verify(texts.indexOf(text) >= 0, text + " in " + texts);
        for (const text of data.hidden)
            verify(texts.indexOf(text) < 0, text + " not in " + texts);
    }

    function test_anUnknownModelHasNoStatusBlock() {
        const card = createTemporaryObject(cardComponent, testCase, { type: undefined });
        compare(findChild(card, "deviceStatusLayout").item, null);
    }

    function test_aCardWithoutTheCurrentReaderIsClosedAndClickable() {
        const card = createTemporaryObject(cardComponent, testCase);
        verify(!card.current);
        compare(card.state, "");
        verify(findChild(card, "selectButton").visible);
        compare(findChild(card, "deviceImageContainer").opacity, 0);
        verify(!findChild(card, "deviceManagerButton").visible);
        verify(!findChild(card, "warningPane").visible);
    }

    function test_connectionToolTips() {
        const card = createTemporaryObject(cardComponent, testCase);
        compare(findChild(card, "connectionIcon").toolTip.text, "USB");
        card.connectionIcon = "wifi";
        compare(findChild(card, "connectionIcon").toolTip.text, "WiFi");
    }

    function test_theSelectedReadersCardOpensWithItsPictureAndErrors() {
        bench.add("pelquin");
        tryVerify(() => ReadoutController.current_device !== null);
        const device = ReadoutController.current_device;
        const card = createTemporaryObject(cardComponent, testCase, { device: device, initialized: false });
        tryCompare(card, "state", "expanded");
        tryCompare(findChild(card, "deviceImageContainer"), "opacity", 1);
        const status = findChild(card, "deviceStatusLayout");
        tryVerify(() => status.opacity === 1 && status.height === status.implicitHeight, 3000, "opened");
        verify(!findChild(card, "selectButton").visible);
        verify(findChild(card, "deviceManagerButton").visible, "a reader that is not initialised needs the device manager");
        const requested = createTemporaryObject(spyComponent, testCase, {
            target: ReadoutController, signalName: "device_manager_requested" });
        findChild(card, "deviceManagerButton").clicked();
        compare(requested.count, 1);
        verify(requested.signalArguments[0][0] === device);
        bench.inject_error(257, "device-error");
        tryVerify(() => findChild(card, "warningPane").visible);
        compare(findChild(card, "warningPane").text, "Device Error");
        bench.unplug_all();
        // An unplugged reader stays current, closed, until another is chosen.
        ReadoutController.current_device = null;
        tryCompare(card, "state", "");
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
