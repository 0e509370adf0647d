#pragma once

// What the application asks of a protocol's device model, told once per protocol type: its folder
// fills a ProtocolKind and registers it at start-up. The lookups take the protocol itself and
// find the record of its type id, if the protocol is of the class the record describes; a protocol
// of a type nobody registered has none (logged once per type) and is treated as of no device model.
//
// The entries are plain functions that take the protocol as its base class: each model's functions
// may take it as their own class, the lookup having checked it. Every entry is set; what a type may
// lack is a capability it offers or not, which callers look up.

#include "data/protocol/capabilities.h"
#include "device/typed_device_model.h"

#include "foundation/data/common/v1/common_base.h"
#include "foundation/data/database/stored_collections.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class QAbstractItemModel;
class QObject;
struct QMetaObject;

namespace osr::devices {
class Device;
}
namespace osr::foundation::data {
class Database;
class DataManagerRegistry;
}
namespace osr::foundation::data::common::v1 {
struct CommonProtocolData;
}

namespace data::protocol::formula {
class Formula;
}
namespace data::protocol::errors {
// The error checks of a type, described where the findings are made (protocol_checks.h).
struct ProtocolChecks;
}

namespace data::protocol {

class BaseProtocol;
struct ProtocolListActions;

// The variables a single-cuvette evaluation formula offers per readout.
struct ReadoutVariables {
    int readouts = 1;
    std::size_t standards = 0;
    bool with_blank = false;
};

using DeviceType = device::TypedDeviceModel::DeviceType;
// Connects `changed` to the protocol's signals of what an answer depends on, for as long as
// `receiver` lives.
using Watch = void (*)(BaseProtocol const& protocol, QObject* receiver, std::function<void()> const& changed);

// A protocol type that readers run, as its device model tells it; the protocol whose device model
// is not chosen yet has none.
struct ReaderModel {
    using Compatibility = std::function<bool(osr::devices::Device const* reader, DeviceType type)>;

    // The device model's name, as the welcome page offers it.
    char const* name;
    // The readers that run the type.
    std::set<DeviceType> device_types;
    // Whether the protocol page lists these readers while no protocol is current.
    bool lists_readers_without_protocol;
    // Whether a reader offers what the protocol needs, from its values now.
    Compatibility (*compatibility)(BaseProtocol const& protocol);
    // What compatibility and the run blocker depend on beyond the base protocol.
    Watch watch_reader_needs;
    // A new protocol outside every list, to run on `reader` (of one of device_types) at once,
    // measuring what the reader offers first; null when the reader offers nothing to measure with.
    std::shared_ptr<BaseProtocol> (*for_reader)(osr::devices::Device const& reader);
};

// A type the type selector offers: its measurement principle, its container, and the protocol of
// the type made from an undecided protocol's common record (protocol_typing.h), at the top of the
// type's list; that throws as the list's entries do.
struct SelectableType {
    using Registry = osr::foundation::data::DataManagerRegistry;
    using CommonProtocolData = osr::foundation::data::common::v1::CommonProtocolData;

    QString (*method_name)();
    QString (*container_name)();
    std::shared_ptr<BaseProtocol> (*add_from_undecided)(Registry const& protocols, CommonProtocolData const& undecided);
};

// The single-cuvette evaluation: the formula computed from each readout, its stored text and the
// unit of its results, the variables its formulas may use with what they depend on beyond the base
// protocol, and the editing model of the protocol's standards, owned by the caller.
struct CuvetteEvaluation {
    std::shared_ptr<formula::Formula> (*formula)(BaseProtocol const& protocol);
    std::string (*formula_text)(BaseProtocol const& protocol);
    QString (*unit)(BaseProtocol const& protocol);
    ReadoutVariables (*readout_variables)(BaseProtocol const& protocol);
    Watch watch_readout_variables;
    QAbstractItemModel* (*make_standards_model)(std::shared_ptr<BaseProtocol> const& protocol);
};

// A type whose protocols are kept: in its collection of the database, which the registration names
// to the database's carry and import (osr::foundation::data::register_stored_collection), through
// its data manager, which `add_manager` adds to `protocols` (kept_by, protocol_kind_lists.h).
struct KeptProtocols {
    using Registry = osr::foundation::data::DataManagerRegistry;
    using Collection = osr::foundation::data::StoredCollection;

    Collection collection;
    void (*add_manager)(Registry& protocols, std::shared_ptr<osr::foundation::data::Database> const& database,
                        Collection const& collection);
};

// What a protocol the user makes of the type starts with beyond a plate's sample group and blank,
// so that it runs as made.
struct NewProtocolStart {
    void (*complete)(BaseProtocol& protocol);
};

// What every protocol type answers; the rest it offers as capabilities (capabilities.h): the
// readers that run it (ReaderModel), where its protocols are kept (KeptProtocols), its error
// checks (errors::ProtocolChecks), its place in the type selector (SelectableType), a
// single-cuvette evaluation (CuvetteEvaluation) and what a new protocol starts with
// (NewProtocolStart).
struct ProtocolKind {
    using DeviceType = protocol::DeviceType;
    using Type = osr::foundation::data::common::v1::CommonBase::Type;
    using Registry = osr::foundation::data::DataManagerRegistry;

    std::string type_id;
    // The type number its documents store.
    Type type;
    QMetaObject const* document;
    // The translation id of why no reader can run the protocol as it is; null when that is the
    // readers' to decide.
    char const* (*run_blocker)(BaseProtocol const& protocol);
    // The type's protocol list (protocol_list_actions.h).
    ProtocolListActions const* list;
    // What the type offers beyond this (`capabilities.find<Capability>()`).
    Capabilities capabilities = {};
};

void register_protocol_kind(ProtocolKind kind);

// Null for null, and for a protocol of no registered type.
[[nodiscard]] ProtocolKind const* protocol_kind(BaseProtocol const* protocol);
// The record of the type number; null for a number no registered type stores.
[[nodiscard]] ProtocolKind const* protocol_kind_of(ProtocolKind::Type type);
// The record of the type that runs on readers of the device type; null when none does.
[[nodiscard]] ProtocolKind const* protocol_kind_for(ProtocolKind::DeviceType device_type);
// Every registered type's record, in the order they were registered.
[[nodiscard]] std::vector<ProtocolKind const*> protocol_kinds();

// The capability of the protocol's type; null for null, for a protocol of no registered type and
// for a type without it.
template<class Capability>
[[nodiscard]] Capability const* capability_of(BaseProtocol const* protocol)
{
    auto const* kind = protocol_kind(protocol);
    return kind == nullptr ? nullptr : kind->capabilities.find<Capability>();
}

// Whether the protocol's device model is still to be chosen.
[[nodiscard]] bool is_undecided(BaseProtocol const* protocol);

// The absorbance wavelengths the reader offers, for the records' compatibility.
[[nodiscard]] std::set<int> offered_absorbance_wavelengths(osr::devices::Device const& reader);

} // namespace data::protocol
