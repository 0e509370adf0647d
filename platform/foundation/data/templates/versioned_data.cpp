/*
 * Reports a migration step either to the thread's current tally or, without one, as its own log
 * line.
 */
#include "foundation/data/templates/versioned_data.h"

#include "foundation/data/templates/migration_tally.h"

#include "foundation/logging/category.h"
#include "foundation/logging/logger.h"

#include <boost/uuid/uuid_io.hpp>

namespace osr::foundation::data {

void log_migration(boost::uuids::uuid const& id, std::string_view from_version)
{
    // A tallied step keeps only its kind and version; the document's id is dropped.
    if (auto* const tally = detail::MigrationTally::current()) {
        tally->count_step("protocol", from_version);
        return;
    }
    logging::detail::logger(log_c_foundation())
        ->info("Migrating protocol {} from version {}", boost::uuids::to_string(id), from_version);
}

} // namespace osr::foundation::data
