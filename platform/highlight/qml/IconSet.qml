pragma Singleton
import QtQuick
import Ostrel.Highlight

// The kit's icons by name: glyphs of the Material Icons font (Apache 2.0, see resources/README.md).
// Each name has an outlined glyph for the Light, Regular and Bold weights and a filled one for
// Fill; where the font draws only one form, both are the same glyph.
QtObject {
    id: set

    readonly property FontLoader fontLoader: FontLoader {
        source: "fonts/MaterialIcons-Regular.ttf"
    }
    readonly property string fontFamily: fontLoader.name

    // name: [outlined, filled]
    readonly property var glyphs: ({
            "arrow-square-out": [0xe89e, 0xe89e],
            "arrow-up": [0xe5d8, 0xe5d8],
            "arrow-u-up-left": [0xe166, 0xe166],
            "arrows-clockwise": [0xe627, 0xe627],
            "caret-down": [0xe5cf, 0xe5cf],
            "caret-left": [0xe5cb, 0xe5cb],
            "caret-right": [0xe5cc, 0xe5cc],
            "caret-up": [0xe5ce, 0xe5ce],
            "check": [0xe5ca, 0xe5ca],
            "check-circle": [0xe92d, 0xe86c],
            "circle": [0xe836, 0xef4a],
            "clipboard": [0xe14f, 0xe14f],
            "clipboard-text": [0xe85d, 0xe85d],
            "clock-clockwise": [0xe923, 0xe923],
            "copy": [0xe14d, 0xe14d],
            "dots-three-vertical": [0xe5d4, 0xe5d4],
            "download-simple": [0xf090, 0xf090],
            "exclamation-mark": [0xe645, 0xe645],
            "export": [0xe6b8, 0xe6b8],
            "eye": [0xe8f4, 0xe8f4],
            "eye-closed": [0xe8f5, 0xe8f5],
            "file": [0xe24d, 0xe24d],
            "folder": [0xe2c7, 0xe2c7],
            "function": [0xe24a, 0xe24a],
            "hand": [0xe925, 0xe925],
            "house": [0xe88a, 0xe88a],
            "image": [0xe3f4, 0xe3f4],
            "infinity": [0xeb3d, 0xeb3d],
            "list": [0xe896, 0xe896],
            "lock": [0xe899, 0xe897],
            "lock-key-open": [0xe898, 0xe898],
            "lock-open": [0xe898, 0xe898],
            "magnifying-glass": [0xe8b6, 0xe8b6],
            "magnifying-glass-minus": [0xe900, 0xe900],
            "magnifying-glass-plus": [0xe8ff, 0xe8ff],
            "minus": [0xe15b, 0xe15b],
            "pause": [0xe034, 0xe034],
            "pencil-simple": [0xf035, 0xe3c9],
            "play": [0xe037, 0xe037],
            "plugs": [0xe63c, 0xe63c],
            "plus": [0xe145, 0xe145],
            "prohibit": [0xe14b, 0xe14b],
            "repeat": [0xe040, 0xe040],
            "seal-check": [0xef76, 0xef76],
            "sort-ascending": [0xe164, 0xe164],
            "star": [0xe83a, 0xe838],
            "trash": [0xe92e, 0xe872],
            "usb": [0xe1e0, 0xe1e0],
            "warning": [0xf083, 0xe002],
            "warning-circle": [0xe001, 0xe000],
            "wifi": [0xe63e, 0xe63e],
            "wrench": [0xe869, 0xe869],
            "x": [0xe5cd, 0xe5cd],
            "x-circle": [0xe888, 0xe5c9]
        })
    readonly property var names: Object.keys(glyphs).sort()

    // Names asked for that the set lacks, each reported once.
    property var reported: ({})

    function has(name: string): bool {
        return set.glyphs[name] !== undefined;
    }

    // The glyph text of `name` in `weight` (an Icon weight); empty for no name or an unknown one.
    function glyph(name: string, weight: int): string {
        if (name === "")
            return "";
        const codes = set.glyphs[name];
        if (codes === undefined) {
            if (!set.reported[name]) {
                set.reported[name] = true;
                console.warn("The icon set has no icon named", name);
            }
            return "";
        }
        return String.fromCharCode(weight === Icon.Fill ? codes[1] : codes[0]);
    }
}
