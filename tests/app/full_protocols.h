#pragma once

// Protocols of every type with something in every part a user can fill: non-ASCII texts, a binary
// logo, custom steps with pictures, validation criteria, the largest and smallest numbers the
// setters take (and NaN where a value may be missing), restriction flags and a lock. Each filler
// edits a protocol that is already listed, as the user interface does, so every edit goes the way
// of a user's edit to the database.

#include "data/protocol/base_protocol.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace data::protocol::pelquin {
class PelquinProtocol;
}
namespace data::protocol::miravex {
class MiravexProtocol;
}
namespace data::protocol::undecided {
class UndecidedProtocol;
}

namespace kivo::test::full {

// The lock password of every filled protocol.
inline constexpr char const* password = "pässwörd ☂";

// A name made of `stem` and characters from several scripts, an emoji and JSON's own specials.
std::string unusual_name(std::string const& stem);

void fill_pelquin_direct(data::protocol::pelquin::PelquinProtocol& protocol);
void fill_pelquin_regression(data::protocol::pelquin::PelquinProtocol& protocol);
// Kinetic, starred and locked with hidden and read-only parts.
void fill_pelquin_kinetic(data::protocol::pelquin::PelquinProtocol& protocol);
// Components of every kind with their tables, a plate layout, three filter sets, kinetic, a
// regression; starred and locked with hidden and read-only parts.
void fill_miravex(data::protocol::miravex::MiravexProtocol& protocol);
// Starred and locked with hidden and read-only parts.
void fill_undecided(data::protocol::undecided::UndecidedProtocol& protocol);

// The edits a user makes after opening a protocol: unlocks it, changes the description and the
// last fitting parameter's value, and per type the direct formula or the first standard's name
// (Pelquin) or a well of the plate layout (Miravex). The same edits on two protocols of one record
// give one record again, but for the last-modified time.
void edit_as_user(data::protocol::pelquin::PelquinProtocol& protocol);
void edit_as_user(data::protocol::miravex::MiravexProtocol& protocol);
void edit_as_user(data::protocol::undecided::UndecidedProtocol& protocol);

// Parts of the common record that no editor reaches but a stored document or a file may carry:
// the verification, keyed texts, tables of every cell kind with extreme numbers, further blobs.
void add_stored_only_parts(osr::foundation::data::common::v1::CommonProtocolData& common);

} // namespace kivo::test::full
