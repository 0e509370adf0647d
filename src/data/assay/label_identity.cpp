#include "data/assay/label_identity.h"

#include <fmt/format.h>

#include <map>

namespace data::assay {

namespace {

// The name that tells apart labels without a component row: the short name, the formula variable
// that must stay unique, since distinct standards may share a display name; the display name only
// when there is no short name.
template<class Label>
std::string const& distinguishing_name(Label const& label)
{
    return label.short_name.empty() ? label.name : label.short_name;
}

// A label's own text when it came from a component row, its distinguishing name otherwise.
template<class Label>
std::string component_or_name(char prefix, Label const& label)
{
    if (label.component_row)
        return fmt::format("{}:{}", prefix, *label.component_row);
    return fmt::format("{}:{}", prefix, distinguishing_name(label));
}

bool is_component_control(well_data::ControlLabel const& label)
{
    return label.control_type != well_data::ControlLabelType::Unassigned && label.component_row.has_value();
}

} // namespace

LabelIdentity identity_of(well_data::Label const& label)
{
    return std::visit([](auto const& l) { return LabelIdentity{l.component_id, l.component_row}; }, label);
}

std::string label_identity_text(well_data::Label const& label)
{
    struct Visitor {
        std::string operator()(well_data::ControlLabel const& l) const
        {
            if (is_component_control(l))
                return fmt::format("C:{}", *l.component_row);
            // A well without assignment is a group of its own, named by its coordinate.
            if (l.control_type == well_data::ControlLabelType::Unassigned)
                return fmt::format("A:{}", l.name);
            return fmt::format("A:{}", distinguishing_name(l));
        }
        std::string operator()(well_data::KnownLabel const& l) const { return component_or_name('K', l); }
        std::string operator()(well_data::UnknownLabel const& l) const { return component_or_name('U', l); }
    };
    return std::visit(Visitor{}, label);
}

std::optional<well_data::LabelType> label_type_of(well_data::Label const& label)
{
    struct Visitor {
        std::optional<well_data::LabelType> operator()(well_data::ControlLabel const& l) const
        {
            switch (l.control_type) {
            case well_data::ControlLabelType::Subtraction: return well_data::LabelType::Blanks;
            case well_data::ControlLabelType::B0: return well_data::LabelType::B0;
            case well_data::ControlLabelType::Unassigned: return std::nullopt;
            }
            // A stored kind of control this program does not know is subtracted like a blank.
            return well_data::LabelType::Blanks;
        }
        std::optional<well_data::LabelType> operator()(well_data::KnownLabel const&) const
        {
            return well_data::LabelType::Standards;
        }
        std::optional<well_data::LabelType> operator()(well_data::UnknownLabel const&) const
        {
            return well_data::LabelType::Samples;
        }
    };
    return std::visit(Visitor{}, label);
}

std::vector<LabelIdentity> grouped_label_identities(std::span<LabelledMeasurements const> measurements,
                                                    well_data::LabelType type)
{
    std::map<std::string, well_data::Label const*> groups;
    for (auto const& measurement : measurements)
        groups.try_emplace(label_identity_text(measurement.label), &measurement.label);
    std::vector<LabelIdentity> identities;
    for (auto const& [text, label] : groups)
        if (label_type_of(*label) == type)
            identities.push_back(identity_of(*label));
    return identities;
}

bool names_no_component(osr::foundation::data::module::v1::NameOverride const& name)
{
    return !name.component_id && !name.component_index;
}

bool matches(osr::foundation::data::module::v1::NameOverride const& name, LabelIdentity const& identity)
{
    if (names_no_component(name))
        return false;
    if (name.component_id && identity.component_id && *name.component_id != *identity.component_id)
        return false;
    if (name.component_index && identity.component_index && *name.component_index != *identity.component_index)
        return false;
    return true;
}

} // namespace data::assay
