#pragma once

// The stored text of a Pelquin assay: written in version 10, read from any version 1 to 10 and
// migrated step by step to version 10.

#include "data/assay/pelquin/v10/pelquin_assay_data.h"
#include "foundation/data/templates/serializer.h"
#include "foundation/data/templates/versioned_serializer.h"

extern template struct osr::foundation::data::VersionedSerializer<data::assay::pelquin::v10::PelquinAssayData>;

// Writing leaves absent members out; reading throws std::runtime_error: "Future version <v> (max
// 10)", "Unknown version <v>", the version probe's or the reader's message, or the first version's
// message when its readings cannot be placed.
template<>
struct osr::foundation::data::Serializer<data::assay::pelquin::v10::PelquinAssayData>
    : osr::foundation::data::VersionedSerializer<::data::assay::pelquin::v10::PelquinAssayData> {};
