#pragma once

namespace data::persistence {

// How an imported document is taken in.
enum class ImportMode {
    // As a new document with a new id.
    NewId = 0,
    // Under the id stored in the file: added when no listed document has it, replacing the listed
    // one when that was last modified earlier, and dropped otherwise.
    KeepId = 1,
};

} // namespace data::persistence
