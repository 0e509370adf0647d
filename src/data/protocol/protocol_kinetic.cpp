/*
 * Edits the optional kinetic part of a protocol, whose mere presence makes the measurement method
 * Kinetic instead of Endpoint. Times are stored in seconds beside a preferred unit, and the number
 * shown to the user is computed from the two. Getters go through read(), which logs and answers a
 * fallback when there is no configuration. The interval and duration setters check in a fixed
 * order: a configuration exists, the owner allows the edit, the value really changes. Only then do
 * they write, emit the owner's signal and call touch_and_store, so a refused or repeated value
 * neither signals nor stores.
 */
#include "data/protocol/detail/protocol_kinetic.h"

#include "data/protocol/base_protocol.h"
#include "data/protocol/detail/base_protocol_p.h"
#include "data/protocol/enum_text.h"

#include <limits>
#include <optional>

namespace data::protocol {

// Built once on first use and shared by reference, so callers that need changes must copy it. Both
// times show as 30: 30 s in Seconds, and 1800 s in Minutes.
BaseProtocol::KineticConfig const& default_kinetic_config()
{
    using KineticConfig = BaseProtocol::KineticConfig;
    static KineticConfig const config{.id = osr::foundation::data::common::detail::new_document_id(),
                                      .urn = {},
                                      .interval_seconds = 30,
                                      .duration_seconds = 1800,
                                      .preferred_interval_unit = KineticConfig::TimeUnit::Seconds,
                                      .preferred_duration_unit = KineticConfig::TimeUnit::Minutes,
                                      .is_infinite_duration = false};
    return config;
}

namespace detail {

namespace {

using KineticConfig = BaseProtocol::KineticConfig;

// The two TimeUnit enumerations are converted by number here and in the unit getters and setters,
// so their enumerators must keep equal values.
std::int64_t unit_seconds(TimeUnit unit)
{
    return KineticConfig::time_unit_in_sec(static_cast<KineticConfig::TimeUnit>(unit));
}

std::int64_t unit_seconds(KineticConfig::TimeUnit unit)
{
    return KineticConfig::time_unit_in_sec(unit);
}

// The number shown for `seconds` in `unit`; 0 for a unit without seconds.
std::int64_t shown_value(std::int64_t seconds, KineticConfig::TimeUnit unit)
{
    auto const per_unit = unit_seconds(unit);
    // Whole units only: 90 s in Minutes shows 1, and the remaining 30 s are not visible.
    return per_unit == 0 ? 0 : seconds / per_unit;
}

// `value` units of `per_unit` seconds; nothing when it does not fit.
std::optional<std::int64_t> to_seconds(std::int64_t value, std::int64_t per_unit)
{
    // Compares against the limits divided by the unit, because the multiplication itself must not
    // overflow. For a unit of 60 s the largest accepted value is 153722867280912930. A unit of 0 s
    // skips the test, which would divide by zero, and yields 0 rather than nothing, so callers
    // have to check for it themselves.
    if (per_unit != 0 && (value > std::numeric_limits<std::int64_t>::max() / per_unit
                          || value < std::numeric_limits<std::int64_t>::min() / per_unit))
        return std::nullopt;
    return value * per_unit;
}

void log_missing()
{
    app_log()->error("Missing kinetic config module.");
}

// `read` of the configuration, or `fallback` (logged) without one.
template<class Result, class Read>
Result read(KineticConfig const* config, Result fallback, Read read_config)
{
    // Result is deduced from the fallback alone and what read_config returns is converted to it,
    // which is why callers spell out std::int64_t{0} or 0L.
    if (config == nullptr) {
        log_missing();
        return fallback;
    }
    return read_config(*config);
}

// The stored seconds of a kinetic value (interval or duration) and its shown unit.
struct KineticField {
    std::int64_t KineticConfig::*seconds;
    KineticConfig::TimeUnit KineticConfig::*unit;
};

// Each pair must name the seconds and the unit of the same value; a mixed pair would convert the
// interval with the unit of the duration.
constexpr KineticField interval_field{&KineticConfig::interval_seconds, &KineticConfig::preferred_interval_unit};
constexpr KineticField duration_field{&KineticConfig::duration_seconds, &KineticConfig::preferred_duration_unit};

// Writes a value shown in the field's unit; false when it is refused or already stored. A unit
// without seconds (read from a damaged document) converts nothing: the value is refused rather
// than stored as 0 s.
bool write_value(BaseProtocol const& protocol, KineticConfig& config, KineticField field, long value)
{
    auto const per_unit = unit_seconds(config.*field.unit);
    auto const seconds = to_seconds(value, per_unit);
    // The unit is tested on its own because to_seconds answers 0 for a unit of 0 s. Values below 1
    // are refused, so zero cannot be entered.
    if (value < 1 || per_unit == 0 || !seconds) {
        app_log()->error("Refusing kinetic value {} for protocol {}.", value, protocol);
        return false;
    }
    // The comparison is made in seconds, not in shown numbers: with 90 s stored and shown as 1
    // minute, writing 1 still counts as a change and stores 60 s.
    if (*seconds == config.*field.seconds)
        return false;
    config.*field.seconds = *seconds;
    return true;
}

// Changes the field's unit, keeping the shown number; false when refused or already that unit.
// From a unit without seconds no number was shown: the stored seconds stay as they are.
bool write_unit(BaseProtocol const& protocol, KineticConfig& config, KineticField field, TimeUnit unit)
{
    auto const stored_unit = static_cast<KineticConfig::TimeUnit>(unit);
    if (stored_unit == config.*field.unit)
        return false;
    // The shown number is taken with the old unit, so this has to happen before the unit is
    // overwritten. An interval of 30 s switched to Minutes stays 30 and becomes 1800 s; 90 s shown
    // as 1 minute becomes 1 s when switched to Seconds.
    auto const seconds = unit_seconds(config.*field.unit) == 0
                             ? std::optional(config.*field.seconds)
                             : to_seconds(shown_value(config.*field.seconds, config.*field.unit), unit_seconds(unit));
    if (unit_seconds(unit) == 0 || !seconds) {
        app_log()->error("Refusing kinetic unit {} for protocol {}.", enum_text(unit), protocol);
        return false;
    }
    config.*field.seconds = *seconds;
    config.*field.unit = stored_unit;
    return true;
}

} // namespace

// The urn is kept to be stamped on the configuration that set_method() creates.
ProtocolKinetic::ProtocolKinetic(BaseProtocol& owner, std::string urn) : owner_(owner), urn_(std::move(urn)) {}

MeasurementMethod ProtocolKinetic::method() const
{
    return owner_.kinetic_config() != nullptr ? MeasurementMethod::Kinetic : MeasurementMethod::Endpoint;
}

void ProtocolKinetic::set_method(MeasurementMethod method)
{
    // Leaving early on the current method also protects the data: a second request for Kinetic
    // would otherwise replace the chosen interval and duration with the defaults.
    if (method == owner_.measurement_method() || owner_.refuses_edit(RestrictionKey::MeasurementMethod))
        return;
    // A kinetic protocol evaluates nothing: the method waits for an evaluation that may change.
    if (method == MeasurementMethod::Kinetic && owner_.evaluation() != Evaluation::NoEvaluation
        && owner_.refuses_edit(RestrictionKey::EvaluationMethod))
        return;
    app_log()->debug("Setting measurement method of protocol {} to {}.", owner_, enum_text(method));
    if (method == MeasurementMethod::Kinetic) {
        // A copy, so that setting the urn does not alter the shared default.
        auto config = default_kinetic_config();
        config.urn = urn_;
        owner_.kinetic_config_data() = std::move(config);
        owner_.set_evaluation(Evaluation::NoEvaluation);
    } else {
        // Interval, duration and units are discarded with the configuration; switching back to
        // Kinetic starts from the defaults again.
        owner_.kinetic_config_data().reset();
    }
    // Emitted after the configuration has been set or dropped, so that a slot asking for the
    // method gets the new one.
    Q_EMIT owner_.measurement_method_changed(method);
    touch_and_store(owner_);
}

std::int64_t ProtocolKinetic::interval() const
{
    return read(owner_.kinetic_config(), std::int64_t{0},
                [](KineticConfig const& config) { return config.interval_seconds; });
}

// An infinite duration is reported as 0, the same answer as for a missing configuration;
// infinite_duration() tells the two apart. duration_value() ignores the flag and goes on showing
// the stored number.
std::int64_t ProtocolKinetic::duration() const
{
    return read(owner_.kinetic_config(), std::int64_t{0}, [](KineticConfig const& config) {
        return config.is_infinite_duration ? 0 : config.duration_seconds;
    });
}

long ProtocolKinetic::interval_value() const
{
    return read(owner_.kinetic_config(), 0L, [](KineticConfig const& config) {
        return shown_value(config.interval_seconds, config.preferred_interval_unit);
    });
}

long ProtocolKinetic::duration_value() const
{
    return read(owner_.kinetic_config(), 0L, [](KineticConfig const& config) {
        return shown_value(config.duration_seconds, config.preferred_duration_unit);
    });
}

TimeUnit ProtocolKinetic::interval_unit() const
{
    return read(owner_.kinetic_config(), TimeUnit::Seconds, [](KineticConfig const& config) {
        return static_cast<TimeUnit>(config.preferred_interval_unit);
    });
}

TimeUnit ProtocolKinetic::duration_unit() const
{
    return read(owner_.kinetic_config(), TimeUnit::Seconds, [](KineticConfig const& config) {
        return static_cast<TimeUnit>(config.preferred_duration_unit);
    });
}

bool ProtocolKinetic::infinite_duration() const
{
    return read(owner_.kinetic_config(), false,
                [](KineticConfig const& config) { return config.is_infinite_duration; });
}

void ProtocolKinetic::set_interval_value(long value)
{
    auto* config = owner_.kinetic_config();
    if (config == nullptr)
        return log_missing();
    // The interval, the duration, their units and the infinite flag have no restriction key of
    // their own here: the one for the measurement method covers them.
    if (owner_.refuses_edit(RestrictionKey::MeasurementMethod))
        return;
    if (!write_value(owner_, *config, interval_field, value))
        return;
    Q_EMIT owner_.kinetic_interval_value_changed(value);
    touch_and_store(owner_);
}

void ProtocolKinetic::set_duration_value(long value)
{
    auto* config = owner_.kinetic_config();
    if (config == nullptr)
        return log_missing();
    if (owner_.refuses_edit(RestrictionKey::MeasurementMethod))
        return;
    // The number is accepted while the duration is infinite too; duration() returns it once that
    // flag is cleared.
    if (!write_value(owner_, *config, duration_field, value))
        return;
    Q_EMIT owner_.kinetic_duration_value_changed(value);
    touch_and_store(owner_);
}

void ProtocolKinetic::set_interval_unit(TimeUnit unit)
{
    auto* config = owner_.kinetic_config();
    if (config == nullptr)
        return log_missing();
    if (owner_.refuses_edit(RestrictionKey::MeasurementMethod))
        return;
    if (!write_unit(owner_, *config, interval_field, unit))
        return;
    // Only the unit is announced, although write_unit may have rewritten the seconds that
    // interval() returns.
    Q_EMIT owner_.kinetic_interval_unit_changed(unit);
    touch_and_store(owner_);
}

void ProtocolKinetic::set_duration_unit(TimeUnit unit)
{
    auto* config = owner_.kinetic_config();
    if (config == nullptr)
        return log_missing();
    if (owner_.refuses_edit(RestrictionKey::MeasurementMethod))
        return;
    if (!write_unit(owner_, *config, duration_field, unit))
        return;
    Q_EMIT owner_.kinetic_duration_unit_changed(unit);
    touch_and_store(owner_);
}

void ProtocolKinetic::set_infinite_duration(bool infinite)
{
    auto* config = owner_.kinetic_config();
    if (config == nullptr)
        return log_missing();
    if (owner_.refuses_edit(RestrictionKey::MeasurementMethod))
        return;
    if (infinite == config->is_infinite_duration)
        return;
    // The stored duration stays untouched, so turning the flag off brings the earlier finite value
    // back.
    config->is_infinite_duration = infinite;
    Q_EMIT owner_.kinetic_infinite_duration_changed(infinite);
    touch_and_store(owner_);
}

} // namespace detail
} // namespace data::protocol
