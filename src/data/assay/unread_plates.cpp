/*
 * Completes the last cycle of a stored kinetic run by appending plates whose wells carry a
 * quantity but no reading. A plate is known by the quantity of its first well, and the last cycle
 * is filled only when it is a proper prefix of the expected sequence.
 */
#include "data/assay/unread_plates.h"

#include "data/assay/measurement_conversions.h"

#include <algorithm>
#include <ranges>

namespace data::assay {

namespace {

using StoredPlate = osr::foundation::data::module::v1::PlateMeasurement;
using StoredPlates = std::vector<StoredPlate>;

std::string const& quantity_of(StoredPlate const& plate)
{
    static std::string const none;
    return plate.values.empty() ? none : plate.values.front().quantity;
}

// Whether `cycle` holds the first plates of a whole cycle of `quantities`, and fewer.
bool cut_short(StoredPlates const& cycle, std::vector<std::string> const& quantities)
{
    // With quantities A, B, C a cycle of A, B passes; A, C fails, as do an empty and a full one.
    return !cycle.empty() && cycle.size() < quantities.size()
           && std::ranges::equal(cycle, quantities | std::views::take(cycle.size()), {}, quantity_of);
}

std::vector<std::string> quantities_of(StoredPlates const& cycle)
{
    std::vector<std::string> quantities;
    for (auto const& plate : cycle)
        quantities.push_back(quantity_of(plate));
    return quantities;
}

} // namespace

PlateMeasurement unread_plate(std::size_t wells, std::string const& quantity)
{
    return {std::vector<WellMeasurement>(wells, WellMeasurement{.quantity = quantity})};
}

void fill_up_last_cycle(osr::foundation::data::module::v1::KineticData& kinetic,
                        std::vector<std::string> const& cycle_quantities)
{
    auto& cycles = kinetic.measurements;
    if (cycles.empty())
        return;
    auto& last = cycles.back().measurements;
    auto whole = cycle_quantities;
    // A last cycle that already matches `cycle_quantities` in full also comes here, and is still
    // filled when the cycle before it holds more plates.
    if (!cut_short(last, whole) && cycles.size() >= 2)
        whole = quantities_of(cycles[cycles.size() - 2].measurements);
    if (!cut_short(last, whole))
        return;
    // `cut_short` has ruled out an empty cycle, so there is a first plate to take the well count
    // from.
    auto const wells = last.front().values.size();
    for (auto plate = last.size(); plate < whole.size(); ++plate)
        last.push_back({to_stored_well_measurements(unread_plate(wells, whole[plate]))});
}

} // namespace data::assay
