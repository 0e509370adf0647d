/*
 * Holds the settings of a cuvette measurement as plain data: which extra measurements take part,
 * how often to read, how long to wait, and the formula and unit of the result. It has no logic of
 * its own.
 */
#pragma once

// The single-cuvette workflow of a direct analysis: repeated readouts and a result formula.

#include "foundation/data/module/v1/annotated_formula.h"

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <string>
#include <string_view>

namespace osr::foundation::data::module::v3 {

struct CuvetteMultiReadoutWorkflow {
    static constexpr std::string_view json_tag = "CuvetteMultiReadoutWorkflow";

    boost::uuids::uuid id{};
    std::string urn;
    bool with_blank = false;
    bool with_standard = false;
    bool with_dilution = false;
    // Starts at zero, so a default-made workflow asks for no readouts until a count is set.
    std::int32_t readout_count = 0;
    std::int64_t wait_time_seconds = 0;
    v1::AnnotatedFormula evaluation_formula;
    std::string evaluation_unit;

    bool operator==(CuvetteMultiReadoutWorkflow const&) const = default;
};
// A member missing from this list would still take part in operator== but stay unseen by
// reflection.
BOOST_DESCRIBE_STRUCT(CuvetteMultiReadoutWorkflow, (),
                      (id, urn, with_blank, with_standard, with_dilution, readout_count, wait_time_seconds,
                       evaluation_formula, evaluation_unit))

} // namespace osr::foundation::data::module::v3
