#pragma once

// The stored text of an undecided protocol: written in version 3, read from any version 1 to 3
// and migrated step by step to version 3.

#include "data/protocol/undecided/v3/undecided_protocol_data.h"
#include "data/templates/serializer.h"

#include <string>

template<>
struct osr::foundation::data::Serializer<data::protocol::undecided::v3::UndecidedProtocolData> {
    // "derived_version", "common" and "starred", never `fresh`; then common_flatten. Throws
    // std::runtime_error when writing fails.
    static std::string serialize(::data::protocol::undecided::v3::UndecidedProtocolData const& data);
    // Throws std::runtime_error: "Future version <v> (max 3)", "Unknown version <v>", the version
    // probe's or the reader's message.
    static ::data::protocol::undecided::v3::UndecidedProtocolData deserialize(std::string const& stored_text);
};
