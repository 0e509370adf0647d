#pragma once

#include "devices/simulation/scenario.h"

#include <QList>

#include <cmath>
#include <functional>
#include <limits>

namespace osr::devices::simulation {

// One value per well of the scenario's plate, not-a-number where `read(well)` is false.
inline QList<float> plate_values(std::function<bool(int)> const& read, std::function<double(int)> const& value)
{
    QList<float> values;
    values.reserve(Scenario::well_count);
    for (int well = 0; well < Scenario::well_count; ++well)
        values.append(read(well) ? static_cast<float>(value(well)) : std::numeric_limits<float>::quiet_NaN());
    return values;
}

// What a plate reading shows halfway: the first half of the wells read, the rest not yet.
inline QList<float> half_read(QList<float> values)
{
    for (auto well = values.size() / 2; well < values.size(); ++well)
        values[well] = std::numeric_limits<float>::quiet_NaN();
    return values;
}

} // namespace osr::devices::simulation
