#pragma once

// Miravex result records the benches store: every well and cycle reads its own value, as a real
// plate does, so that no stored text compresses or decodes better than a lab's would.

#include "data/assay/miravex/miravex_assay.h"
#include "data/protocol/miravex/miravex_protocol.h"

#include <chrono>
#include <cstddef>

namespace kivo::bench {

inline osr::foundation::data::module::v1::PlateMeasurement plate_reading(std::size_t wells, double offset)
{
    osr::foundation::data::module::v1::PlateMeasurement reading;
    auto const time = std::chrono::system_clock::time_point(std::chrono::seconds(1700000000));
    for (std::size_t well = 0; well < wells; ++well)
        reading.values.push_back({{offset + static_cast<double>(well) * 1.25, std::nullopt}, time, "RFU"});
    return reading;
}

// One endpoint plate of `wells` wells when `cycles` is 0, otherwise a kinetic run of `cycles`
// cycles 30 s apart.
inline data::assay::miravex::MiravexAssay::Data miravex_result(std::size_t wells, std::size_t cycles)
{
    auto data = data::assay::miravex::MiravexAssay(data::protocol::miravex::MiravexProtocol()).data();
    if (cycles == 0) {
        data.endpoint = osr::foundation::data::module::v1::EndpointData{{plate_reading(wells, 100.0)}};
        return data;
    }
    data.kinetic.emplace();
    for (std::size_t cycle = 0; cycle < cycles; ++cycle)
        data.kinetic->measurements.push_back(
            {std::chrono::system_clock::time_point(std::chrono::seconds(1700000000 + 30 * cycle)),
             {plate_reading(wells, static_cast<double>(cycle))}});
    return data;
}

} // namespace kivo::bench
