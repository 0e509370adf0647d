#include "data/assay/unread_plates.h"

#include "data/assay/measurement_conversions.h"

#include <algorithm>
#include <ranges>

namespace data::assay {

namespace {

using StoredPlate = osr::foundation::data::module::v1::PlateMeasurement;

std::string const& quantity_of(StoredPlate const& plate)
{
    static std::string const none;
    return plate.values.empty() ? none : plate.values.front().quantity;
}

} // namespace

PlateMeasurement unread_plate(std::size_t wells, std::string const& quantity)
{
    return {std::vector<WellMeasurement>(wells, WellMeasurement{.quantity = quantity})};
}

void fill_up_last_cycle(osr::foundation::data::module::v1::KineticData& kinetic)
{
    auto& cycles = kinetic.measurements;
    if (cycles.size() < 2)
        return;
    auto const& whole = cycles[cycles.size() - 2].measurements;
    auto& last = cycles.back().measurements;
    if (last.empty() || last.size() >= whole.size()
        || !std::ranges::equal(last, whole | std::views::take(last.size()), {}, quantity_of, quantity_of))
        return;
    auto const wells = last.front().values.size();
    for (auto plate = last.size(); plate < whole.size(); ++plate)
        last.push_back({to_stored_well_measurements(unread_plate(wells, quantity_of(whole[plate])))});
}

} // namespace data::assay
