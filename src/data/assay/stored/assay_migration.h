#pragma once

// What the stored assay documents of every device model share in their versioned form.
//
// A device model's assay has one record per stored version, each in a namespace of its own
// (data::assay::<model>::vN), each beginning with `derived_version` (a json::Literal of its
// number), `common` (an older common record, or the current CommonAssayData) and `protocol` (the
// protocol's record of the same vintage). The shared reading and writing is the storage templates'
// versioned form (foundation/data/templates/versioned_data.h): a model plugs in like this (N its latest):
//
//   // per version n < N, in namespace vn, beside its record:
//   v(n+1)::Record migrate_one(Record const& record); // start_assay_migration, ..., adopt_common
//   // every record:
//   bool was_migrated() const { return assay_was_migrated(*this); }
//
//   // the serializer .cpp:
//   template<> struct StoredForm<vN::Record> {
//       static constexpr auto versions = version_table<vN::Record, v1::Record, ..., vN::Record>();
//       static constexpr auto write = write_record_leaving_out_absent<vN::Record>;
//   };
//   template struct VersionedSerializer<vN::Record>;
//
// The step from the older common record into CommonAssayData takes common_assay_step() of the
// form-8 record; the synopsis rows it needs come from stored::synopsis_meta of the migrated
// protocol (protocol_synopsis.h).

#include "data/meta/meta_row.h"
#include "foundation/data/common/commondata/common_data_v8.h"
#include "foundation/data/common/v1/common_assay_data.h"
#include "foundation/data/module/v2/fitting_parameters.h"

#include <boost/uuid/uuid.hpp>

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace data::assay::stored {

// The log line of one migration step: "Migrating assay <id> from version <from_version>".
void log_assay_migration(boost::uuids::uuid const& id, std::string_view from_version);

// The start of every migration step: logs it and gives the next version's record with its
// defaults. The step then migrates the embedded protocol (whose own step logs after this line),
// takes the common part over with adopt_common and the other members as they are or converted.
template<class Next, class Record>
Next start_assay_migration(Record const& record)
{
    log_assay_migration(record.common.id, record.derived_version.value());
    return Next{};
}

// Gives the next record its common part, marked migrated.
template<class Next, class Common>
void adopt_common(Next& next, Common common)
{
    next.common = std::move(common);
    next.common.migrated = true;
}

// The plate readings and settings a step takes over as they are: endpoint, kinetic and heat-map
// members and, where both versions have them, the assay's own fitting parameters.
template<class Next, class Record>
void take_plate_members(Next& next, Record const& record)
{
    next.endpoint = record.endpoint;
    next.kinetic = record.kinetic;
    next.heatmap_config = record.heatmap_config;
    if constexpr (requires { next.fitting_parameters = record.fitting_parameters; })
        next.fitting_parameters = record.fitting_parameters;
}

// A record was migrated when its common part or its embedded protocol was.
template<class Record>
bool assay_was_migrated(Record const& record)
{
    return record.common.was_migrated() || record.protocol.was_migrated();
}

// What the step into the current common assay record makes of an older common record.
struct CommonAssayStep {
    osr::foundation::data::common::v1::CommonAssayData common;
    // The assay's own fitting parameters, taken out of the old module list.
    std::optional<osr::foundation::data::module::v2::FittingParameters> fitting_parameters;
};

// The current common record (marked migrated) of a form-8 record, with the meta rows of the old
// tables and `synopsis` (the migrated protocol's rows) folded into the meta-data table of the
// document type `type`.
CommonAssayStep common_assay_step(osr::foundation::data::common::commondata::v8::CommonData const& common,
                                  std::vector<meta::MetaRow> const& synopsis, std::string_view type);

// Gives the next record the step's common part and fitting parameters.
template<class Next>
void adopt_common_assay_step(Next& next, CommonAssayStep step)
{
    adopt_common(next, std::move(step.common));
    next.fitting_parameters = std::move(step.fitting_parameters);
}

} // namespace data::assay::stored
