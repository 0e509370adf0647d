import QtQuick
import QtTest
import Ostrel.App
import Ostrel.Foundation as F

TestCase {
    id: testCase
    name: "DeviceImage"
    when: windowShown
    // What the tests create is shown, so visibility is what a user would see.
    visible: true

    Component {
        id: typedImage
        TypedDeviceImage {
            type: -1
            occupied: F.DeviceModel.Undetermined
            initialized: false
            partsAligned: false
            refNo: ""
        }
    }

    function layers(image) {
        const found = [];
        for (let i = 0; i < image.children.length; ++i)
            if (image.children[i] instanceof Image)
                found.push(image.children[i]);
        return found;
    }

    function test_pictures_data() {
        return [
            { tag: "pelquin not initialised", type: TypedDeviceModel.Pelquin, initialized: false,
              occupied: F.DeviceModel.Occupied, folder: "plq", status: DeviceImage.NoContainer, count: 3 },
            { tag: "pelquin with cuvette", type: TypedDeviceModel.Pelquin, initialized: true,
              occupied: F.DeviceModel.Occupied, folder: "plq", status: DeviceImage.ContainerInside, count: 3 },
            { tag: "pelquin empty", type: TypedDeviceModel.Pelquin, initialized: true,
              occupied: F.DeviceModel.Empty, folder: "plq", status: DeviceImage.ContainerBeside, count: 3 },
            { tag: "zorvane undetermined", type: TypedDeviceModel.Zorvane, occupied: F.DeviceModel.Undetermined,
              folder: "zrv", status: DeviceImage.ContainerBeside, count: 2 },
            { tag: "miravex open", type: TypedDeviceModel.Miravex, occupied: F.DeviceModel.Undetermined,
              partsAligned: false, folder: "mvx", status: DeviceImage.DeviceOpen, count: 4 },
            { tag: "miravex closed", type: TypedDeviceModel.Miravex, occupied: F.DeviceModel.Undetermined,
              partsAligned: true, folder: "mvx", status: DeviceImage.NoContainer, count: 4 },
            { tag: "miravex other reference", type: TypedDeviceModel.Miravex, occupied: F.DeviceModel.Occupied,
              refNo: "R9170", folder: "mvx-alt", status: DeviceImage.ContainerInside, count: 4 },
            { tag: "automated zorvane", type: TypedDeviceModel.ZorvaneAuto, occupied: F.DeviceModel.Empty,
              folder: "zrvauto", status: DeviceImage.ContainerBeside, count: 4 },
        ];
    }

    function test_pictures(data) {
        const image = createTemporaryObject(typedImage, testCase, {
            type: data.type, occupied: data.occupied, initialized: data.initialized ?? false,
            partsAligned: data.partsAligned ?? false, refNo: data.refNo ?? "" });
        compare(image.item.device, data.folder);
        compare(image.item.status, data.status);
        const shown = layers(image.item).filter(layer => layer.source.toString() !== "");
        compare(shown.length, data.count);
        for (const layer of shown)
            tryCompare(layer, "status", Image.Ready);
    }

    function test_theBaseStaysAndTheStateFades() {
        const image = createTemporaryObject(typedImage, testCase, {
            type: TypedDeviceModel.Miravex, occupied: F.DeviceModel.Empty });
        const [none, inside, beside, open] = layers(image.item);
        tryCompare(beside, "opacity", 1);
        compare(inside.opacity, 0);
        image.occupied = F.DeviceModel.Occupied;
        tryCompare(inside, "opacity", 1);
        tryCompare(beside, "opacity", 0);
        compare(none.opacity, 1);
        compare(open.opacity, 0);
    }

    function test_anUnknownReaderShowsNothing() {
        const image = createTemporaryObject(typedImage, testCase, { type: -1 });
        compare(image.item, null);
        compare(image.implicitWidth, 0);
        compare(image.implicitHeight, 0);
    }

    function test_aChangeOfReferenceSwitchesTheFolderInPlace() {
        const image = createTemporaryObject(typedImage, testCase, {
            type: TypedDeviceModel.Miravex, occupied: F.DeviceModel.Empty });
        const picture = image.item;
        compare(picture.device, "mvx");
        compare(image.implicitWidth, 145);
        image.refNo = "R9170";
        compare(image.item, picture);
        compare(picture.device, "mvx-alt");
        image.type = TypedDeviceModel.Pelquin;
        verify(image.item !== picture);
        compare(image.item.device, "plq");
    }
}
