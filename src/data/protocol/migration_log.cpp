/*
 * Writes one warning for each module that a version step does not carry over, with the protocol's
 * id, the module's kind and the version moved to; nothing is logged when all find a place.
 */
#include "data/protocol/migration_log.h"

#include "data/modules/module_extraction.h"
#include "log/log_categories.h"

#include <boost/uuid/uuid_io.hpp>
#include <spdlog/logger.h>

namespace data::protocol {

void log_modules_left_behind(osr::foundation::data::common::commondata::v8::CommonData const& common,
                             std::initializer_list<std::size_t> extracted, std::string_view next_version)
{
    for (auto const kind : modules::protocol_modules_left_behind(common, extracted))
        ::app_log()->warn("Migrating protocol {}: a {} module has no place in version {} and is left behind",
                                boost::uuids::to_string(common.id), kind, next_version);
}

} // namespace data::protocol
