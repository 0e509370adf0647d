/*
 * Keeps a process-wide table of reader types, filled by registration, and matches a reader against
 * it in registration order, by driver first and then by variant feature.
 */
#include "device/reader_types.h"

#include "devices/device.h"

#include <algorithm>
#include <deque>

namespace device {

namespace {

// A deque keeps each record where it is while others are added.
std::deque<ReaderType>& registered_types()
{
    static std::deque<ReaderType> types;
    return types;
}

bool has_or_describes(osr::devices::Device const& reader, int feature)
{
    auto const as_feature = static_cast<osr::devices::Device::DeviceFeature>(feature);
    return reader.hasFeature(as_feature) || reader.descriptor(as_feature).isValid();
}

} // namespace

void register_reader_type(ReaderType type)
{
    auto& types = registered_types();
    if (std::ranges::none_of(types, [&type](ReaderType const& known) { return known.type == type.type; }))
        types.push_back(type);
}

ReaderType const* reader_type(osr::devices::Device const& reader)
{
    auto const& driver = reader.deviceInfo().driver();
    for (auto const& type : registered_types()) {
        if (!driver.startsWith(QLatin1String(type.driver)))
            continue;
        // The first match wins: a type without a variant feature takes every reader its driver
        // prefix fits, so a type that needs a feature is only reached if it was registered ahead
        // of it.
        if (!type.variant_feature || has_or_describes(reader, *type.variant_feature))
            return &type;
    }
    return nullptr;
}

bool is_variant_feature(int feature)
{
    // An empty optional equals no int, so types without a variant feature never match.
    return std::ranges::any_of(registered_types(),
                               [feature](ReaderType const& type) { return type.variant_feature == feature; });
}

} // namespace device
