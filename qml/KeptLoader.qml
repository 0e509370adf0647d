import QtQuick

// A loader whose item is made the first time it is `shown` and kept from then on: a page or a
// set of cards costs its creation once, and comes back as the user left it. It takes no room and
// is hidden while not shown.
Loader {
    id: loader

    property bool shown: false
    property bool made: false

    active: loader.made || loader.shown
    visible: loader.shown && loader.status === Loader.Ready
    onShownChanged: {
        if (loader.shown)
            loader.made = true;
    }
}
