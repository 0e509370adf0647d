/*
 * Rebuilds the measurements in a copy of the record, moving scheduled starts and well timestamps
 * by the same shift.
 */
#include "kinetic_read_on.h"

#include <chrono>
#include <stdexcept>
#include <utility>

namespace kivo::test {

data::assay::miravex::MiravexAssay::Data read_on(data::assay::miravex::MiravexAssay::Data const& kinetic, std::size_t cycles)
{
    // An empty run would also make the loop divide by zero.
    if (!kinetic.kinetic || kinetic.kinetic->measurements.empty())
        throw std::runtime_error("the result to read on is no kinetic one");
    auto record = kinetic;
    record.common.set_new_id();
    auto& measured = record.kinetic->measurements;
    // A copy, as `measured` refers to the list cleared next.
    auto const first = measured;
    measured.clear();
    for (std::size_t cycle = 0; cycle < cycles; ++cycle) {
        // Integer division counts whole repeats, at one second a cycle: with 3 plates, cycle 7
        // takes plate 1, moved by 6 s.
        auto const shift = std::chrono::seconds(static_cast<long>(cycle / first.size() * first.size()));
        auto plates = first[cycle % first.size()];
        plates.scheduled_start += shift;
        for (auto& plate : plates.measurements)
            for (auto& well : plate.values)
                well.timestamp += shift;
        measured.push_back(std::move(plates));
    }
    return record;
}

} // namespace kivo::test
