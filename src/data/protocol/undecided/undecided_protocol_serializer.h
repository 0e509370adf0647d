#pragma once

// The stored text of an undecided protocol: written in version 3, read from any version 1 to 3
// and migrated step by step to version 3.

#include "data/protocol/undecided/v3/undecided_protocol_data.h"
#include "foundation/data/templates/versioned_serializer.h"
#include "foundation/data/templates/serializer.h"

extern template struct osr::foundation::data::VersionedSerializer<data::protocol::undecided::v3::UndecidedProtocolData>;

// Writing: "derived_version", "common" and "starred", never `fresh`; then common_flatten. Throws
// std::runtime_error when writing fails.
// Reading throws std::runtime_error: "Future version <v> (max 3)", "Unknown version <v>", the
// version probe's or the reader's message.
template<>
struct osr::foundation::data::Serializer<data::protocol::undecided::v3::UndecidedProtocolData>
    : osr::foundation::data::VersionedSerializer<::data::protocol::undecided::v3::UndecidedProtocolData> {};
