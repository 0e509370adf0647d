/*
 * Calculates on lists of wells and replicate groups without touching the assay: each function
 * takes its input and returns a new list or value. Blank subtraction comes first, and B0
 * percentages, variations and concentrations are then worked out from its result. Functions that
 * return one value per well put NaN where there is none, so that a well's index stays valid in the
 * result; grouped_values() and variations() rely on this when they look up group members. Blank
 * and B0 means are summed in single precision, the remaining arithmetic is in double.
 */
#include "data/assay/evaluation/plate_evaluation_steps.h"

#include "data/assay/label_identity.h"
#include "foundation/math/non_finite.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>

namespace data::assay::evaluation {

namespace {

using osr::foundation::math::nan;

// One addition of a single-precision running sum: computed in double, rounded to single.
float add_rounded(float sum, double value)
{
    // Rounding the value before adding could give another sum: 16777216 plus 1.00000001 becomes
    // 16777218 here, but stays 16777216 if the value is first rounded to 1.
    return static_cast<float>(static_cast<double>(sum) + value);
}

bool is_type(LabelledMeasurements const& well, well_data::LabelType type)
{
    return label_type_of(well.label) == type;
}

double first_value(LabelledMeasurements const& well)
{
    return well.measurements.empty() ? nan : well.measurements.front().value;
}

bool member_excluded(ReducedLabelledMeasurements const& group, std::size_t member)
{
    // A flag list shorter than the member list is allowed; members past its end count as kept.
    return member < group.member_excluded.size() && group.member_excluded[member];
}

// The mean of a group of blank wells at each reading position, in single precision.
std::vector<float> blank_group_means(PlateWells const& wells, std::vector<std::size_t> const& members)
{
    std::size_t positions = 0;
    for (auto const member : members)
        positions = std::max(positions, wells[member].measurements.size());
    std::vector<float> means(positions, 0.0F);
    for (std::size_t j = 0; j < positions; ++j) {
        float sum = 0.0F;
        std::size_t count = 0;
        for (auto const member : members) {
            auto const& readings = wells[member].measurements;
            // Wells may differ in length, so each position is divided by its own count: readings
            // {0.10, 0.20} and {0.14} give the means 0.12 and 0.20.
            if (j < readings.size()) {
                sum = add_rounded(sum, readings[j].value);
                ++count;
            }
        }
        means[j] = count == 0 ? 0.0F : sum / static_cast<float>(count);
    }
    return means;
}

// The blank of each reading position: the sum of the blank groups' means. Groups are taken in the
// order of their identity text so that the single-precision sum does not depend on the layout.
std::vector<float> blank_values(PlateWells const& wells)
{
    // Replicates of one blank are averaged, but different blanks add up. Two wells of 0.04 and
    // 0.06 in one group and a second group at 0.02 give a blank of 0.05 + 0.02 = 0.07.
    std::map<std::string, std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < wells.size(); ++i) {
        auto const& well = wells[i];
        if (!well.measurements.empty() && !well.excluded && is_subtracted_blank(well.label))
            groups[label_identity_text(well.label)].push_back(i);
    }
    std::vector<float> blank;
    for (auto const& [identity, members] : groups) {
        auto const means = blank_group_means(wells, members);
        // The list grows with zeros to the longest group, so a shorter group adds nothing at the
        // later positions.
        if (blank.size() < means.size())
            blank.resize(means.size(), 0.0F);
        for (std::size_t j = 0; j < means.size(); ++j)
            blank[j] += means[j];
    }
    return blank;
}

// The mean of the kept B0 wells at each reading position; none where no B0 well has a reading.
std::vector<std::optional<float>> b0_means(PlateWells const& wells)
{
    std::vector<float> sums;
    std::vector<std::uint64_t> counts;
    for (auto const& well : wells) {
        if (well.excluded || well.measurements.empty() || !is_applied_b0(well.label))
            continue;
        // Unlike the blanks, all B0 wells go into one sum per position, whatever their identity.
        // The two lists must grow together, since `counts[j]` is the divisor of `sums[j]`.
        if (sums.size() < well.measurements.size()) {
            sums.resize(well.measurements.size(), 0.0F);
            counts.resize(well.measurements.size(), 0);
        }
        for (std::size_t j = 0; j < well.measurements.size(); ++j) {
            sums[j] = add_rounded(sums[j], well.measurements[j].value);
            ++counts[j];
        }
    }
    std::vector<std::optional<float>> means(sums.size());
    for (std::size_t j = 0; j < sums.size(); ++j)
        if (counts[j] != 0)
            means[j] = sums[j] / static_cast<float>(counts[j]);
    return means;
}

} // namespace

bool is_subtracted_blank(well_data::Label const& label)
{
    if (auto const* control = std::get_if<well_data::ControlLabel>(&label))
        return control->control_type == well_data::ControlLabelType::Subtraction && control->enabled;
    // A standard can serve as blank too, but only when flagged for it and at a concentration of
    // exactly zero.
    if (auto const* known = std::get_if<well_data::KnownLabel>(&label))
        return known->use_as_blank && known->concentration == 0.0F;
    return false;
}

bool is_applied_b0(well_data::Label const& label)
{
    auto const* control = std::get_if<well_data::ControlLabel>(&label);
    return control != nullptr && control->control_type == well_data::ControlLabelType::B0 && control->enabled;
}

PlateWells subtract_blanks(PlateWells wells)
{
    // The blank is fixed before the loop changes a reading. The correction then reaches every
    // well, including excluded ones and the blanks themselves; positions beyond the blank's length
    // stay as they are.
    auto const blank = blank_values(wells);
    for (auto& well : wells) {
        auto const positions = std::min(well.measurements.size(), blank.size());
        for (std::size_t j = 0; j < positions; ++j)
            well.measurements[j].value -= static_cast<double>(blank[j]);
    }
    return wells;
}

double first_blank(PlateWells const& wells)
{
    auto const blank = blank_values(wells);
    // Without a blank the result is zero, which matches subtract_blanks() leaving the readings
    // unchanged.
    return blank.empty() ? 0.0 : static_cast<double>(blank.front());
}

PlateWells to_b0_percentages(PlateWells wells)
{
    // This test looks at labels only. With no enabled B0 label the readings come back unconverted;
    // with one whose wells are all excluded or empty, there is no mean and the other wells become
    // NaN.
    if (std::ranges::none_of(wells, [](auto const& well) { return is_applied_b0(well.label); }))
        return wells;
    auto const means = b0_means(wells);
    for (auto& well : wells) {
        // Wells of the B0 type keep their readings and are not turned into percentages.
        if (is_type(well, well_data::LabelType::B0))
            continue;
        for (std::size_t j = 0; j < well.measurements.size(); ++j) {
            auto const mean = j < means.size() ? means[j] : std::nullopt;
            auto& value = well.measurements[j].value;
            // A reading of 0.4 against a mean of 0.8 gives 50. A missing, zero or NaN mean gives
            // NaN instead of a division.
            if (mean && *mean != 0.0F && !std::isnan(*mean))
                value = value / static_cast<double>(*mean) * 100.0;
            else
                value = nan;
        }
    }
    return wells;
}

std::vector<double> first_values(PlateWells const& wells)
{
    std::vector<double> values;
    values.reserve(wells.size());
    for (auto const& well : wells)
        values.push_back(first_value(well));
    return values;
}

std::vector<std::vector<double>> grouped_values(PlateGroups const& groups, std::vector<double> const& values)
{
    std::vector<std::vector<double>> grouped;
    grouped.reserve(groups.size());
    for (auto const& group : groups) {
        auto& members = grouped.emplace_back();
        members.reserve(group.member_indices.size());
        // Excluded members and NaN values stay in here, unlike in variations(). An index past the
        // end is skipped, so a group's list can be shorter than its member list, but the group
        // keeps its place.
        for (auto const index : group.member_indices)
            if (index < values.size())
                members.push_back(values[index]);
    }
    return grouped;
}

std::vector<std::optional<double>> variations(PlateGroups const& groups, std::vector<double> const& values)
{
    std::vector<std::optional<double>> result;
    result.reserve(groups.size());
    for (auto const& group : groups) {
        // The entry is added before any check, so a group with too few values keeps an empty one
        // and the result stays aligned with `groups`.
        auto& variation = result.emplace_back();
        if (group.member_indices.size() < 2)
            continue;
        std::vector<double> kept;
        for (std::size_t k = 0; k < group.member_indices.size(); ++k) {
            auto const index = group.member_indices[k];
            // Two indices are at work: `k` is the place within the group and selects the exclusion
            // flag, `index` is the well and selects the value.
            if (!member_excluded(group, k) && index < values.size() && std::isfinite(values[index]))
                kept.push_back(values[index]);
        }
        if (kept.size() < 2)
            continue;
        auto const n = static_cast<double>(kept.size());
        double sum = 0.0;
        for (auto const value : kept)
            sum += value;
        auto const mean = sum / n;
        double squares = 0.0;
        for (auto const value : kept)
            squares += (value - mean) * (value - mean);
        // Divides by n, not n - 1: for 9 and 11 the mean is 10, the squares sum to 2, the
        // deviation is 1 and the variation 10 percent.
        auto const deviation = std::sqrt(squares / n);
        // The absolute mean keeps the variation positive when blank subtraction has pushed the
        // mean below zero. A mean of exactly zero gives infinity, even if all values are equal.
        variation = mean == 0.0 ? std::numeric_limits<double>::infinity() : deviation / std::abs(mean) * 100.0;
    }
    return result;
}

std::vector<double> concentrations(PlateWells const& wells, InverseFunction const& inverse, bool use_dilution)
{
    std::vector<double> result;
    result.reserve(wells.size());
    for (auto const& well : wells) {
        // An empty `inverse` must be caught before the call, as calling an empty std::function
        // throws; every well then gets NaN.
        if (well.excluded || well.measurements.empty() || !inverse) {
            result.push_back(nan);
            continue;
        }
        auto concentration = inverse(first_value(well));
        // Only unknown samples are scaled: 5 read from the curve at a dilution of 10 becomes 50,
        // while standards and controls keep the curve's value.
        if (auto const* sample = std::get_if<well_data::UnknownLabel>(&well.label); sample && use_dilution)
            concentration *= static_cast<double>(sample->dilution);
        result.push_back(concentration);
    }
    return result;
}

// Excluded wells stay in. The kept wells get new positions, so member indices of groups formed on
// the full list do not fit the result.
PlateWells wells_of_type(PlateWells const& wells, well_data::LabelType type)
{
    PlateWells kept;
    std::ranges::copy_if(wells, std::back_inserter(kept), [type](auto const& well) { return is_type(well, type); });
    return kept;
}

PlateWells kept_standards(PlateWells const& wells)
{
    PlateWells kept;
    std::ranges::copy_if(wells, std::back_inserter(kept), [](auto const& well) {
        return !well.excluded && is_type(well, well_data::LabelType::Standards);
    });
    return kept;
}

std::vector<osr::foundation::math::Point2D> standards_points(PlateWells const& wells)
{
    std::vector<osr::foundation::math::Point2D> points;
    for (auto const& well : wells) {
        auto const* known = std::get_if<well_data::KnownLabel>(&well.label);
        // Each point has the label's concentration as x and the first reading as y. Skipped wells
        // leave no gap, so points cannot be matched to wells by index.
        if (known != nullptr && !well.excluded && !well.measurements.empty())
            points.push_back({static_cast<double>(known->concentration), first_value(well)});
    }
    return points;
}

std::vector<double> known_concentrations(PlateWells const& wells)
{
    std::vector<double> result;
    result.reserve(wells.size());
    for (auto const& well : wells) {
        auto const* known = std::get_if<well_data::KnownLabel>(&well.label);
        // A well without a known label still gets an entry, because backfit_points() pairs this
        // list with the wells by position.
        result.push_back(known != nullptr ? static_cast<double>(known->concentration) : nan);
    }
    return result;
}

std::vector<osr::foundation::math::Point2D> backfit_points(PlateWells const& wells,
                                                           std::vector<double> const& concentrations)
{
    std::vector<osr::foundation::math::Point2D> points;
    // The shorter list sets the limit. A well without readings is skipped together with its
    // concentration, so later pairs stay matched; a NaN concentration is passed on in its point.
    auto const count = std::min(wells.size(), concentrations.size());
    for (std::size_t i = 0; i < count; ++i)
        if (!wells[i].measurements.empty())
            points.push_back({concentrations[i], first_value(wells[i])});
    return points;
}

} // namespace data::assay::evaluation
