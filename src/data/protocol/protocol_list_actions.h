#pragma once

// What the controllers do with a type's protocol list, the list of its registered data manager:
// each model's ProtocolKind points at the entries of its manager (protocol_kind_lists.h), so
// the controllers add, copy and remove protocols without naming the model's classes.

#include "foundation/data/templates/removal.h"

#include <boost/uuid/uuid.hpp>

#include <memory>

namespace osr::foundation::data {
class DataManagerRegistry;
}

namespace data::protocol {

class BaseProtocol;
class ProtocolListModel;

struct ProtocolListActions {
    using Registry = osr::foundation::data::DataManagerRegistry;

    // The type's list in `protocols`; null when no manager of the type is registered there.
    ProtocolListModel* (*list_model)(Registry const& protocols) = nullptr;
    // The entries below throw std::runtime_error when no manager of the type is registered.
    // A new protocol of the type at the top of its list.
    std::shared_ptr<BaseProtocol> (*add_new)(Registry const& protocols) = nullptr;
    // A copy of `original`, a protocol of the type, at the top of its list (duplicate_protocol.h).
    std::shared_ptr<BaseProtocol> (*add_copy)(Registry const& protocols, BaseProtocol const& original,
                                              bool unlock) = nullptr;
    // Takes the protocol out of the list, and so out of the database, and says what it found there.
    osr::foundation::data::Removal (*remove)(Registry const& protocols, boost::uuids::uuid const& id) = nullptr;
    // Whether the database holds the listed protocol as it is now.
    bool (*stored)(Registry const& protocols, boost::uuids::uuid const& id) = nullptr;
};

} // namespace data::protocol
