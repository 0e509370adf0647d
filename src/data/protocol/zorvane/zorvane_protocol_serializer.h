#pragma once

// The stored text of a Zorvane protocol: written in version 5, read from any version 1 to 5 and
// migrated step by step to version 5.

#include "data/protocol/zorvane/v5/zorvane_protocol_data.h"
#include "foundation/data/templates/versioned_serializer.h"
#include "foundation/data/templates/serializer.h"

extern template struct osr::foundation::data::VersionedSerializer<data::protocol::zorvane::v5::ZorvaneProtocolData>;

// Writing: members in declaration order, an absent module left out, `fresh` never written; then
// common_flatten. Throws std::runtime_error when writing fails.
// Reading throws std::runtime_error: "Future version <v> (max 5)", "Unknown version <v>", the
// version probe's or the reader's message.
template<>
struct osr::foundation::data::Serializer<data::protocol::zorvane::v5::ZorvaneProtocolData>
    : osr::foundation::data::VersionedSerializer<::data::protocol::zorvane::v5::ZorvaneProtocolData> {};
