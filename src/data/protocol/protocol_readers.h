#pragma once

// What the application asks of a protocol's device model, told once per protocol type: its folder
// fills a ProtocolReader and registers it at start-up. The lookups take the protocol itself and
// find the record of its type id, if the protocol is of the class the record describes; a protocol
// of a type nobody registered has none (logged once per type) and is treated as of no device model.
//
// The entries are plain functions that take the protocol as its base class: each model's functions
// may take it as their own class, the lookup having checked it. An entry left null means "nothing
// of that kind" for the type (no readers, no error checks, no evaluation formula, ...).

#include "device/typed_device_model.h"

#include "foundation/data/common/v1/common_base.h"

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

struct ProtocolReader {
    using DeviceType = device::TypedDeviceModel::DeviceType;
    using Compatibility = std::function<bool(osr::devices::Device const* reader, DeviceType type)>;
    // Connects `changed` to the protocol's signals of what an answer depends on, for as long as
    // `receiver` lives.
    using Watch = void (*)(BaseProtocol const& protocol, QObject* receiver, std::function<void()> const& changed);
    using Type = osr::foundation::data::common::v1::CommonBase::Type;
    using Registry = osr::foundation::data::DataManagerRegistry;
    using CommonProtocolData = osr::foundation::data::common::v1::CommonProtocolData;

    std::string type_id;
    // The device model's name, as the welcome page offers it; null for the undecided type.
    char const* model_name = nullptr;
    // The type number its documents store.
    Type type = Type::Undecided;
    QMetaObject const* document = nullptr;
    // False for the protocol whose device model is not chosen yet.
    bool decided = true;
    // The readers that run the type.
    std::set<DeviceType> device_types;
    // Whether the protocol page lists these readers while no protocol is current.
    bool lists_readers_without_protocol = false;
    // Whether a reader offers what the protocol needs, from its values now.
    Compatibility (*compatibility)(BaseProtocol const& protocol) = nullptr;
    // The translation id of why no reader can run the protocol as it is; null when that is the
    // readers' to decide.
    char const* (*run_blocker)(BaseProtocol const& protocol) = nullptr;
    // What compatibility and run_blocker depend on beyond the base protocol.
    Watch watch_reader_needs = nullptr;
    errors::ProtocolChecks const* checks = nullptr;

    // The single-cuvette evaluation: the formula computed from each readout, its stored text and
    // the unit of its results.
    std::shared_ptr<formula::Formula> (*evaluation_formula)(BaseProtocol const& protocol) = nullptr;
    std::string (*evaluation_formula_text)(BaseProtocol const& protocol) = nullptr;
    QString (*evaluation_unit)(BaseProtocol const& protocol) = nullptr;
    // The variables its formulas may use, and what they depend on beyond the base protocol.
    ReadoutVariables (*readout_variables)(BaseProtocol const& protocol) = nullptr;
    Watch watch_readout_variables = nullptr;
    // The editing model of the protocol's standards, owned by the caller.
    QAbstractItemModel* (*make_standards_model)(std::shared_ptr<BaseProtocol> const& protocol) = nullptr;

    // The type selector's names of the type: its measurement principle and its container. Null for
    // a type the selector does not offer.
    QString (*method_name)() = nullptr;
    QString (*container_name)() = nullptr;
    // Adds the type's data manager to `protocols`, its collection in `database`; null for a type
    // whose protocols are not kept.
    void (*add_manager)(Registry& protocols, std::shared_ptr<osr::foundation::data::Database> const& database) = nullptr;
    // The type's protocol list (protocol_list_actions.h).
    ProtocolListActions const* list = nullptr;
    // What a protocol the user makes of the type starts with beyond a plate's sample group and
    // blank, so that it runs as made.
    void (*complete_new)(BaseProtocol& protocol) = nullptr;
    // A protocol of the type made from an undecided protocol's common record (protocol_typing.h),
    // at the top of the type's list; throws as the list's entries do. Null for the undecided type.
    std::shared_ptr<BaseProtocol> (*add_from_undecided)(Registry const& protocols, CommonProtocolData const& undecided) = nullptr;
    // A new protocol outside every list, to run on `reader` (of one of device_types) at once,
    // measuring what the reader offers first; null when the reader offers nothing to measure with.
    std::shared_ptr<BaseProtocol> (*for_reader)(osr::devices::Device const& reader) = nullptr;
};

void register_protocol_reader(ProtocolReader reader);

// Null for null, and for a protocol of no registered type.
[[nodiscard]] ProtocolReader const* protocol_reader(BaseProtocol const* protocol);
// The record of the type number; null for a number no registered type stores.
[[nodiscard]] ProtocolReader const* protocol_reader_of(ProtocolReader::Type type);
// The record of the type that runs on readers of the device type; null when none does.
[[nodiscard]] ProtocolReader const* protocol_reader_for(ProtocolReader::DeviceType device_type);
// Every registered type's record, in the order they were registered.
[[nodiscard]] std::vector<ProtocolReader const*> protocol_readers();

// Whether the protocol's device model is still to be chosen.
[[nodiscard]] bool is_undecided(BaseProtocol const* protocol);

// The absorbance wavelengths the reader offers, for the records' compatibility.
[[nodiscard]] std::set<int> offered_absorbance_wavelengths(osr::devices::Device const& reader);

} // namespace data::protocol
