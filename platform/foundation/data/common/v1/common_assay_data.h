#pragma once

// The common part of every current assay (result) document: identity, time stamps, creator, the
// name among the meta entries (keyed as in protocols, see common_urn.h) and the result tables.
//
// CommonAssayDataField is the same record under the name it has as the stored "common" member of
// an assay document. As in protocols, the database relies on "common.id" and
// "common.last_user_modified".

#include "foundation/data/common/detail/record_defaults.h"
#include "foundation/data/common/v1/meta_entry.h"
#include "foundation/data/module/v4/table.h"

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace osr::foundation::data::common::v1 {

struct CommonAssayData {
    boost::uuids::uuid id = detail::new_document_id();
    std::chrono::system_clock::time_point created = detail::now();
    std::chrono::system_clock::time_point last_user_modified = created; // the document's last-modified time
    std::chrono::system_clock::time_point last_system_modified = created;
    std::int32_t type = 0; // a CommonBase::Type value
    std::string creator_name;
    std::string creator_version;
    std::optional<std::vector<MetaEntry>> meta_entries;
    std::optional<std::vector<module::v4::Table>> tables;

    bool migrated = false; // not stored: set by a migration step while the document is read

    [[nodiscard]] bool was_migrated() const { return migrated; }
    void set_new_id();

    bool operator==(CommonAssayData const&) const = default;
};
BOOST_DESCRIBE_STRUCT(CommonAssayData, (),
                      (id, created, last_user_modified, last_system_modified, type, creator_name, creator_version,
                       meta_entries, tables))

using CommonAssayDataField = CommonAssayData;

} // namespace osr::foundation::data::common::v1
