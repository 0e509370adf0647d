#pragma once

// The stored text of a Pelquin protocol: written in version 9, read from any version 1 to 9 and
// migrated step by step to version 9.

#include "data/protocol/pelquin/v9/pelquin_protocol_data.h"
#include "foundation/data/templates/versioned_serializer.h"
#include "foundation/data/templates/serializer.h"

extern template struct osr::foundation::data::VersionedSerializer<data::protocol::pelquin::v9::PelquinProtocolData>;

// Writing: members in declaration order, an absent module left out, `fresh` never written; then
// common_flatten. Throws std::runtime_error when writing fails.
// Reading throws std::runtime_error: "Future version <v> (max 9)", "Unknown version <v>", the
// version probe's or the reader's message.
template<>
struct osr::foundation::data::Serializer<data::protocol::pelquin::v9::PelquinProtocolData>
    : osr::foundation::data::VersionedSerializer<::data::protocol::pelquin::v9::PelquinProtocolData> {};
