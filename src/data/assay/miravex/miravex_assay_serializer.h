#pragma once

// The stored text of a Miravex assay: written in version 4, read from any version 1 to 4 and
// migrated step by step to version 4.

#include "data/assay/miravex/v4/miravex_assay_data.h"
#include "foundation/data/templates/serializer.h"
#include "foundation/data/templates/versioned_serializer.h"

extern template struct osr::foundation::data::VersionedSerializer<data::assay::miravex::v4::MiravexAssayData>;

// Writing leaves absent members out; reading throws std::runtime_error: "Future version <v> (max
// 4)", "Unknown version <v>", the version probe's or the reader's message.
template<>
struct osr::foundation::data::Serializer<data::assay::miravex::v4::MiravexAssayData>
    : osr::foundation::data::VersionedSerializer<::data::assay::miravex::v4::MiravexAssayData> {};
