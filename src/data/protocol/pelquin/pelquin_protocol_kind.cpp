/*
 * Describes the reader model to the rest of the program as a set of functions that take the
 * general protocol type, cast it to PelquinProtocol and answer from its current settings.
 * register_protocol_kind() hands the whole set over in one call, and the functions run later, when
 * a user of the registered kind needs an answer. The watch functions connect signals of the same
 * protocol to the caller's callback, with the receiver as context, so a connection ends when
 * either object is destroyed.
 */
#include "data/protocol/pelquin/pelquin_protocol_kind.h"

#include "data/protocol/pelquin/default_modules.h"
#include "data/protocol/pelquin/pelquin_protocol.h"
#include "data/protocol/pelquin/pelquin_protocol_checks.h"
#include "data/protocol/pelquin/pelquin_protocol_manager.h"
#include "data/protocol/pelquin/standards_model.h"
#include "data/protocol/errors/protocol_checks.h"
#include "data/protocol/protocol_kind_lists.h"
#include "data/protocol/protocol_kinds.h"
#include "data/protocol/undecided/typed_protocol.h"
#include "device/reader_types.h"

#include "devices/device.h"
#include "foundation/data/registry/data_manager_registry.h"

#include <algorithm>

namespace data::protocol::pelquin {

namespace {

using DeviceType = ProtocolKind::DeviceType;

// The lookup hands over only protocols of this class.
PelquinProtocol const& pelquin(BaseProtocol const& protocol)
{
    // The cast checks nothing at run time, so a protocol of another class would be undefined
    // behaviour here.
    return static_cast<PelquinProtocol const&>(protocol);
}

// The wavelength is copied into the returned function, which neither refers to the protocol nor
// notices a later change. After wavelength_changed a caller has to fetch a new function. With 450
// set, a reader offering 405 and 450 matches, one offering 405 and 492 does not.
ReaderModel::Compatibility compatibility(BaseProtocol const& protocol)
{
    return [wavelength = pelquin(protocol).wavelength()](osr::devices::Device const* reader, DeviceType type) {
        // The type is tested first, so the reader is dereferenced only when it is a Pelquin, and
        // must not be null then.
        return type == DeviceType::Pelquin && offered_absorbance_wavelengths(*reader).contains(wavelength);
    };
}

// The result is a translation id, not a translated text; null means that nothing blocks the run.
// The limit is the same as in check_wavelength_error(), so the two have to change together.
char const* run_blocker(BaseProtocol const& protocol)
{
    return pelquin(protocol).wavelength() < 1 ? QT_TRID_NOOP("protocol-error-no-wavelength") : nullptr;
}

// The wavelength is the one setting compatibility() reads, so one signal is enough.
void watch_reader_needs(BaseProtocol const& protocol, QObject* receiver, std::function<void()> const& changed)
{
    QObject::connect(&pelquin(protocol), &PelquinProtocol::wavelength_changed, receiver, changed);
}

void watch_checked(BaseProtocol const& protocol, QObject* receiver, std::function<void()> const& changed)
{
    QObject::connect(&pelquin(protocol), &PelquinProtocol::wavelength_changed, receiver, changed);
    // Switching the standards swaps the findings about the table for the one about the fitting
    // parameters.
    QObject::connect(&pelquin(protocol), &PelquinProtocol::with_standard_changed, receiver, changed);
}

// Initialised with the program's static objects, so register_protocol_kind() must not be called
// from another file's static initialiser.
errors::ProtocolChecks const checks{
    .errors = [](BaseProtocol const& protocol) { return protocol_errors(pelquin(protocol)); },
    .device_errors = [](BaseProtocol const& protocol, std::shared_ptr<osr::devices::Device> device) {
        return protocol_device_errors(pelquin(protocol), std::move(device));
    },
    .watch = &watch_checked,
};

// Direct has at most one standard, while Regression counts the rows that can be read: three stored
// rows with one unreadable give 2.
std::size_t standard_count(PelquinProtocol const& protocol)
{
    if (protocol.evaluation() != Evaluation::Quantitative)
        return 0;
    switch (protocol.analysis()) {
    case Analysis::Direct:
        return protocol.with_standard() ? 1 : 0;
    case Analysis::Regression:
        return protocol.with_standard() ? protocol.standards().size() : 0;
    default:
        return 0;
    }
}

ReadoutVariables readout_variables(BaseProtocol const& protocol)
{
    auto const& typed = pelquin(protocol);
    auto readouts = 1;
    // A stored count comes from a file: no more columns than readouts a protocol may run, as its
    // workflow steps do, so a damaged file cannot make millions of variables.
    if (typed.evaluation() == Evaluation::Quantitative && typed.analysis() == Analysis::Direct)
        readouts = std::min(typed.readout_count(), PelquinProtocol::max_readout_count);
    // A direct analysis with a stored count of 5000 arrives here with 1000 readouts, and a count
    // of 0 stays 0; a regression keeps the 1 set above.
    return {.readouts = readouts, .standards = standard_count(typed), .with_blank = typed.with_blank()};
}

void watch_readout_variables(BaseProtocol const& protocol, QObject* receiver, std::function<void()> const& changed)
{
    auto const* typed = &pelquin(protocol);
    using P = PelquinProtocol;
    QObject::connect(typed, &P::readout_count_changed, receiver, changed);
    QObject::connect(typed, &P::with_standard_changed, receiver, changed);
    // The table signals matter because a regression's variables depend on the number of standards.
    // Changing a standard in place leaves that number alone and needs no connection.
    QObject::connect(typed, &P::standards_reset, receiver, changed);
    QObject::connect(typed, &P::standard_added, receiver, changed);
    QObject::connect(typed, &P::standard_removed, receiver, changed);
    QObject::connect(typed, &P::with_dilution_changed, receiver, changed);
}

// A new protocol measuring at the reader's first wavelength; none when the reader offers none.
std::shared_ptr<BaseProtocol> for_reader(osr::devices::Device const& reader)
{
    // A descriptor value that does not convert to a list of integers gives an empty list, which
    // ends in the null result below.
    auto const wavelengths = reader.descriptor(osr::devices::Device::DF_AbsorbanceMeasurement).value<QList<int>>();
    if (wavelengths.isEmpty())
        return nullptr;
    auto protocol = std::make_shared<PelquinProtocol>();
    // A new protocol starts at wavelength 0, which run_blocker() refuses.
    protocol->set_wavelength(wavelengths.front());
    return protocol;
}

} // namespace

void register_protocol_kind()
{
    device::register_reader_type({.type = DeviceType::Pelquin, .driver = "com.ostrel.pelquin"});
    data::protocol::register_protocol_kind(ProtocolKind{
        .type_id = pelquin_type_id,
        .type = ProtocolKind::Type::Pelquin,
        .document = &PelquinProtocol::staticMetaObject,
        .run_blocker = &run_blocker,
        .list = &list_actions<PelquinProtocolManager, PelquinProtocol>,
        .capabilities = {
            ReaderModel{
                .name = "Pelquin",
                .device_types = {DeviceType::Pelquin},
                .lists_readers_without_protocol = true,
                .compatibility = &compatibility,
                .watch_reader_needs = &watch_reader_needs,
                .for_reader = &for_reader,
            },
            kept_by<PelquinProtocolManager>("plq"),
            checks,
            SelectableType{
                .method_name = &PelquinProtocol::q_protocol_method_static,
                .container_name = &PelquinProtocol::q_protocol_container_static,
                .add_from_undecided = &undecided::add_typed<PelquinProtocolManager, PelquinProtocol>,
            },
            CuvetteEvaluation{
                .formula = [](BaseProtocol const& protocol) { return pelquin(protocol).q_evaluation_formula(); },
                .formula_text = [](BaseProtocol const& protocol) { return pelquin(protocol).evaluation_formula(); },
                .unit = [](BaseProtocol const& protocol) { return pelquin(protocol).q_evaluation_unit(); },
                .readout_variables = &readout_variables,
                .watch_readout_variables = &watch_readout_variables,
                .make_standards_model = [](std::shared_ptr<BaseProtocol> const& protocol) -> QAbstractItemModel* {
                    // The model is created without a parent argument, so the caller has to take it
                    // over.
                    return new StandardsModel(std::static_pointer_cast<PelquinProtocol>(protocol));
                },
            },
        },
    });
}

} // namespace data::protocol::pelquin
