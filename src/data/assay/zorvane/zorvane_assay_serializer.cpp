/*
 * Ties the version 5 record to its older forms and to its writer, then instantiates the versioned
 * serializer that uses them.
 */
#include "data/assay/zorvane/zorvane_assay_serializer.h"

#include "data/assay/zorvane/v1/zorvane_assay_data.h"
#include "data/assay/zorvane/v2/zorvane_assay_data.h"
#include "data/assay/zorvane/v3/zorvane_assay_data.h"
#include "data/assay/zorvane/v4/zorvane_assay_data.h"
#include "foundation/data/templates/stored_record_text.h"
#include "foundation/data/templates/versioned_data.h"

namespace osr::foundation::data {

namespace zorvane = ::data::assay::zorvane;

// Must be specialised before the instantiation below, which would otherwise use the primary
// template.
template<>
struct StoredForm<zorvane::v5::ZorvaneAssayData> {
    // The current type comes first, then the versions from oldest to latest, so version 5 appears
    // twice.
    static constexpr auto versions =
        version_table<zorvane::v5::ZorvaneAssayData, zorvane::v1::ZorvaneAssayData, zorvane::v2::ZorvaneAssayData,
                      zorvane::v3::ZorvaneAssayData, zorvane::v4::ZorvaneAssayData, zorvane::v5::ZorvaneAssayData>();
    static constexpr auto write = write_record_leaving_out_absent<zorvane::v5::ZorvaneAssayData>;
};

template struct VersionedSerializer<zorvane::v5::ZorvaneAssayData>;

} // namespace osr::foundation::data
