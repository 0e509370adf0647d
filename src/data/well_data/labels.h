#pragma once

// The labels of wells and cuvettes: what a measured position holds. Plate protocols derive one per
// assigned well from their layout, the single-cuvette protocol keeps its standards as known labels,
// and the assays group their measurements by label.
//
// Every label begins with its display name, its short name (the variable name in formulas) and the
// component row it came from, if any: the component's id and the row of the component's table.

#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <variant>

namespace data::well_data {

// The result category of a label.
enum class LabelType : std::int32_t { Blanks = 0, B0 = 1, Standards = 2, Samples = 3 };

// The kind of a control: a blank to subtract, a B0 reference, or a plate well without assignment
// (named by its well coordinate).
enum class ControlLabelType : std::int32_t { Subtraction = 0, B0 = 1, Unassigned = 2 };

struct ControlLabel {
    std::string name;
    std::string short_name;
    std::optional<boost::uuids::uuid> component_id;
    std::optional<std::uint64_t> component_row;
    ControlLabelType control_type = ControlLabelType::Subtraction;
    bool enabled = false; // subtract (blank) or apply B0, from the component's options

    bool operator==(ControlLabel const&) const = default;
};

struct KnownLabel {
    std::string name;
    std::string short_name;
    std::optional<boost::uuids::uuid> component_id;
    std::optional<std::uint64_t> component_row;
    float concentration = std::numeric_limits<float>::quiet_NaN(); // NaN: not given
    bool use_as_blank = false;

    bool operator==(KnownLabel const&) const = default;
};

struct UnknownLabel {
    std::string name;
    std::string short_name;
    std::optional<boost::uuids::uuid> component_id;
    std::optional<std::uint64_t> component_row;
    float dilution = 1.0F;

    bool operator==(UnknownLabel const&) const = default;
};

using Label = std::variant<ControlLabel, KnownLabel, UnknownLabel>;

} // namespace data::well_data
