/*
 * Writes the log lines of protocol migrations and leaves the records as they are.
 */
#include "data/protocol/versioned_data.h"

#include "data/module_extraction.h"
#include "data/protocol/detail/base_protocol_p.h"

#include <boost/uuid/uuid_io.hpp>

namespace data::protocol {

void log_migration(boost::uuids::uuid const& id, std::string_view from_version)
{
    detail::app_log()->info("Migrating protocol {} from version {}", boost::uuids::to_string(id), from_version);
}

// Gives one warning for each module without a place in the next version. `extracted` holds the
// union positions the caller takes over itself: {1, 7} for Zorvane version 3, none for an
// undecided protocol.
void log_modules_left_behind(osr::foundation::data::common::commondata::v8::CommonData const& common,
                             std::initializer_list<std::size_t> extracted, std::string_view next_version)
{
    for (auto const kind : protocol_modules_left_behind(common, extracted))
        detail::app_log()->warn("Migrating protocol {}: a {} module has no place in version {} and is left behind",
                                boost::uuids::to_string(common.id), kind, next_version);
}

} // namespace data::protocol
