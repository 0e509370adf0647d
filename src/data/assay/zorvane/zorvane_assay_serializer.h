#pragma once

// The stored text of a Zorvane assay: written in version 5, read from any version 1 to 5 and
// migrated step by step to version 5.

#include "data/assay/zorvane/v5/zorvane_assay_data.h"
#include "foundation/data/templates/serializer.h"
#include "foundation/data/templates/versioned_serializer.h"

extern template struct osr::foundation::data::VersionedSerializer<data::assay::zorvane::v5::ZorvaneAssayData>;

// Writing leaves absent members out; reading throws std::runtime_error: "Future version <v> (max
// 5)", "Unknown version <v>", the version probe's or the reader's message.
template<>
struct osr::foundation::data::Serializer<data::assay::zorvane::v5::ZorvaneAssayData>
    : osr::foundation::data::VersionedSerializer<::data::assay::zorvane::v5::ZorvaneAssayData> {};
