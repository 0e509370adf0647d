/*
 * Implements the Zorvane plate protocol around one record, kept in a private part with a pointer
 * back to the protocol. Getters read the optional readout configuration and return neutral values
 * when it is absent; setters fetch it through readout(), which fills in the defaults first, then
 * change it, emit and call touch_and_store(). The wavelengths are either one signal with a
 * reference or several signals without one, so setting the signals or the reference can switch the
 * form, and both change signals are emitted together.
 */
#include "data/protocol/zorvane/zorvane_protocol.h"

#include "data/meta/meta_row.h"
#include "data/protocol/plate/detail/record_plate_protocol_impl.h"
#include "data/protocol/plate/plate_workflow_steps.h"
#include "data/protocol/zorvane/zorvane_defaults.h"
#include "log/identity.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <ranges>

namespace data::protocol::zorvane {

namespace {

namespace common = osr::foundation::data::common;
namespace module = osr::foundation::data::module;
using SignalWithReference = module::v2::SampleReferenceWavelengths;
using SeveralSignals = module::v2::MultiSignalWavelengths;

constexpr int no_reference = -1;

using protocol::detail::app_log;

meta::MetaRow parameter_row(std::string name, std::string value, meta::MetaKind kind = meta::MetaKind::Text)
{
    return meta::MetaRow{std::string(meta::META_SECTION_PARAMETERS), std::move(name), std::move(value), kind};
}

// A single signal of 0 or below counts as unset and gives an empty list. Several signals are
// returned unfiltered, so a list {450, 0} keeps its 0.
std::vector<int> signal_wavelengths(ZorvaneProtocol::Data const& record)
{
    auto const& readout = record.readout_config;
    if (!readout)
        return {};
    if (auto const* several = std::get_if<SeveralSignals>(&readout->wavelength_config))
        return {several->wavelengths.begin(), several->wavelengths.end()};
    auto const signal = std::get<SignalWithReference>(readout->wavelength_config).signal;
    return signal > 0 ? std::vector<int>{signal} : std::vector<int>{};
}

// Returns -1 in three cases: no readout configuration, several signals, or a single signal stored
// without a reference.
int reference_of(ZorvaneProtocol::Data const& record)
{
    auto const& readout = record.readout_config;
    if (!readout)
        return no_reference;
    auto const* single = std::get_if<SignalWithReference>(&readout->wavelength_config);
    return single != nullptr ? single->reference : no_reference;
}

// Skips values of 0 and below: {450, 0, 492} with "{} nm" gives "450 nm, 492 nm", and a list with
// nothing positive gives an empty text. The format is checked only at run time, so it must fit one
// int.
std::string joined_positive(std::vector<int> const& wavelengths, char const* format)
{
    std::vector<std::string> texts;
    for (auto const wavelength : wavelengths)
        if (wavelength > 0)
            texts.push_back(fmt::format(fmt::runtime(format), wavelength));
    return fmt::format("{}", fmt::join(texts, ", "));
}

} // namespace

namespace detail {

class ZorvaneProtocolPrivate {
public:
    ZorvaneProtocolPrivate(ZorvaneProtocol* owner, ZorvaneProtocol::Data record)
        : owner(owner), record(std::move(record))
    {
    }

    // The readout configuration, a copy of the defaults stored first when there is none.
    module::v2::ZorvaneReadoutConfig& readout()
    {
        if (!record.readout_config) {
            // The copy keeps later edits away from the shared defaults, but it carries their
            // module id.
            record.readout_config = default_readout_config();
            app_log()->debug("Adding initial readout config to protocol {}", *owner);
        }
        return *record.readout_config;
    }

    // Not owned; names the protocol in log lines. Each constructor sets it to its own object, so a
    // private part must not be handed from one protocol to another.
    ZorvaneProtocol* owner;
    ZorvaneProtocol::Data record;
};

} // namespace detail

// Only this constructor fills in type and creator and marks the record fresh; those that take data
// keep what the data says. `d` is made after the base part, so record() cannot be used while the
// base is being constructed.
ZorvaneProtocol::ZorvaneProtocol()
    : RecordPlateProtocol(protocol_type_id), d(std::make_unique<detail::ZorvaneProtocolPrivate>(this, Data{}))
{
    auto& record = d->record;
    record.common.type = static_cast<std::int32_t>(common::v1::CommonBase::Type::Zorvane);
    record.common.creator_name = "Zorvane";
    record.common.creator_version = std::string(identity::version);
    record.fresh = true;
    set_base_workflow_steps(plate::plate_workflow_steps());
}

ZorvaneProtocol::ZorvaneProtocol(ZorvaneProtocol const& other)
    : RecordPlateProtocol(other), d(std::make_unique<detail::ZorvaneProtocolPrivate>(this, other.d->record))
{
}

// Makes a new private part and moves just the record into it, because the old part's owner pointer
// names `other`. The base takes only its own part of `other`, so `other.d` is still there to read
// afterwards.
ZorvaneProtocol::ZorvaneProtocol(ZorvaneProtocol&& other)
    : RecordPlateProtocol(std::move(other)),
      d(std::make_unique<detail::ZorvaneProtocolPrivate>(this, std::move(other.d->record)))
{
}

ZorvaneProtocol::ZorvaneProtocol(Data const& data)
    : RecordPlateProtocol(protocol_type_id), d(std::make_unique<detail::ZorvaneProtocolPrivate>(this, data))
{
}

ZorvaneProtocol::ZorvaneProtocol(Data&& data)
    : RecordPlateProtocol(protocol_type_id), d(std::make_unique<detail::ZorvaneProtocolPrivate>(this, std::move(data)))
{
}

// Passes on the record and not `d`, whose owner pointer must keep naming this object.
ZorvaneProtocol& ZorvaneProtocol::operator=(ZorvaneProtocol const& other)
{
    if (this != &other)
        replace_record(other.d->record);
    return *this;
}

ZorvaneProtocol& ZorvaneProtocol::operator=(ZorvaneProtocol&& other) noexcept
{
    // Without this check a self-assignment would move the record out of the very object it is
    // meant to fill.
    if (this != &other) {
        PlateProtocol::operator=(std::move(other));
        replace_record(std::move(other.d->record));
    }
    return *this;
}

ZorvaneProtocol::~ZorvaneProtocol() = default;

// Returns a copy, so changing the result does not change the protocol.
ZorvaneProtocol::Data ZorvaneProtocol::data() const
{
    return d->record;
}

std::shared_ptr<ZorvaneProtocol> ZorvaneProtocol::shared_ptr()
{
    return std::static_pointer_cast<ZorvaneProtocol>(BaseProtocol::shared_ptr());
}

// The shared pointer made here is temporary; the result does not keep the protocol alive.
std::weak_ptr<ZorvaneProtocol> ZorvaneProtocol::weak_ptr()
{
    return shared_ptr();
}

std::vector<int> ZorvaneProtocol::wavelengths() const
{
    return signal_wavelengths(d->record);
}

QList<int> ZorvaneProtocol::q_wavelengths() const
{
    auto const list = wavelengths();
    return {list.begin(), list.end()};
}

// Up to one wavelength keeps the current reference, two or more replace the pair by a list: with
// 450 and reference 620, setting {405} gives 405 with 620, while {450, 492} gives two signals and
// reference -1. An empty list stores signal 0. There is no check for equal values, so setting the
// same list again emits and calls touch_and_store() too.
void ZorvaneProtocol::set_wavelengths(std::vector<int> const& wavelengths)
{
    // Two or more wavelengths also end the evaluation, so that edit must be allowed as well. Both
    // are asked before anything changes; otherwise the list could be stored while the evaluation
    // stayed.
    if (refuses_edit(RestrictionKey::Wavelength)
        || (wavelengths.size() >= 2 && evaluation() != Evaluation::NoEvaluation
            && refuses_edit(RestrictionKey::EvaluationMethod)))
        return;
    auto& readout = d->readout();
    // Read before the assignment below, which overwrites the variant that holds it.
    auto const reference = reference_wavelength();
    if (wavelengths.size() <= 1)
        readout.wavelength_config =
            SignalWithReference{.signal = wavelengths.empty() ? 0 : wavelengths.front(), .reference = reference};
    else
        readout.wavelength_config = SeveralSignals{.wavelengths = {wavelengths.begin(), wavelengths.end()}};
    app_log()->debug("Setting readout wavelengths of protocol {} to {}nm.", *this, wavelengths);
    // Several signals leave no reference to correct a standard curve's readings against.
    if (wavelengths.size() >= 2)
        set_evaluation(Evaluation::NoEvaluation);
    Q_EMIT wavelengths_changed(q_wavelengths());
    Q_EMIT reference_wavelength_changed(reference_wavelength());
    touch_and_store();
}

void ZorvaneProtocol::q_set_wavelengths(QList<int> const& wavelengths)
{
    set_wavelengths({wavelengths.begin(), wavelengths.end()});
}

int ZorvaneProtocol::reference_wavelength() const
{
    return reference_of(d->record);
}

// A reference below 1 counts as none: 450 with -1 gives "OD@450nm", 450 with 620 gives
// "OD@450nm-OD@620nm".
std::string ZorvaneProtocol::wavelength_quantity(int wavelength, int reference)
{
    return reference < 1 ? fmt::format("OD@{}nm", wavelength) : fmt::format("OD@{}nm-OD@{}nm", wavelength, reference);
}

// One quantity for each signal, in stored order, and none without a signal. Signals 450 and 492
// give "OD@450nm" and "OD@492nm", since several signals have no reference.
std::vector<std::string> ZorvaneProtocol::plate_quantities_of(Data const& record)
{
    std::vector<std::string> quantities;
    for (auto const wavelength : signal_wavelengths(record))
        quantities.push_back(wavelength_quantity(wavelength, reference_of(record)));
    return quantities;
}

// Setting a reference on several signals returns to the single form and keeps only the first:
// {450, 492} with reference 620 becomes signal 450 with 620. This holds for -1 too, as the
// equality check covers only the single form.
void ZorvaneProtocol::set_reference_wavelength(int wavelength)
{
    if (refuses_edit(RestrictionKey::Wavelength))
        return;
    auto& config = d->readout().wavelength_config;
    if (auto* single = std::get_if<SignalWithReference>(&config)) {
        if (single->reference == wavelength)
            return;
        single->reference = wavelength;
    } else {
        // Refers into `config`; the new value is built completely before the assignment destroys
        // the list.
        auto const& several = std::get<SeveralSignals>(config).wavelengths;
        config = SignalWithReference{.signal = several.empty() ? 0 : several.front(), .reference = wavelength};
    }
    app_log()->debug("Setting reference wavelengths of protocol {} to {}nm.", *this, wavelength);
    Q_EMIT wavelengths_changed(q_wavelengths());
    Q_EMIT reference_wavelength_changed(reference_wavelength());
    touch_and_store();
}

// The short text for display: 450 with reference 620 gives "450-620", signals 450 and 492 give
// "450, 492", and no signal gives an empty text even when a reference is stored.
QString ZorvaneProtocol::wavelength() const
{
    auto const list = wavelengths();
    if (list.empty())
        return {};
    auto const reference = reference_wavelength();
    if (reference >= 0)
        return QString::fromStdString(fmt::format("{}-{}", list.front(), reference));
    return QString::fromStdString(joined_positive(list, "{}"));
}

// The stored flag counts only in a kinetic measurement; otherwise this is false whatever the
// record holds.
bool ZorvaneProtocol::rapid_measurement() const
{
    return is_kinetic() && d->record.readout_config && d->record.readout_config->rapid_measurement;
}

void ZorvaneProtocol::set_rapid_measurement(bool enabled)
{
    auto& readout = d->readout();
    if (readout.rapid_measurement == enabled)
        return;
    readout.rapid_measurement = enabled;
    app_log()->debug("Setting readout rapid measurement of protocol {} to {}.", *this, enabled);
    // Emits what the getter reports and not `enabled`: outside a kinetic measurement true is
    // stored but false is reported.
    Q_EMIT rapid_measurement_changed(rapid_measurement());
    touch_and_store();
}

bool ZorvaneProtocol::automatic_measurement() const
{
    return d->record.readout_config && d->record.readout_config->autostart;
}

void ZorvaneProtocol::set_automatic_measurement(bool autostart)
{
    if (refuses_edit(RestrictionKey::AutomaticMeasurement))
        return;
    // Fetched after the refusal, so that a refused edit does not add a default configuration to
    // the record.
    auto& readout = d->readout();
    if (readout.autostart == autostart)
        return;
    readout.autostart = autostart;
    app_log()->debug("Setting readout autostart of protocol {} to {}.", *this, autostart);
    Q_EMIT automatic_measurement_changed(autostart);
    touch_and_store();
}

// Rapid measurement depends on the method, so its reported value can change although the stored
// flag does not. Comparing it before and after the base call emits the signal only for a real
// change, for example when a protocol with the flag set becomes kinetic.
void ZorvaneProtocol::set_measurement_method(MeasurementMethod method)
{
    auto const rapid_before = rapid_measurement();
    PlateProtocol::set_measurement_method(method);
    if (auto const rapid = rapid_measurement(); rapid != rapid_before)
        Q_EMIT rapid_measurement_changed(rapid);
}

// The text comes from the translation installed at the time of the call.
QString ZorvaneProtocol::q_protocol_method_static()
{
    return qtTrId("protocol-type-absorbance");
}

QString ZorvaneProtocol::q_protocol_container_static()
{
    return qtTrId("container-type-plate-96");
}

std::string ZorvaneProtocol::measurement_unit() const
{
    return "OD";
}

// Adds the rows in display order: wavelength, reference, measurement method, rapid and automatic
// measurement. The wavelength row is present even without a signal, then with "---"; the reference
// row needs a value above 0. The two check rows carry no value: being there means on, and an
// option that is off has no row.
void ZorvaneProtocol::append_parameter_meta(std::vector<meta::MetaRow>& rows) const
{
    auto const signals_text = joined_positive(wavelengths(), "{} nm");
    rows.push_back(parameter_row("wavelength", signals_text.empty() ? "---" : signals_text));
    if (auto const reference = reference_wavelength(); reference > 0)
        rows.push_back(parameter_row("reference-wavelength", fmt::format("{} nm", reference)));
    append_measurement_method_meta(rows);
    auto const& readout = d->record.readout_config;
    if (is_kinetic() && readout && readout->rapid_measurement)
        rows.push_back(parameter_row("workflow-enable-rapid-measurements", {}, meta::MetaKind::Check));
    if (automatic_measurement())
        rows.push_back(parameter_row("auto-measure", {}, meta::MetaKind::Check));
}

bool ZorvaneProtocol::restricted_part_has_content(RestrictionKey key) const
{
    switch (key) {
    case RestrictionKey::Wavelength:
        // Signal 0 with reference -1, as in the defaults, is empty; signal 0 with reference 620
        // has content, because the reference falls under the same restriction.
        return std::ranges::any_of(wavelengths(), [](int wavelength) { return wavelength != 0; })
               || (d->record.readout_config && reference_wavelength() != no_reference);
    case RestrictionKey::AutomaticMeasurement: return automatic_measurement();
    default: return PlateProtocol::restricted_part_has_content(key);
    }
}

void ZorvaneProtocol::clear_restricted_part(RestrictionKey key)
{
    switch (key) {
    case RestrictionKey::Wavelength:
        // An empty list clears the signals but keeps a single signal's reference, so the reference
        // needs its own call.
        set_wavelengths({});
        set_reference_wavelength(no_reference);
        return;
    case RestrictionKey::AutomaticMeasurement: set_automatic_measurement(false); return;
    default: PlateProtocol::clear_restricted_part(key); return;
    }
}

ZorvaneProtocol::Data& ZorvaneProtocol::record()
{
    return d->record;
}

ZorvaneProtocol::Data const& ZorvaneProtocol::record() const
{
    return d->record;
}

// Lets fmt format a protocol directly, as the log calls here do with *this; the text is the one of
// the base protocol.
std::string format_as(ZorvaneProtocol const& protocol)
{
    return data::protocol::format_as(static_cast<BaseProtocol const&>(protocol));
}

} // namespace data::protocol::zorvane

// Compiles the base class for this protocol, its version 5 record and its default regression
// configuration. It stands after the class code and outside its namespace, because the template
// belongs to data::protocol::plate.
template class data::protocol::plate::RecordPlateProtocol<data::protocol::zorvane::ZorvaneProtocol,
                                                   data::protocol::zorvane::v5::ZorvaneProtocolData,
                                                   data::protocol::zorvane::default_regression_config>;
