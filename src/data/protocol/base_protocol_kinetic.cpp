// Measurement method and kinetic timing of a protocol. The method is not stored: a protocol is
// kinetic exactly while it holds a kinetic configuration.

#include "data/protocol/base_protocol.h"
#include "data/protocol/detail/base_protocol_p.h"

namespace data::protocol {

MeasurementMethod BaseProtocol::measurement_method() const
{
    return d->kinetic.method();
}

void BaseProtocol::set_measurement_method(MeasurementMethod method)
{
    // Because the method is derived from the configuration, switching it means creating or
    // dropping that configuration; do not use a pointer from kinetic_config() across this call.
    d->kinetic.set_method(method);
}

bool BaseProtocol::is_kinetic() const
{
    // Asks the virtual function instead of the optional, so a class that overrides
    // measurement_method() also decides this answer.
    return measurement_method() == MeasurementMethod::Kinetic;
}

BaseProtocol::KineticConfig* BaseProtocol::kinetic_config()
{
    // Must bind by reference, since a copy would leave the returned pointer dangling. The pointer
    // leads into the concrete class's optional and is valid only while that holds its value.
    auto& config = kinetic_config_data();
    return config ? &*config : nullptr;
}

BaseProtocol::KineticConfig const* BaseProtocol::kinetic_config() const
{
    auto const& config = kinetic_config_data();
    return config ? &*config : nullptr;
}

std::int64_t BaseProtocol::kinetic_interval() const
{
    return d->kinetic.interval();
}

std::int64_t BaseProtocol::kinetic_duration() const
{
    // An answer of 0 can mean an infinite duration or a missing configuration;
    // kinetic_infinite_duration() and is_kinetic() tell them apart.
    return d->kinetic.duration();
}

long BaseProtocol::kinetic_interval_value() const
{
    return d->kinetic.interval_value();
}

long BaseProtocol::kinetic_duration_value() const
{
    // Counted in kinetic_duration_unit(): the default 1800 s shown in minutes reads 30.
    return d->kinetic.duration_value();
}

TimeUnit BaseProtocol::kinetic_interval_unit() const
{
    return d->kinetic.interval_unit();
}

TimeUnit BaseProtocol::kinetic_duration_unit() const
{
    return d->kinetic.duration_unit();
}

bool BaseProtocol::kinetic_infinite_duration() const
{
    return d->kinetic.infinite_duration();
}

void BaseProtocol::set_kinetic_interval_value(long value)
{
    d->kinetic.set_interval_value(value);
}

void BaseProtocol::set_kinetic_duration_value(long value)
{
    d->kinetic.set_duration_value(value);
}

void BaseProtocol::set_kinetic_interval_unit(TimeUnit unit)
{
    d->kinetic.set_interval_unit(unit);
}

void BaseProtocol::set_kinetic_duration_unit(TimeUnit unit)
{
    d->kinetic.set_duration_unit(unit);
}

void BaseProtocol::set_kinetic_infinite_duration(bool infinite)
{
    d->kinetic.set_infinite_duration(infinite);
}

} // namespace data::protocol
