#pragma once

// The stored text of a Miravex protocol: written in version 4, read from any version 1 to 4 and
// migrated step by step to version 4.

#include "data/protocol/miravex/v4/miravex_protocol_data.h"
#include "foundation/data/templates/versioned_serializer.h"
#include "foundation/data/templates/serializer.h"

extern template struct osr::foundation::data::VersionedSerializer<data::protocol::miravex::v4::MiravexProtocolData>;

// Writing: members in declaration order, an absent module left out, `fresh` never written; then
// common_flatten. Throws std::runtime_error when writing fails.
// Reading throws std::runtime_error: "Future version <v> (max 4)", "Unknown version <v>", the
// version probe's or the reader's message.
template<>
struct osr::foundation::data::Serializer<data::protocol::miravex::v4::MiravexProtocolData>
    : osr::foundation::data::VersionedSerializer<::data::protocol::miravex::v4::MiravexProtocolData> {};
