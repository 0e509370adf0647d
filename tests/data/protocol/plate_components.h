#pragma once

// Well-data components for the plate tests: a standard series, a sample group and controls, with
// their input tables, a layout writer, a Miravex protocol (the plate base's concrete class here)
// made of them, and validation criteria for it.

#include "data/protocol/miravex/miravex_protocol.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kivo::test::plate {

namespace v1 = osr::foundation::data::module::v1;
namespace v3 = osr::foundation::data::module::v3;
using Component = v1::WellDataTableComponent;

inline Component make_component(std::string name, std::string label, std::optional<v1::WellDataTableConfig> config,
                                std::vector<std::string> columns, std::vector<v3::TableRow> rows)
{
    Component component;
    component.id = boost::uuids::random_generator()();
    component.name = std::move(name);
    component.label = std::move(label);
    component.color_hex = "#336699";
    component.config = std::move(config);
    component.table.column_names = std::move(columns);
    component.table.rows = std::move(rows);
    return component;
}

// A standard series with one row per concentration.
inline Component standard(std::vector<double> const& concentrations, std::string unit = "mg/l",
                          std::optional<bool> use_as_blank = std::nullopt)
{
    std::vector<v3::TableRow> rows;
    for (auto const concentration : concentrations)
        rows.push_back({v3::TableCell(concentration)});
    return make_component("Standard", "ST", v1::StandardDataTableConfig{std::move(unit), use_as_blank},
                          {"concentration"}, std::move(rows));
}

// A sample group with one row per identifier, dilution 2.
inline Component samples(std::vector<std::string> const& ids)
{
    std::vector<v3::TableRow> rows;
    for (auto const& id : ids)
        rows.push_back({v3::TableCell(id), v3::TableCell(2.0)});
    return make_component("Samples", "SA", v1::SampleWellDataTableConfig{}, {"id", "dilution"}, std::move(rows));
}

inline Component blank(std::string label = "BK", bool subtract = true, int rows = 2)
{
    return make_component("Blank", std::move(label), v1::SubtractionWellDataTableConfig{subtract}, {},
                          std::vector<v3::TableRow>(static_cast<std::size_t>(rows)));
}

inline Component b0(std::string label = "BK", bool apply = true)
{
    return make_component("Zero", std::move(label), v1::B0WellDataTableConfig{apply}, {}, std::vector<v3::TableRow>(1));
}

inline QString id_text(Component const& component)
{
    return QString::fromStdString(boost::uuids::to_string(component.id));
}

// A layout table with both columns and one row per well; `cells` are (well, id, row) triples.
struct Assignment {
    std::size_t well;
    boost::uuids::uuid id;
    std::int32_t row;
};

inline v3::Table layout(std::size_t wells, std::vector<Assignment> const& assignments)
{
    v3::Table table;
    table.column_names = {"component_id", "row"};
    table.rows.resize(wells);
    for (auto const& [well, id, row] : assignments)
        table.rows.at(well) = {v3::TableCell(id), v3::TableCell(row)};
    return table;
}

struct PlateSetup {
    std::vector<Component> known;
    std::vector<Component> unknown;
    std::vector<Component> control;
    v3::Table layout;
};

// The record of a plate protocol of either reader with the setup's components and layout.
template<class Protocol = data::protocol::miravex::MiravexProtocol>
typename Protocol::Data record_of(PlateSetup const& setup)
{
    typename Protocol::Data record;
    for (auto const& component : setup.known)
        record.known_components.push_back(std::make_shared<Component>(component));
    for (auto const& component : setup.unknown)
        record.unknown_components.push_back(std::make_shared<Component>(component));
    for (auto const& component : setup.control)
        record.control_components.push_back(std::make_shared<Component>(component));
    record.plate_layout = setup.layout;
    return record;
}

// Adds a validation criterion at `index`, switched on and named by its formula.
inline void add_criterion(data::protocol::BaseProtocol& protocol, std::size_t index, std::string const& formula,
                          bool blank_corrected)
{
    data::protocol::BaseProtocol::Criterion criterion;
    criterion.enabled = true;
    criterion.name = formula;
    criterion.formula.text = formula;
    criterion.formula.use_blank_correction = blank_corrected;
    protocol.add_validation_criteria(index, criterion);
}

} // namespace kivo::test::plate
