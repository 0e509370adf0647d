#pragma once

// How the evaluation tells labels apart and sorts them into result categories, and how a user's
// name for a result row finds the labels it names.
//
// A result row of a category stands for one label identity: the wells or cuvettes that share it
// are replicates. An identity is the label's component id and component row where it came from a
// component, its short name otherwise (its display name when it has no short name).

#include "data/assay/measurements.h"
#include "data/well_data/labels.h"
#include "foundation/data/module/v1/evaluation_overrides.h"

#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace data::assay {

// What a user's row name is matched against.
struct LabelIdentity {
    std::optional<boost::uuids::uuid> component_id;
    std::optional<std::uint64_t> component_index;

    bool operator==(LabelIdentity const&) const = default;
};

LabelIdentity identity_of(well_data::Label const& label);

// The grouping key: "C:<row>" for a blank or B0 control from a component, "A:<name>" for any other
// control, "K:<row>" or "K:<name>" for a standard, "U:<row>" or "U:<name>" for a sample, where
// <name> is the short name when there is one (an unassigned well keeps its coordinate name).
std::string label_identity_text(well_data::Label const& label);

// The result category of a label; none for a plate well that no component claims (it belongs to
// no result table).
std::optional<well_data::LabelType> label_type_of(well_data::Label const& label);

// One identity per result row of `type`: the labels of that category grouped by identity text, in
// ascending order of that text.
std::vector<LabelIdentity> grouped_label_identities(std::span<LabelledMeasurements const> measurements,
                                                    well_data::LabelType type);

// A name override matches an identity when it carries a component id or index, and every one of
// the two that both sides carry is equal. One that carries neither matches nothing.
bool names_no_component(osr::foundation::data::module::v1::NameOverride const& name);
bool matches(osr::foundation::data::module::v1::NameOverride const& name, LabelIdentity const& identity);

} // namespace data::assay
