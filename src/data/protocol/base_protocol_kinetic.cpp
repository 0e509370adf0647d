// Measurement method and kinetic timing of a protocol. The method is not stored: a protocol is
// kinetic exactly while it holds a kinetic configuration.

#include "data/protocol/base_protocol.h"
#include "data/protocol/detail/base_protocol_p.h"
#include "data/protocol/enum_text.h"

#include <limits>
#include <optional>

namespace data::protocol {

namespace {

using KineticConfig = BaseProtocol::KineticConfig;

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
    return per_unit == 0 ? 0 : seconds / per_unit;
}

// `value` units of `per_unit` seconds; nothing when it does not fit.
std::optional<std::int64_t> to_seconds(std::int64_t value, std::int64_t per_unit)
{
    if (per_unit != 0 && (value > std::numeric_limits<std::int64_t>::max() / per_unit
                          || value < std::numeric_limits<std::int64_t>::min() / per_unit))
        return std::nullopt;
    return value * per_unit;
}

void log_missing()
{
    detail::app_log()->error("Missing kinetic config module.");
}

// `read` of the configuration, or `fallback` (logged) without one.
template<class Result, class Read>
Result read(KineticConfig const* config, Result fallback, Read read_config)
{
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

constexpr KineticField interval_field{&KineticConfig::interval_seconds, &KineticConfig::preferred_interval_unit};
constexpr KineticField duration_field{&KineticConfig::duration_seconds, &KineticConfig::preferred_duration_unit};

// Writes a value shown in the field's unit; false when it is refused or already stored. A unit
// without seconds (read from a damaged document) converts nothing: the value is refused rather
// than stored as 0 s.
bool write_value(BaseProtocol const& protocol, KineticConfig& config, KineticField field, long value)
{
    auto const per_unit = unit_seconds(config.*field.unit);
    auto const seconds = to_seconds(value, per_unit);
    if (value < 1 || per_unit == 0 || !seconds) {
        detail::app_log()->error("Refusing kinetic value {} for protocol {}.", value, protocol);
        return false;
    }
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
    auto const seconds = unit_seconds(config.*field.unit) == 0
                             ? std::optional(config.*field.seconds)
                             : to_seconds(shown_value(config.*field.seconds, config.*field.unit), unit_seconds(unit));
    if (unit_seconds(unit) == 0 || !seconds) {
        detail::app_log()->error("Refusing kinetic unit {} for protocol {}.", enum_text(unit), protocol);
        return false;
    }
    config.*field.seconds = *seconds;
    config.*field.unit = stored_unit;
    return true;
}

} // namespace

KineticConfig const& default_kinetic_config()
{
    static KineticConfig const config{.id = osr::foundation::data::common::detail::new_document_id(),
                                      .urn = {},
                                      .interval_seconds = 30,
                                      .duration_seconds = 1800,
                                      .preferred_interval_unit = KineticConfig::TimeUnit::Seconds,
                                      .preferred_duration_unit = KineticConfig::TimeUnit::Minutes,
                                      .is_infinite_duration = false};
    return config;
}

MeasurementMethod BaseProtocol::measurement_method() const
{
    return kinetic_config() != nullptr ? MeasurementMethod::Kinetic : MeasurementMethod::Endpoint;
}

void BaseProtocol::set_measurement_method(MeasurementMethod method)
{
    if (method == measurement_method() || refuses_edit(RestrictionKey::MeasurementMethod))
        return;
    // A kinetic protocol evaluates nothing: the method waits for an evaluation that may change.
    if (method == MeasurementMethod::Kinetic && evaluation() != Evaluation::NoEvaluation
        && refuses_edit(RestrictionKey::EvaluationMethod))
        return;
    detail::app_log()->debug("Setting measurement method of protocol {} to {}.", *this, enum_text(method));
    if (method == MeasurementMethod::Kinetic) {
        auto config = default_kinetic_config();
        config.urn = d->kinetic_urn;
        kinetic_config_data() = std::move(config);
        set_evaluation(Evaluation::NoEvaluation);
    } else {
        kinetic_config_data().reset();
    }
    Q_EMIT measurement_method_changed(method);
    d->touch_and_store();
}

bool BaseProtocol::is_kinetic() const
{
    return measurement_method() == MeasurementMethod::Kinetic;
}

KineticConfig* BaseProtocol::kinetic_config()
{
    auto& config = kinetic_config_data();
    return config ? &*config : nullptr;
}

KineticConfig const* BaseProtocol::kinetic_config() const
{
    auto const& config = kinetic_config_data();
    return config ? &*config : nullptr;
}

std::int64_t BaseProtocol::kinetic_interval() const
{
    return read(kinetic_config(), std::int64_t{0}, [](KineticConfig const& config) { return config.interval_seconds; });
}

std::int64_t BaseProtocol::kinetic_duration() const
{
    return read(kinetic_config(), std::int64_t{0}, [](KineticConfig const& config) {
        return config.is_infinite_duration ? 0 : config.duration_seconds;
    });
}

long BaseProtocol::kinetic_interval_value() const
{
    return read(kinetic_config(), 0L, [](KineticConfig const& config) {
        return shown_value(config.interval_seconds, config.preferred_interval_unit);
    });
}

long BaseProtocol::kinetic_duration_value() const
{
    return read(kinetic_config(), 0L, [](KineticConfig const& config) {
        return shown_value(config.duration_seconds, config.preferred_duration_unit);
    });
}

TimeUnit BaseProtocol::kinetic_interval_unit() const
{
    return read(kinetic_config(), TimeUnit::Seconds, [](KineticConfig const& config) {
        return static_cast<TimeUnit>(config.preferred_interval_unit);
    });
}

TimeUnit BaseProtocol::kinetic_duration_unit() const
{
    return read(kinetic_config(), TimeUnit::Seconds, [](KineticConfig const& config) {
        return static_cast<TimeUnit>(config.preferred_duration_unit);
    });
}

bool BaseProtocol::kinetic_infinite_duration() const
{
    return read(kinetic_config(), false, [](KineticConfig const& config) { return config.is_infinite_duration; });
}

void BaseProtocol::set_kinetic_interval_value(long value)
{
    auto* config = kinetic_config();
    if (config == nullptr)
        return log_missing();
    if (refuses_edit(RestrictionKey::MeasurementMethod))
        return;
    if (!write_value(*this, *config, interval_field, value))
        return;
    Q_EMIT kinetic_interval_value_changed(value);
    d->touch_and_store();
}

void BaseProtocol::set_kinetic_duration_value(long value)
{
    auto* config = kinetic_config();
    if (config == nullptr)
        return log_missing();
    if (refuses_edit(RestrictionKey::MeasurementMethod))
        return;
    if (!write_value(*this, *config, duration_field, value))
        return;
    Q_EMIT kinetic_duration_value_changed(value);
    d->touch_and_store();
}

void BaseProtocol::set_kinetic_interval_unit(TimeUnit unit)
{
    auto* config = kinetic_config();
    if (config == nullptr)
        return log_missing();
    if (refuses_edit(RestrictionKey::MeasurementMethod))
        return;
    if (!write_unit(*this, *config, interval_field, unit))
        return;
    Q_EMIT kinetic_interval_unit_changed(unit);
    d->touch_and_store();
}

void BaseProtocol::set_kinetic_duration_unit(TimeUnit unit)
{
    auto* config = kinetic_config();
    if (config == nullptr)
        return log_missing();
    if (refuses_edit(RestrictionKey::MeasurementMethod))
        return;
    if (!write_unit(*this, *config, duration_field, unit))
        return;
    Q_EMIT kinetic_duration_unit_changed(unit);
    d->touch_and_store();
}

void BaseProtocol::set_kinetic_infinite_duration(bool infinite)
{
    auto* config = kinetic_config();
    if (config == nullptr)
        return log_missing();
    if (refuses_edit(RestrictionKey::MeasurementMethod))
        return;
    if (infinite == config->is_infinite_duration)
        return;
    config->is_infinite_duration = infinite;
    Q_EMIT kinetic_infinite_duration_changed(infinite);
    d->touch_and_store();
}

} // namespace data::protocol
