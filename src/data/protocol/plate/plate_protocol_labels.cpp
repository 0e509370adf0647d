// The label of every well of a plate protocol, from its plate layout and its component tables.

#include "data/protocol/plate/plate_layout_table.h"
#include "data/protocol/plate/plate_protocol.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <variant>

namespace data::protocol::plate {

namespace {

namespace v1 = osr::foundation::data::module::v1;
namespace v3 = osr::foundation::data::module::v3;

// The cell of a component row when the table has the column and the cell holds a T; a table may
// lack a column, or a row a cell, and then the well takes its fallback. Null otherwise.
template<class T>
T const* cell_in(v3::Table const& table, std::size_t row, std::string_view column)
{
    auto const position = table.find_col(column);
    if (!position || row >= table.rows.size())
        return nullptr;
    return cell_of<T>(table.rows[row], *position);
}

// A double cell of a component row as a float; `fallback` for anything else, and for NaN.
float number_in(v3::Table const& table, std::size_t row, std::string_view column, float fallback)
{
    auto const* value = cell_in<double>(table, row, column);
    return value && !std::isnan(*value) ? static_cast<float>(*value) : fallback;
}

std::string text_in(v3::Table const& table, std::size_t row, std::string_view column)
{
    auto const* value = cell_in<std::string>(table, row, column);
    return value ? *value : std::string();
}

struct LabelOf {
    PlateProtocol::Component const& component;
    std::size_t row;

    [[nodiscard]] std::string short_name() const { return fmt::format("{}_{}", component.label, row); }

    // Named, as short-named, by the row counted from 0. Only shown: the evaluation tells labels
    // apart by component and row, formulas name them by their short names, and a result keeps
    // the names its last evaluation wrote into its tables.
    well_data::Label operator()(v1::StandardDataTableConfig const& config) const
    {
        return well_data::KnownLabel{.name = fmt::format("{} #{}", component.name, row),
                          .short_name = short_name(),
                          .component_id = component.id,
                          .component_row = row,
                          .concentration = number_in(component.table, row, "concentration",
                                                     std::numeric_limits<float>::quiet_NaN()),
                          .use_as_blank = config.use_as_blank.value_or(false)};
    }
    well_data::Label operator()(v1::SampleWellDataTableConfig const&) const
    {
        return well_data::UnknownLabel{.name = text_in(component.table, row, "id"),
                            .short_name = short_name(),
                            .component_id = component.id,
                            .component_row = row,
                            .dilution = number_in(component.table, row, "dilution", 1.0F)};
    }
    well_data::Label operator()(v1::SubtractionWellDataTableConfig const& config) const
    {
        return control(well_data::ControlLabelType::Subtraction, config.subtract);
    }
    well_data::Label operator()(v1::B0WellDataTableConfig const& config) const
    {
        return control(well_data::ControlLabelType::B0, config.apply_b0);
    }

    [[nodiscard]] well_data::Label control(well_data::ControlLabelType type, bool enabled) const
    {
        return well_data::ControlLabel{.name = component.name,
                            .short_name = component.label,
                            .component_id = component.id,
                            .component_row = row,
                            .control_type = type,
                            .enabled = enabled};
    }
};

} // namespace

PlateProtocol::WellLabels PlateProtocol::assigned_labels() const
{
    WellLabels labels(static_cast<std::size_t>(std::max(plate_layout_well_count(), 0)));
    auto const& layout = plate_layout();
    auto const columns = layout_columns(layout);
    if (!columns)
        return labels;
    for (std::size_t well = 0; well < layout.rows.size() && well < labels.size(); ++well) {
        auto const* id = cell_of<boost::uuids::uuid>(layout.rows[well], columns->id);
        auto const* row = cell_of<std::int32_t>(layout.rows[well], columns->row);
        if (!id || !row || *row < 0)
            continue;
        auto const component = find_component_by_uuid(*id);
        if (!component || static_cast<std::size_t>(*row) >= component->table.rows.size() || !component->config)
            continue;
        labels[well] = std::visit(LabelOf{*component, static_cast<std::size_t>(*row)}, component->config->as_variant());
    }
    return labels;
}

} // namespace data::protocol::plate
