#pragma once

// What the application asks of a device model about its assays (results), told once per protocol
// type: the model's assay folder fills an AssayKind and registers it at start-up, together with
// the protocol part below it (protocol_kinds.h). An assay is found by the type of the protocol
// it was measured with, or by its own class.

#include "data/protocol/capabilities.h"

#include "foundation/data/database/stored_collections.h"
#include "foundation/data/templates/removal.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct QMetaObject;

namespace data::protocol {
class BaseProtocol;
}
namespace osr::foundation::data {
class Database;
class DataManagerRegistry;
}

namespace data::assay {

class BaseAssay;
namespace evaluation {
class BaseEvaluationGraph;
}

// An assay type evaluated by a graph of its own rather than the plate evaluation graph: the graph of
// an assay measured with the type, fully built; null for an assay without what the graph
// evaluates. Throws what building the graph throws.
struct OwnEvaluationGraph {
    std::shared_ptr<evaluation::BaseEvaluationGraph> (*make)(std::shared_ptr<BaseAssay> const& assay);
};

// A type whose results are kept: in its collection of the database, which the registration names
// to the database's carry and import (osr::foundation::data::register_stored_collection), through
// its data manager, which `add_manager` adds to `assays` (kept_by, assay_kind_lists.h).
struct KeptResults {
    using Registry = osr::foundation::data::DataManagerRegistry;
    using Collection = osr::foundation::data::StoredCollection;

    Collection collection;
    void (*add_manager)(Registry& assays, std::shared_ptr<osr::foundation::data::Database> const& database,
                        Collection const& collection);
};

// What every assay type answers; what a type may lack it offers as a capability (capabilities.h):
// OwnEvaluationGraph, KeptResults.
struct AssayKind {
    using Registry = osr::foundation::data::DataManagerRegistry;

    // The protocol type id.
    std::string type_id;
    // The assay class of the model's result list.
    QMetaObject const* document;
    // What makes a new assay for a run of the protocol, at the top of the type's result list in
    // `assays`; empty when no such list is registered there. The protocol must outlive the maker.
    std::function<std::shared_ptr<BaseAssay>()> (*assay_maker)(protocol::BaseProtocol const& protocol,
                                                               Registry const& assays);
    // Takes an assay of the class out of its result list in `assays` (and so out of the database),
    // and says what it found; NotListed also when no such list is registered there.
    osr::foundation::data::Removal (*remove)(BaseAssay const& assay, Registry const& assays);
    // What the type offers beyond this (`capabilities.find<Capability>()`).
    protocol::Capabilities capabilities = {};
};

void register_assay_kind(AssayKind kind);

// The record of the protocol's type; null for null and for a protocol of no registered type.
[[nodiscard]] AssayKind const* assay_kind(protocol::BaseProtocol const* protocol);
// The record whose assay class the assay is of; null for null and for an assay of no such class.
[[nodiscard]] AssayKind const* assay_kind_of(BaseAssay const* assay);
// Every registered type's record, in the order they were registered.
[[nodiscard]] std::vector<AssayKind const*> assay_kinds();

} // namespace data::assay
