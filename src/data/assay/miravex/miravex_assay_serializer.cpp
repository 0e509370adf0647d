/*
 * Ties the version 4 record to its older forms and its writer, and instantiates the versioned
 * serializer for it.
 */
#include "data/assay/miravex/miravex_assay_serializer.h"

#include "data/assay/miravex/v1/miravex_assay_data.h"
#include "data/assay/miravex/v2/miravex_assay_data.h"
#include "data/assay/miravex/v3/miravex_assay_data.h"
#include "foundation/data/templates/stored_record_text.h"
#include "foundation/data/templates/versioned_data.h"

namespace osr::foundation::data {

namespace miravex = ::data::assay::miravex;

template<>
struct StoredForm<miravex::v4::MiravexAssayData> {
    // The current form comes first, then the forms 1 to 4 in ascending order, the current one
    // again as the last.
    static constexpr auto versions =
        version_table<miravex::v4::MiravexAssayData, miravex::v1::MiravexAssayData, miravex::v2::MiravexAssayData,
                      miravex::v3::MiravexAssayData, miravex::v4::MiravexAssayData>();
    static constexpr auto write = write_record_leaving_out_absent<miravex::v4::MiravexAssayData>;
};

// Stays below the StoredForm specialisation, which C++ requires to be declared before anything
// instantiates it.
template struct VersionedSerializer<miravex::v4::MiravexAssayData>;

} // namespace osr::foundation::data
