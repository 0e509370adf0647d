#pragma once

// The protocol types readers run, as the registration of the reader models tells the settings at
// start-up (`data::protocol::register_protocol_kind`, for every type with a reader model): the
// settings lie below the models' records, so they take the types from them instead of naming a
// model. Registered before the settings are first asked; read from any thread.

#include <optional>

namespace data::settings {

struct ReaderProtocolType {
    // The type number its documents store (`CommonBase::Type`).
    int type = 0;
    // Whether the application offers the type's protocols, which it keeps; a type it does not
    // offer stays among the user's types but is listed nowhere.
    bool offered = false;
};

// A second record of the same type number is ignored.
void register_reader_protocol_type(ReaderProtocolType type);

// The record of the type number; nothing for a number no reader model registered.
[[nodiscard]] std::optional<ReaderProtocolType> reader_protocol_type(int type);

} // namespace data::settings
