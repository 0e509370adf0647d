import QtQuick
import QtTest
import Ostrel.Highlight as H

TestCase {
    id: testCase
    name: "Theme"

    SignalSpy {
        id: paletteSpy
        target: H.Theme
        signalName: "palette_changed"
    }

    H.TextLoader {
        id: loader
    }

    function init() {
        H.Theme.setGlobalThemeData(H.Theme.lightThemeData);
        paletteSpy.clear();
    }

    function test_starts_light_and_switches_to_dark_and_back() {
        const lightBackground = H.Theme.background.toString();
        const lightForeground = H.Theme.foreground.toString();
        verify(!H.Theme.dark);
        verify(H.Theme.setGlobalThemeData(H.Theme.darkThemeData));
        verify(H.Theme.dark);
        compare(paletteSpy.count, 1);
        verify(!Qt.colorEqual(H.Theme.background, lightBackground));
        verify(!Qt.colorEqual(H.Theme.foreground, lightForeground));
        verify(H.Theme.setGlobalThemeData(H.Theme.lightThemeData));
        compare(paletteSpy.count, 2);
        verify(Qt.colorEqual(H.Theme.background, lightBackground));
    }

    function test_applying_the_same_data_again_changes_nothing() {
        verify(H.Theme.setGlobalThemeData(H.Theme.lightThemeData));
        compare(paletteSpy.count, 0);
    }

    function test_the_customer_theme_file_recolours_the_accent_of_the_light_theme() {
        loader.source = "file://" + kivoSourceDir + "/resources/Tamberix.theme";
        verify(loader.text.length > 0);
        const background = H.Theme.background.toString();
        verify(H.Theme.setGlobalThemeData(loader.text));
        verify(Qt.colorEqual(H.Theme.accent, "#8a0035"));
        verify(!H.Theme.dark);
        verify(Qt.colorEqual(H.Theme.background, background));
        compare(paletteSpy.count, 1);
    }

    function test_theme_data_given_as_an_object() {
        verify(H.Theme.setGlobalThemeData({"base": "Dark", "theme": {"errorForeground": "#ff0000"}}));
        verify(H.Theme.dark);
        verify(Qt.colorEqual(H.Theme.errorForeground, "#ff0000"));
    }

    function test_a_broken_theme_file_leaves_the_look_as_it_was_data() {
        return [
            {tag: "cut short", file: "broken.theme"},
            {tag: "no object", text: "[1, 2]"},
            {tag: "empty", text: ""},
            {tag: "not json", text: "accent = red"},
        ];
    }

    function test_a_broken_theme_file_leaves_the_look_as_it_was(data) {
        H.Theme.setGlobalThemeData({"base": "Light", "theme": {"accent": "#123456"}});
        paletteSpy.clear();
        let text = data.text;
        if (data.file) {
            loader.source = "fixtures/" + data.file;
            text = loader.text;
            verify(text.length > 0);
        }
        verify(!H.Theme.setGlobalThemeData(text));
        compare(paletteSpy.count, 0);
        verify(Qt.colorEqual(H.Theme.accent, "#123456"));
        verify(!H.Theme.dark);
    }

    function test_unknown_roles_and_bad_colours_are_skipped_and_the_rest_applied() {
        loader.source = "fixtures/partial.theme";
        const darkGood = (function () {
                H.Theme.setGlobalThemeData(H.Theme.darkThemeData);
                return H.Theme.goodForeground.toString();
            })();
        verify(H.Theme.setGlobalThemeData(loader.text));
        verify(H.Theme.dark);
        verify(Qt.colorEqual(H.Theme.accent, "#00695c"));
        verify(Qt.colorEqual(H.Theme.goodForeground, darkGood));
    }

    function test_an_unknown_base_is_light() {
        verify(H.Theme.setGlobalThemeData('{"base": "Sepia"}'));
        verify(!H.Theme.dark);
    }

    function test_bindings_follow_a_theme_change() {
        const swatch = createTemporaryQmlObject(
            "import QtQuick; import Ostrel.Highlight as H; Rectangle { color: H.Theme.background }", testCase);
        const before = swatch.color.toString();
        H.Theme.setGlobalThemeData(H.Theme.darkThemeData);
        verify(!Qt.colorEqual(swatch.color, before));
        verify(Qt.colorEqual(swatch.color, H.Theme.background));
    }

    function test_lengths_and_fonts() {
        compare(H.Theme.spacing, 16);
        verify(H.Theme.padding > 0 && H.Theme.padding < H.Theme.spacing);
        verify(H.Theme.horizontalMargin > 0 && H.Theme.verticalMargin > 0);
        verify(H.Theme.font.heading.pixelSize > H.Theme.font.body.pixelSize);
        verify(H.Theme.font.body.pixelSize > H.Theme.font.small.pixelSize);
        compare(H.Theme.font.body.family, "Reader");
    }

    function test_mix_weights_the_first_colour() {
        verify(Qt.colorEqual(H.Theme.mix("#000000", "#ffffff", 1), "#000000"));
        verify(Qt.colorEqual(H.Theme.mix("#000000", "#ffffff", 0), "#ffffff"));
        const quarter = H.Theme.mix("#000000", "#ffffff", 0.75);
        fuzzyCompare(quarter.r, 0.25, 0.01);
        const half = H.Theme.mix("#ff0000", "#0000ff");
        fuzzyCompare(half.r, 0.5, 0.01);
        fuzzyCompare(half.b, 0.5, 0.01);
        fuzzyCompare(H.Theme.mix("#00ff0000", "#ffff0000", 0.5).a, 0.5, 0.01);
    }

    function test_alpha_and_shades() {
        fuzzyCompare(H.Theme.withAlpha("#1565c0", 0.3).a, 0.3, 0.01);
        fuzzyCompare(H.Theme.withAlpha("#1565c0", 7).a, 1, 0.001);
        const shade = H.Theme.subtleShade("#1565c0", 0.12);
        fuzzyCompare(shade.a, 0.12, 0.01);
        fuzzyCompare(shade.b, Qt.color("#1565c0").b, 0.01);
        fuzzyCompare(H.Theme.subtleShade(H.Theme.withAlpha("#1565c0", 0.5), 0.5).a, 0.25, 0.01);
    }

    function test_variants_are_lighter_and_darker() {
        const base = Qt.color(H.Theme.componentKnown.toString());
        verify(H.Theme.lightVariant(base).hslLightness > base.hslLightness);
        verify(H.Theme.darkVariant(base).hslLightness < base.hslLightness);
        fuzzyCompare(H.Theme.lightVariant(base).hslHue, base.hslHue, 0.02);
    }

    function test_text_colour_reads_on_its_background_data() {
        return [
            {tag: "white", background: "#ffffff", dark: true},
            {tag: "black", background: "#000000", dark: false},
            {tag: "samples orange", background: "#e69f00", dark: true},
            {tag: "standards blue", background: "#0072b2", dark: false},
        ];
    }

    function test_text_colour_reads_on_its_background(data) {
        const text = H.Theme.textColor(data.background);
        compare(text.hslLightness < 0.5, data.dark);
    }

    function test_text_colour_keeps_a_readable_preferred_colour() {
        verify(Qt.colorEqual(H.Theme.textColor("#ffffff", "#1565c0"), "#1565c0"));
        verify(!Qt.colorEqual(H.Theme.textColor("#ffffff", "#eeeeee"), "#eeeeee"));
    }

    function test_the_well_categories_are_the_application_palette_in_both_themes() {
        const known = H.Theme.componentKnown.toString();
        H.Theme.setGlobalThemeData(H.Theme.darkThemeData);
        verify(Qt.colorEqual(H.Theme.componentKnown, known));
        verify(Qt.colorEqual(H.Theme.componentKnown, "#0072b2"));
        verify(Qt.colorEqual(H.Theme.componentUnknown, "#e69f00"));
        verify(Qt.colorEqual(H.Theme.componentControlBlank, "#999999"));
    }
}
