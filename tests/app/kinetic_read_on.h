#pragma once

// A kinetic plate result read on for more cycles than its run read: the plates of its run over
// again, each repeat a run's length later, so that a long result keeps a real run's readings and
// times. Its evaluation stays that of the run: evaluate it again for tables of every cycle.

#include "data/assay/miravex/miravex_assay.h"

#include <cstddef>

namespace kivo::test {

// The record under a new id with `cycles` cycles of readings; throws when it holds no kinetic
// readings.
[[nodiscard]] data::assay::miravex::MiravexAssay::Data read_on(data::assay::miravex::MiravexAssay::Data const& kinetic,
                                                               std::size_t cycles);

} // namespace kivo::test
