#pragma once

// Form 2: as form 1; the first assay migration turns its label-table modules into tables.
// CommonDataField is the same record under the name it has as a stored "common" member.

#include "foundation/data/common/commondata/common_data_v3.h"
#include "foundation/data/common/commondata/modules.h"
#include "foundation/data/common/detail/record_defaults.h"

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace osr::foundation::data::common::commondata::v2 {

using Module = LabelTableFormModule;

struct CommonData {
    boost::uuids::uuid id = common::detail::new_document_id();
    std::chrono::system_clock::time_point created = common::detail::now();
    std::chrono::system_clock::time_point last_user_modified = created;
    std::chrono::system_clock::time_point last_system_modified = created;
    std::int32_t type = 0;
    std::string creator_name;
    std::string creator_version;
    std::string name;
    std::vector<Module> modules;

    bool migrated = false; // not stored: set by a migration step while the document is read

    [[nodiscard]] bool was_migrated() const { return migrated; }

    bool operator==(CommonData const&) const = default;
};
BOOST_DESCRIBE_STRUCT(CommonData, (),
                      (id, created, last_user_modified, last_system_modified, type, creator_name, creator_version,
                       name, modules))

using CommonDataField = CommonData;

// Form 3 of the same document, marked migrated.
v3::CommonData migrate_one(CommonData const& data);

} // namespace osr::foundation::data::common::commondata::v2
