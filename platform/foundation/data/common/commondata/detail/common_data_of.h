#pragma once

// The members and methods every older common record form shares. A form's record is CommonDataOf
// a tag of its own (declared in the form's namespace, so that the forms stay apart as types and
// lookups of the form's migrate_one find it) and its module list.

#include "foundation/data/common/detail/record_defaults.h"

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace osr::foundation::data::common::commondata::detail {

template<class Form, class Module>
struct CommonDataOf {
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

    bool operator==(CommonDataOf const&) const = default;

    BOOST_DESCRIBE_CLASS(CommonDataOf, (),
                         (id, created, last_user_modified, last_system_modified, type, creator_name, creator_version,
                          name, modules),
                         (), ())
};

} // namespace osr::foundation::data::common::commondata::detail
