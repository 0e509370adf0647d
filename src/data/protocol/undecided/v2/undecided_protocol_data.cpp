#include "data/protocol/undecided/v2/undecided_protocol_data.h"

#include "data/module_extraction.h"
#include "data/protocol/undecided/v3/undecided_protocol_data.h"
#include "data/protocol/versioned_data.h"
#include "foundation/data/to_common_data.h"
#include "foundation/logging/logger.h"
#include "log_categories.h"

#include <boost/uuid/uuid_io.hpp>

namespace data::protocol::undecided::v2 {

namespace {

// A protocol without a device model has no place for readout, kinetic or workflow modules of a
// reader; what the current common record does not take is said in the log, not dropped silently.
void log_left_behind(osr::foundation::data::common::commondata::v8::CommonData const& common)
{
    for (auto const kind : protocol_modules_left_behind(common, {}))
        osr::foundation::logging::detail::logger(log_c_app())
            ->warn("Migrating protocol {}: a {} module has no place in version 3 and is left behind",
                   boost::uuids::to_string(common.id), kind);
}

} // namespace

v3::UndecidedProtocolData migrate_one(UndecidedProtocolData const& data)
{
    log_migration(data.common.id, data.derived_version.value());
    log_left_behind(data.common);
    v3::UndecidedProtocolData next;
    next.common = osr::foundation::data::to_common_protocol_data(data.common);
    next.common.migrated = true;
    next.starred = data.starred;
    next.fresh = data.fresh;
    return next;
}

} // namespace data::protocol::undecided::v2
