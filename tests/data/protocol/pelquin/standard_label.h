#pragma once

// A standard of a single-cuvette protocol's standards table, named and with its concentration.

#include "data/well_data/labels.h"

#include <string>

namespace kivo::test::pelquin {

inline data::well_data::KnownLabel standard(std::string name, std::string short_name, float concentration)
{
    data::well_data::KnownLabel label;
    label.name = std::move(name);
    label.short_name = std::move(short_name);
    label.concentration = concentration;
    return label;
}

} // namespace kivo::test::pelquin
