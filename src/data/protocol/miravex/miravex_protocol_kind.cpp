/*
 * Describes the Miravex protocol to the registries through a table of callbacks: which readers
 * fit, what blocks a run, what to check, and how new protocols begin. The callbacks receive a
 * BaseProtocol and cast it to the concrete class before use. Reader matching works on a copy of
 * the filter sets, so the watch functions tell a receiver when an earlier answer may be out of
 * date. Registration hands these functions over, and they run later on the protocols passed to
 * them.
 */
#include "data/protocol/miravex/miravex_protocol_kind.h"

#include "data/protocol/miravex/miravex_defaults.h"
#include "data/protocol/miravex/miravex_protocol.h"
#include "data/protocol/miravex/miravex_protocol_checks.h"
#include "data/protocol/miravex/miravex_protocol_manager.h"
#include "data/protocol/errors/common_checks.h"
#include "data/protocol/errors/protocol_checks.h"
#include "data/protocol/protocol_kind_lists.h"
#include "data/protocol/protocol_kinds.h"
#include "data/protocol/undecided/typed_protocol.h"
#include "device/reader_types.h"

#include "devices/device.h"
#include "devices/fluorescence_measurement.h"
#include "foundation/data/registry/data_manager_registry.h"

#include <algorithm>
#include <memory>

namespace data::protocol::miravex {

namespace {

using DeviceType = ProtocolKind::DeviceType;
using osr::devices::Device;

// The lookup hands over only protocols of this class.
MiravexProtocol const& miravex(BaseProtocol const& protocol)
{
    // The cast is unchecked, so passing a protocol of another class would be undefined behaviour.
    return static_cast<MiravexProtocol const&>(protocol);
}

ReaderModel::Compatibility compatibility(BaseProtocol const& protocol)
{
    // The predicate owns a copy of the filter sets and does not depend on the protocol's lifetime.
    // Later edits do not reach it; after filter_sets_changed a new predicate has to be asked for.
    return [filter_sets = miravex(protocol).filter_sets()](Device const* reader, DeviceType type) {
        // The empty case needs its own test because all_of over no elements is true, which would
        // make a protocol without filter sets fit. The type is tested before the reader is
        // dereferenced.
        if (filter_sets.empty() || type != DeviceType::Miravex || !reader->hasFeature(Device::DF_FluorescenceMeasurement))
            return false;
        auto const offered = reader->descriptor(Device::DF_FluorescenceMeasurement)
                                 .value<osr::devices::FluorescenceMeasurement_descriptor>()
                                 .filterSets();
        // Each stored set needs a partner: if two are stored and the reader offers only the first,
        // the result is false.
        return std::ranges::all_of(filter_sets, [&offered](auto const& needed) {
            return std::ranges::any_of(offered, [&needed](auto const& filter_set) { return same_bounds(needed, filter_set); });
        });
    };
}

// The reader measures only the wells that hold a label: a plate without any gives no reading.
bool reads_no_well(MiravexProtocol const& protocol)
{
    return errors::plate::check_no_plate_assignment_error(protocol);
}

char const* run_blocker(BaseProtocol const& protocol)
{
    // The filter set is tested first, so a protocol lacking both filter set and labelled wells
    // reports the filter set. The result is an untranslated text id, or null when nothing blocks
    // the run.
    if (miravex(protocol).filter_sets().empty())
        return QT_TRID_NOOP("no-filter-set-selected");
    return reads_no_well(miravex(protocol)) ? QT_TRID_NOOP("protocol-error-no-plate-assignment") : nullptr;
}

void watch_reader_needs(BaseProtocol const& protocol, QObject* receiver, std::function<void()> const& changed)
{
    auto const& typed = miravex(protocol);
    QObject::connect(&typed, &MiravexProtocol::filter_sets_changed, receiver, changed);
    // Every edit is stored; only the first well painted or the last one cleared changes what runs.
    QObject::connect(&typed, &BaseProtocol::storable_data_changed, receiver,
                     [&typed, changed, unread = std::make_shared<bool>(reads_no_well(typed))] {
                         // The flag starts with the state at connection time and sits behind a
                         // shared pointer because the lambda's call operator is const. Painting
                         // two wells on an empty plate calls back once, at the first; clearing
                         // both calls back once more, at the last.
                         if (auto const now = reads_no_well(typed); now != *unread) {
                             *unread = now;
                             // The flag is already updated here, so a further
                             // storable_data_changed raised inside the callback does not report
                             // the same change twice.
                             changed();
                         }
                     });
}

void watch_checked(BaseProtocol const& protocol, QObject* receiver, std::function<void()> const& changed)
{
    watch_reader_needs(protocol, receiver, changed);
    // The checks also cover the plate set-up, which reader matching does not look at, hence this
    // additional signal.
    QObject::connect(&miravex(protocol), &plate::PlateProtocol::predefined_parameters_changed, receiver, changed);
}

errors::ProtocolChecks const checks{
    .errors = [](BaseProtocol const& protocol) { return protocol_errors(miravex(protocol)); },
    .device_errors = [](BaseProtocol const& protocol, std::shared_ptr<Device> device) {
        return protocol_device_errors(miravex(protocol), std::move(device));
    },
    .watch = &watch_checked,
};

// A protocol the user makes starts with the default filter set, so that it runs as made.
void complete_new(BaseProtocol& protocol)
{
    auto& created = static_cast<MiravexProtocol&>(protocol);
    // Filter sets already present are kept; only an empty selection is filled.
    if (created.filter_sets().empty())
        created.set_filter_sets({default_filter_set()});
}

// A new protocol measuring through the reader's first filter set; none when the reader offers
// none.
std::shared_ptr<BaseProtocol> for_reader(Device const& reader)
{
    auto const filter_sets = reader.descriptor(Device::DF_FluorescenceMeasurement)
                                 .value<osr::devices::FluorescenceMeasurement_descriptor>()
                                 .filterSets();
    if (filter_sets.isEmpty())
        return nullptr;
    auto protocol = std::make_shared<MiravexProtocol>();
    // This refers into the local list, which therefore has to outlive the copying of the bounds
    // below.
    auto const& first = filter_sets.front();
    // The outer braces make a list of one set. Designated initializers must follow the declaration
    // order of the fields, so each upper bound comes before its lower one.
    protocol->set_filter_sets({{
        .excitation_wavelength_upper_bound = first.excitationWavelengthUpperBound(),
        .excitation_wavelength_lower_bound = first.excitationWavelengthLowerBound(),
        .measurement_wavelength_upper_bound = first.measurementWavelengthUpperBound(),
        .measurement_wavelength_lower_bound = first.measurementWavelengthLowerBound(),
    }});
    return protocol;
}

} // namespace

void register_protocol_kind()
{
    device::register_reader_type({.type = DeviceType::Miravex, .driver = "com.ostrel.miravex", .watches_plate_slot = true});
    // The qualified name selects the registry's function in the outer namespace rather than this
    // function of the same name.
    data::protocol::register_protocol_kind(ProtocolKind{
        .type_id = protocol_type_id,
        .type = ProtocolKind::Type::Miravex,
        .document = &MiravexProtocol::staticMetaObject,
        .run_blocker = &run_blocker,
        .list = &list_actions<MiravexProtocolManager, MiravexProtocol>,
        .capabilities = {
            ReaderModel{
                .name = "Miravex",
                .device_types = {DeviceType::Miravex},
                .lists_readers_without_protocol = false,
                .compatibility = &compatibility,
                .watch_reader_needs = &watch_reader_needs,
                .for_reader = &for_reader,
            },
            kept_by<MiravexProtocolManager>("mvx"),
            checks,
            SelectableType{
                .method_name = &MiravexProtocol::q_protocol_method_static,
                .container_name = &MiravexProtocol::q_protocol_container_static,
                .add_from_undecided = &undecided::add_typed<MiravexProtocolManager, MiravexProtocol>,
            },
            NewProtocolStart{.complete = &complete_new},
        },
    });
}

} // namespace data::protocol::miravex
