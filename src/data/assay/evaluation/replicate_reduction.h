#pragma once

// Replicates are the wells or cuvettes that carry the same label identity (label_identity.h). The
// evaluation reduces each group of replicates to one entry whose readings are the members' means,
// position by position, leaving out the excluded members.

#include "data/assay/measurements.h"

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace data::assay::evaluation {

// One group of replicates after reduction.
struct ReducedLabelledMeasurements {
    well_data::Label label;                    // the first member's
    std::vector<WellMeasurement> measurements; // one mean per reading position
    bool excluded = false;                     // every member is excluded
    std::vector<std::size_t> member_indices;   // the members' positions in the input, ascending
    std::vector<bool> member_excluded;         // in the order of member_indices
};

// The positions of the entries of each label identity, ascending; entries without readings belong
// to no group, excluded ones do.
std::map<std::string, std::vector<std::size_t>> grouped_measurement_indices(
    std::vector<LabelledMeasurements> const& entries);

// The groups of replicates ordered by their first member. A mean is summed and divided in single
// precision, as the readers' own software always has, so stored results stay comparable; it takes
// the time stamp and quantity of its first contributing member.
std::vector<ReducedLabelledMeasurements> reduce_replicates(std::vector<LabelledMeasurements> const& entries);

// The groups as labelled entries, their members dropped.
std::vector<LabelledMeasurements> to_labelled_measurements(std::vector<ReducedLabelledMeasurements> const& groups);

} // namespace data::assay::evaluation
