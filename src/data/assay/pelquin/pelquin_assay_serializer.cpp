/*
 * Tells the versioned serializer which data types make up the stored history of a Pelquin assay
 * and how the current one is written. The StoredForm specialization supplies both, and the
 * explicit instantiation after it produces the serializer code that the header declares extern.
 */
#include "data/assay/pelquin/pelquin_assay_serializer.h"

#include "data/assay/pelquin/v1/pelquin_assay_data.h"
#include "data/assay/pelquin/v2/pelquin_assay_data.h"
#include "data/assay/pelquin/v3/pelquin_assay_data.h"
#include "data/assay/pelquin/v4/pelquin_assay_data.h"
#include "data/assay/pelquin/v5/pelquin_assay_data.h"
#include "data/assay/pelquin/v6/pelquin_assay_data.h"
#include "data/assay/pelquin/v7/pelquin_assay_data.h"
#include "data/assay/pelquin/v8/pelquin_assay_data.h"
#include "data/assay/pelquin/v9/pelquin_assay_data.h"
#include "foundation/data/templates/stored_record_text.h"
#include "foundation/data/templates/versioned_data.h"

namespace osr::foundation::data {

namespace pelquin = ::data::assay::pelquin;

template<>
struct StoredForm<pelquin::v10::PelquinAssayData> {
    // The current type comes first as the target, then the versions in ascending order, so v10
    // appears twice.
    static constexpr auto versions =
        version_table<pelquin::v10::PelquinAssayData, pelquin::v1::PelquinAssayData, pelquin::v2::PelquinAssayData,
                      pelquin::v3::PelquinAssayData, pelquin::v4::PelquinAssayData, pelquin::v5::PelquinAssayData,
                      pelquin::v6::PelquinAssayData, pelquin::v7::PelquinAssayData, pelquin::v8::PelquinAssayData,
                      pelquin::v9::PelquinAssayData, pelquin::v10::PelquinAssayData>();
    static constexpr auto write = write_record_leaving_out_absent<pelquin::v10::PelquinAssayData>;
};

// Stays below the specialization, which must be declared before anything would instantiate the
// primary template.
template struct VersionedSerializer<pelquin::v10::PelquinAssayData>;

} // namespace osr::foundation::data
