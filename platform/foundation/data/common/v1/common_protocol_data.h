#pragma once

// The common part of every current protocol document: identity, time stamps, creator and the
// modules every protocol type shares.
//
// CommonProtocolDataField is the same record under the name it has as the stored "common" member
// of a protocol document; the two names exist so that a document's `common` member and the
// protocol base's `common_data()` can be spelled as the parts of the system know them.
//
// The document database finds the id at "common.id" and orders by "common.last_user_modified",
// so these two member names are part of the stored form.

#include "foundation/data/common/detail/record_defaults.h"
#include "foundation/data/common/v1/meta_entry.h"
#include "foundation/data/module/v1/assay_validation.h"
#include "foundation/data/module/v1/blob.h"
#include "foundation/data/module/v1/restriction_policy.h"
#include "foundation/data/module/v1/workflow_steps.h"
#include "foundation/data/module/v4/table.h"

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace osr::foundation::data::common::v1 {

struct CommonProtocolData {
    boost::uuids::uuid id = detail::new_document_id();
    std::chrono::system_clock::time_point created = detail::now();
    std::chrono::system_clock::time_point last_user_modified = created; // the document's last-modified time
    std::chrono::system_clock::time_point last_system_modified = created;
    std::int32_t type = 0; // a CommonBase::Type value
    std::string creator_name;
    std::string creator_version;
    std::optional<std::vector<module::v1::AssayValidation>> assay_validations;
    std::optional<std::vector<module::v1::Blob>> blobs;
    std::optional<std::vector<module::v1::RestrictionPolicy>> restriction_policies;
    std::optional<std::vector<module::v4::Table>> tables;
    std::optional<std::vector<MetaEntry>> meta_entries;
    std::optional<std::vector<module::v1::WorkflowSteps>> workflow_steps;
    std::optional<bool> verified;
    std::optional<std::string> verification_color;

    bool migrated = false; // not stored: set by a migration step while the document is read

    [[nodiscard]] bool was_migrated() const { return migrated; }
    // Gives the record a new random id (a duplicate becomes a document of its own).
    void set_new_id();

    bool operator==(CommonProtocolData const&) const = default;
};
BOOST_DESCRIBE_STRUCT(CommonProtocolData, (),
                      (id, created, last_user_modified, last_system_modified, type, creator_name, creator_version,
                       assay_validations, blobs, restriction_policies, tables, meta_entries, workflow_steps, verified,
                       verification_color))

using CommonProtocolDataField = CommonProtocolData;

} // namespace osr::foundation::data::common::v1
