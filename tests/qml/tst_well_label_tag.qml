import QtQuick
import QtQuick.Controls.Material
import QtTest
import Ostrel.App
import Ostrel.Highlight as H

// The label kind's tag and the check mark, as the readout and result pages show them.
TestCase {
    id: testCase
    name: "WellLabelTag"
    when: windowShown
    visible: true
    width: 300
    height: 200

    Component {
        id: tagComponent
        WellLabelTag {}
    }
    Component {
        id: checkComponent
        CheckMark {
            checked: false
        }
    }

    function textOf(tag) {
        return findChild(tag, "wellLabelTagText");
    }

    function test_aTagWithoutSettingsIsASample() {
        const tag = createTemporaryObject(tagComponent, testCase);
        compare(tag.width, 80);
        compare(tag.height, 25);
        compare(tag.text, "Sample");
        compare(tag.background, H.Theme.componentUnknown);
        compare(tag.foreground, H.Theme.textColor(H.Theme.componentUnknown));
        compare(textOf(tag).color, tag.foreground);
    }

    function test_kinds_data() {
        return [
            { tag: "blank", type: ReadoutsModel.Substraction, title: "Blank", colour: H.Theme.componentControlBlank,
              activeBox: H.Theme.lightVariant(H.Theme.componentControlBlank), activeText: H.Theme.componentControlBlank },
            { tag: "standard", type: ReadoutsModel.Standard, title: "Standard", colour: H.Theme.componentKnown,
              activeBox: H.Theme.lightVariant(H.Theme.componentKnown), activeText: H.Theme.componentKnown },
            { tag: "sample", type: ReadoutsModel.Sample, title: "Sample", colour: H.Theme.componentUnknown,
              activeBox: H.Theme.componentUnknown, activeText: H.Theme.darkVariant(H.Theme.componentUnknown) },
            { tag: "B0", type: ReadoutsModel.B0, title: "", colour: H.Theme.componentUnknown,
              activeBox: H.Theme.lightVariant(H.Theme.componentUnknown), activeText: H.Theme.componentUnknown }
        ];
    }

    function test_kinds(data) {
        const tag = createTemporaryObject(tagComponent, testCase, { type: data.type });
        compare(tag.text, data.title);
        compare(tag.componentColor, data.colour);
        compare(tag.background, data.colour);
        compare(tag.foreground, H.Theme.textColor(data.colour));
        tag.active = true;
        compare(tag.background, data.activeBox);
        compare(tag.foreground, data.activeText);
        tag.active = false;
        compare(tag.background, data.colour);
        compare(tag.foreground, H.Theme.textColor(data.colour));
    }

    function test_aParentReplacesTitleAndColours() {
        const tag = createTemporaryObject(tagComponent, testCase,
                                          { type: ReadoutsModel.Standard, text: "Calibrators",
                                            background: "#123456", foreground: "#fedcba" });
        compare(tag.text, "Calibrators");
        tag.type = ReadoutsModel.Substraction;
        compare(tag.text, "Calibrators");
        compare(tag.background, Qt.color("#123456"));
        compare(textOf(tag).color, Qt.color("#fedcba"));
    }

    function test_aLongTitleIsElidedWithinTheTag() {
        const tag = createTemporaryObject(tagComponent, testCase, { text: "A very long name of a label kind" });
        const label = textOf(tag);
        compare(label.width, 80);
        verify(label.truncated);
    }

    function test_theCheckMarkSwitchesIconWeightAndColourTogether() {
        const mark = createTemporaryObject(checkComponent, testCase, { size: 18 });
        compare(mark.name, "circle");
        compare(mark.weight, H.Icon.Regular);
        compare(mark.color, mark.Material.foreground);
        mark.checked = true;
        compare(mark.name, "check-circle");
        compare(mark.weight, H.Icon.Fill);
        compare(mark.color, H.Theme.goodForeground);
        mark.checked = false;
        compare(mark.name, "circle");
        compare(mark.color, mark.Material.foreground);
        compare(mark.width, 18);
    }
}
