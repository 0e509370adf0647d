import QtQuick

// The step cards of a readout's strip that exist: those its list shows and those it keeps.
QtObject {
    function made(item) {
        let count = 0;
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i];
            count += child.objectName.startsWith("stepCard") ? 1 : made(child);
        }
        return count;
    }

    // As many as two views of the strip hold (the one shown, and a part on either side the list
    // keeps ready), and the current one; `view` is the strip's view.
    function bound(view) {
        return 2 * Math.ceil(view.width / 175) + 1;
    }
}
