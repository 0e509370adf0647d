#pragma once

namespace osr::foundation::data {

// What taking a document out of its list found. A user who deleted it is told of anything but
// Removed: nothing was taken from the database.
enum class Removal {
    Removed,
    // No row of the list holds it.
    NotListed,
    // Its row went, but the database no longer held it, nor waited to write it: another program
    // removed it without a word to this one.
    NotStored,
};

} // namespace osr::foundation::data
