#pragma once

#include "data/database/data_folder.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>

namespace osr::foundation::data {
class Database;
}

namespace data::database {

// What a new database received of the damaged one it replaces.
struct CarriedOver {
    // Copied into the new database, by this start and by those before it that began the carry.
    std::size_t documents = 0;
    // Not copied, though the damaged file still names them: on a damaged page, a text that is no
    // document of its kind or reads as no document at all, or a write of the new database failed.
    // They are only in the kept folder.
    std::size_t left_behind = 0;
    // Whether more documents may be left behind than `left_behind` counts: pages of the kept file
    // are missing, damaged or unreadable where no intact page names what they held. `left_behind`
    // then counts only those the newest committed state surely holds.
    bool uncounted = false;
    // Of `documents`, those carried as the damaged file holds them though it cannot tell whether
    // that is as they were last saved: a frame of its log that cannot be proven, and whose page
    // nothing tells, may have written one of their pages anew. The log names each.
    std::size_t possibly_older = 0;
    // Read, but not copied as the disk is full: a later start carries them once there is room.
    std::size_t waiting_for_room = 0;
};

// Told on the carrying thread as a carry goes on: how many documents of the damaged database the
// new one holds so far, counting those an earlier start carried, first before anything is read.
using CarryProgress = std::function<void(std::size_t documents)>;

// Copies every document that can still be read of the damaged database `name` kept in the folder
// `damaged` into `into`, so that the lists show what they showed before: the newest committed state
// of each document the file still holds. What SQLite reads of it text for text where SQLite reads
// that state; where it reads an older one (the file alone under a log whose header is damaged, the
// commits before a damaged frame), a document only as the pages of the newest state hold it whole,
// its mark and every byte, so that nothing a later commit removed or wrote again comes back. Where
// SQLite's read falls short of that state (it met damage, or left out a document the pages hold),
// what only the intact pages still hold, once each such text reads as a document of its
// collection, as an imported file must (osr::foundation::data::stored_collections). A text that
// reads as no document, or as another document than its row names, is not carried but counted, and
// the log names it. A document the pages hold only where they cannot tell whether it is as last
// saved is carried, named in the log and counted as possibly older: left behind, it would be lost
// to the user for a doubt alone. Documents only older copies of pages name are logged, never
// counted: an exact count names every document without them, and a least count must not stand
// above what is missing. A carry cut short is finished by carrying again: what an earlier start carried is not written again (a document
// removed in the new database since stays removed), and a document `into` holds with a newer mark
// is kept. The kept folder is never written to: SQLite reads a copy in a scratch folder beside it
// ("<name>.carrying-*"), since reading a database through its write-ahead log writes beside the
// file, and a header that keeps SQLite from the file is rewritten in the copy, of the page size the
// file proves; where it proves none, SQLite reads nothing and the pages are read at every size.
// Every collection the file names is copied. Whatever fails is logged and counted and leaves the
// rest of the documents in the kept folder only; the start goes on. `progress`, when given, hears
// how far the carry is after every write.
CarriedOver carry_readable_documents(std::string const& name, std::filesystem::path const& damaged,
                                     osr::foundation::data::Database& into, CarryProgress const& progress = {});

// Removes the scratch copies of the data folder's database that a carry killed on its way left in
// the folder.
void remove_scratch_copies(DataFolder const& folder);

} // namespace data::database
