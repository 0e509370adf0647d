#pragma once

// The result tables of a kinetic plate readout without evaluation: one column per plate read,
// titled with the time elapsed from the first scheduled cycle to its own cycle, and with the
// measured quantity (filter set or wavelength) when a run reads several; for the samples, the
// blanks (before blank subtraction) and the B0 controls (after it). A last cycle not read to its
// end (still being read, or left by a run that went) has empty columns for the plates it lacks.

#include "data/assay/evaluation/plate_result_tables.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace data::assay::evaluation {

// The scheduled start of the cycle of every column (plate), the protocol's kinetic duration (0
// when infinite) and the quantity of every plate a cycle reads, in reading order.
struct KineticTiming {
    std::vector<std::chrono::system_clock::time_point> schedule;
    std::int64_t duration_seconds = 0;
    std::vector<std::string> cycle_quantities;
};

// The time from the first scheduled cycle to `time`: "mm:ss", or "hh:mm:ss" once the duration or
// any scheduled cycle reaches an hour, so that a late cycle never reads as minutes; empty without
// a schedule.
std::string elapsed_text(KineticTiming const& timing, std::chrono::system_clock::time_point time);

ResultTable make_kinetic_samples_table(ReadingFormat const& format, int plate_columns, KineticTiming const& timing,
                                       PlateGroups const& groups);
// The table of the controls of `kind`: blanks from the raw groups, B0 controls from the corrected
// ones; its columns cover every group's cycles.
ResultTable make_kinetic_control_table(well_data::ControlLabelType kind, ReadingFormat const& format,
                                       int plate_columns, KineticTiming const& timing, PlateGroups const& raw,
                                       PlateGroups const& corrected);

} // namespace data::assay::evaluation
