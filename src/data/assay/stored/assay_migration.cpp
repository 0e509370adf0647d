/*
 * Reports migration steps and turns a form-8 common record into the current one, pulling the
 * fitting parameters out of its old modules on the way.
 */
#include "data/assay/stored/assay_migration.h"

#include "data/assay/meta_data_migration.h"
#include "data/assay/table_urns.h"
#include "data/modules/module_extraction.h"
#include "foundation/data/templates/migration_tally.h"
#include "foundation/data/common/to_common_data.h"
#include "foundation/logging/logger.h"
#include "log/log_categories.h"

#include <boost/uuid/uuid_io.hpp>

namespace data::assay::stored {

void log_assay_migration(boost::uuids::uuid const& id, std::string_view from_version)
{
    // While a tally is current, the step is only counted under its source version, and no line
    // with the assay's id is logged.
    if (auto* const tally = osr::foundation::data::detail::MigrationTally::current()) {
        tally->count_step("assay", from_version);
        return;
    }
    osr::foundation::logging::detail::logger(log_c_app())
        ->info("Migrating assay {} from version {}", boost::uuids::to_string(id), from_version);
}

CommonAssayStep common_assay_step(osr::foundation::data::common::commondata::v8::CommonData const& common,
                                  std::vector<meta::MetaRow> const& synopsis, std::string_view type)
{
    CommonAssayStep step{osr::foundation::data::to_common_assay_data(common),
                         modules::extract_assay_modules(common).fitting_parameters};
    // The type only selects the urn of the table that receives the rows, so it must be the type of
    // the document being migrated.
    migrate_meta_data_table(step.common, synopsis, meta_data_table_urn(type));
    step.common.migrated = true;
    return step;
}

} // namespace data::assay::stored
