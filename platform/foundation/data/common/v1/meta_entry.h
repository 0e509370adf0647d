#pragma once

// A keyed text of a document (its name, description, supplier, ...).

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <string>

namespace osr::foundation::data::common::v1 {

struct MetaEntry {
    boost::uuids::uuid id{};
    std::string key;
    std::string value;

    bool operator==(MetaEntry const&) const = default;
};
BOOST_DESCRIBE_STRUCT(MetaEntry, (), (id, key, value))

} // namespace osr::foundation::data::common::v1
