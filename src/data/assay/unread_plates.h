#pragma once

// The plates a kinetic cycle was to read but did not. Every cycle of a kinetic result holds the
// same plates in the same order, which its evaluation relies on: a cycle cut short gets the plates
// it missed without values.

#include "data/assay/measurements.h"
#include "foundation/data/module/v1/kinetic_data.h"

#include <cstddef>
#include <string>
#include <vector>

namespace data::assay {

// A plate of `wells` wells without a reading, under `quantity`.
[[nodiscard]] PlateMeasurement unread_plate(std::size_t wells, std::string const& quantity);

// A stored run that ended between two plates (the application went while it read) left its last
// cycle short: it gets the plates it missed, without values, after those it holds. The plates a
// cycle reads are `cycle_quantities`, the protocol's, or, when the last cycle does not begin with
// them, those the cycle before it read. A last cycle that begins with neither stays as it is, as
// do all others.
void fill_up_last_cycle(osr::foundation::data::module::v1::KineticData& kinetic,
                        std::vector<std::string> const& cycle_quantities);

} // namespace data::assay
