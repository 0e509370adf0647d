#include "data/protocol/versioned_data.h"

#include "data/protocol/detail/base_protocol_p.h"

#include <boost/uuid/uuid_io.hpp>

namespace data::protocol {

void log_migration(boost::uuids::uuid const& id, std::string_view from_version)
{
    detail::app_log()->info("Migrating protocol {} from version {}", boost::uuids::to_string(id), from_version);
}

} // namespace data::protocol
