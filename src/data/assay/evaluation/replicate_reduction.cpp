/*
 * Gathers entries that share a label identity and folds each set into one group of mean readings.
 * reduce_replicates runs the steps: grouped_measurement_indices collects the positions,
 * reduce_group averages them, and a final sort replaces the map's order by identity text with the
 * order of the input.
 */
#include "data/assay/evaluation/replicate_reduction.h"

#include "data/assay/label_identity.h"

#include <algorithm>

namespace data::assay::evaluation {

namespace {

// `members` must not be empty, since its front is read unchecked. The lists from
// grouped_measurement_indices meet this, as each is created by adding a position.
ReducedLabelledMeasurements reduce_group(std::vector<LabelledMeasurements> const& entries,
                                         std::vector<std::size_t> const& members)
{
    ReducedLabelledMeasurements group{.label = entries[members.front()].label,
                                      .measurements = {},
                                      .excluded = true,
                                      .member_indices = members,
                                      .member_excluded = {}};
    std::size_t positions = 0;
    for (auto const member : members) {
        auto const& entry = entries[member];
        group.member_excluded.push_back(entry.excluded);
        if (!entry.excluded) {
            group.excluded = false;
            positions = std::max(positions, entry.measurements.size());
        }
    }
    // `positions` counts kept members only, so each position has at least one contributor, `count`
    // is not zero and `first` is set. Kept readings 1, 5 and 3 alone give the means 2 and 5.
    for (std::size_t i = 0; i < positions; ++i) {
        float sum = 0.0F;
        float count = 0.0F;
        WellMeasurement const* first = nullptr;
        for (auto const member : members) {
            auto const& entry = entries[member];
            if (entry.excluded || entry.measurements.size() <= i)
                continue;
            auto const& measurement = entry.measurements[i];
            // The sum is rounded to float after each addition, so the order of the members can
            // affect the last digits.
            sum = static_cast<float>(static_cast<double>(sum) + measurement.value);
            count += 1.0F;
            if (first == nullptr)
                first = &measurement;
        }
        group.measurements.push_back({static_cast<double>(sum / count), first->timestamp, first->quantity});
    }
    return group;
}

} // namespace

std::map<std::string, std::vector<std::size_t>> grouped_measurement_indices(
    std::vector<LabelledMeasurements> const& entries)
{
    std::map<std::string, std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (!entries[i].measurements.empty())
            groups[label_identity_text(entries[i].label)].push_back(i);
    return groups;
}

std::vector<ReducedLabelledMeasurements> reduce_replicates(std::vector<LabelledMeasurements> const& entries)
{
    std::vector<ReducedLabelledMeasurements> groups;
    for (auto const& [identity, members] : grouped_measurement_indices(entries))
        groups.push_back(reduce_group(entries, members));
    std::ranges::sort(groups, {}, [](auto const& group) { return group.member_indices.front(); });
    return groups;
}

std::vector<LabelledMeasurements> to_labelled_measurements(std::vector<ReducedLabelledMeasurements> const& groups)
{
    std::vector<LabelledMeasurements> entries;
    entries.reserve(groups.size());
    for (auto const& group : groups)
        entries.push_back({group.label, group.measurements, group.excluded});
    return entries;
}

} // namespace data::assay::evaluation
