#pragma once

// What the frozen stored protocol texts (the folders "fixtures" beside the tests) hold beyond the
// shared modules, written out by hand as the latest records read them: the common record a
// protocol ends up with and the plate parts of the two plate readers.

#include "data/well_data/well_data_component_list.h"
#include "frozen_modules.h"

#include "foundation/data/common/v1/common_protocol_data.h"
#include "foundation/data/common/v1/common_urn.h"
#include "foundation/data/module/v1/well_data_table_component.h"
#include "foundation/data/module/v3/table.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kivo::test::frozen {

namespace common = osr::foundation::data::common;

// The (key, value) pairs of the meta entries; their ids are new when a step makes them.
inline std::vector<std::pair<std::string, std::string>> meta_texts(common::v1::CommonProtocolData const& common)
{
    std::vector<std::pair<std::string, std::string>> texts;
    for (auto const& entry : common.meta_entries.value_or(std::vector<common::v1::MetaEntry>{}))
        texts.emplace_back(entry.key, entry.value);
    return texts;
}

// Name, description, supplier and manual link of a protocol stored in the current common record.
inline std::vector<common::v1::MetaEntry> meta_entries(std::string name, std::string description)
{
    return {
        {id("aa000001-0000-4000-8000-000000000001"), std::string(common::v1::name_key), std::move(name)},
        {id("aa000001-0000-4000-8000-000000000002"), "osr.foundation.data.protocol.description", std::move(description)},
        {id("aa000001-0000-4000-8000-000000000003"), "osr.foundation.data.protocol.supplier", "Example Reagents Ltd."},
        {id("aa000001-0000-4000-8000-000000000004"), "osr.foundation.data.protocol.manual_link",
         "https://example.com/manuals/nitrite.pdf"},
    };
}

// When the frozen plate and undecided texts were made and last changed: those in an older common
// record, and those in the current one (the Pelquin texts in the current record too).
inline Identity older_identity(std::int32_t type, std::string creator, std::string release)
{
    return {type, std::move(creator), std::move(release), at(2021, 6, 1, 7, 45, 30, 500000),
            at(2022, 11, 23, 10, 0, 59, 999999), at(2022, 11, 23, 10, 1, 0, 1)};
}

inline Identity current_identity(std::int32_t type, std::string creator, std::string release)
{
    return {type, std::move(creator), std::move(release), at(2024, 2, 29, 8, 15, 0, 123456),
            at(2026, 1, 12, 14, 30, 45, 987654), at(2026, 1, 12, 14, 30, 46, 5)};
}

// The common record a protocol of any version ends up with: its identity; the workflow steps,
// validation, restriction policy and logo it held under `urn_prefix`; the name alone when it
// was stored in an older common record, all four protocol texts and the verification when it
// was stored in the current one (`name` and `description`).
inline void expect_common(common::v1::CommonProtocolData const& loaded, Identity const& identity, bool current,
                          std::string const& urn_prefix, module::v1::AssayValidation const& validation,
                          module::v1::RestrictionPolicy const& policy, std::string const& name,
                          std::string const& description)
{
    expect_identity(loaded, identity);
    EXPECT_EQ(loaded.workflow_steps, std::vector{steps(urn_prefix + ".workflow.steps")});
    EXPECT_EQ(loaded.assay_validations, std::vector{validation});
    ASSERT_TRUE(loaded.restriction_policies && loaded.restriction_policies->size() == 1U);
    auto stored_policy = loaded.restriction_policies->front();
    stored_policy.password_hash.reset();
    EXPECT_EQ(stored_policy, policy);
    EXPECT_EQ(loaded.blobs, std::vector{logo()});
    EXPECT_FALSE(loaded.tables);
    if (current) {
        EXPECT_EQ(loaded.meta_entries, meta_entries(name, description));
        EXPECT_EQ(loaded.verified, true);
        EXPECT_EQ(loaded.verification_color, "#2e7d32");
    } else {
        EXPECT_EQ(meta_texts(loaded), (std::vector<std::pair<std::string, std::string>>{
                                          {std::string(common::v1::name_key), name}}));
        EXPECT_FALSE(loaded.verified);
        EXPECT_FALSE(loaded.verification_color);
    }
}

// The plate parts of the Zorvane and Miravex texts.
struct PlateIds {
    boost::uuids::uuid standard;
    boost::uuids::uuid sample;
    boost::uuids::uuid blank;
    boost::uuids::uuid zero;
};

using Components = data::well_data::WellDataComponentList;
using Cell = module::v3::TableCell;

// Five standard levels from 0 to 100 in `unit`; the zero-concentration standard corrects the blank.
inline Components known_components(PlateIds const& ids, std::string unit)
{
    module::v3::Table table{id("b1000000-0000-4000-8000-000000000001"), "", {"concentration"}, {}};
    for (double const concentration : {0.0, 12.5, 25.0, 50.0, 100.0})
        table.rows.push_back({Cell{concentration}});
    return Components{std::make_shared<module::v1::WellDataTableComponent>(module::v1::WellDataTableComponent{
        ids.standard, "Standard", "ST", "#1f77b4", module::v1::StandardDataTableConfig{std::move(unit), true}, table})};
}

// Two patients, diluted 1:2 and 1:4.
inline Components unknown_components(PlateIds const& ids)
{
    module::v3::Table table{id("b1000000-0000-4000-8000-000000000002"),
                            "",
                            {"id", "dilution"},
                            {{Cell{std::string("Patient 17")}, Cell{2.0}}, {Cell{std::string("Patient 18")}, Cell{4.0}}}};
    return Components{std::make_shared<module::v1::WellDataTableComponent>(module::v1::WellDataTableComponent{
        ids.sample, "Sample", "SA", "#ff7f0e", module::v1::SampleWellDataTableConfig{true}, table})};
}

// A blank of two wells that is subtracted and a zero standard of one well for %B0.
inline Components control_components(PlateIds const& ids)
{
    module::v3::Table blank{id("b1000000-0000-4000-8000-000000000003"), "", {}, {{}, {}}};
    module::v3::Table zero{id("b1000000-0000-4000-8000-000000000004"), "", {}, {{}}};
    return Components{std::make_shared<module::v1::WellDataTableComponent>(module::v1::WellDataTableComponent{
                ids.blank, "Blank", "BK", "#7f7f7f", module::v1::SubtractionWellDataTableConfig{true}, blank}),
            std::make_shared<module::v1::WellDataTableComponent>(module::v1::WellDataTableComponent{
                ids.zero, "Zero standard", "B0", "#2ca02c", module::v1::B0WellDataTableConfig{true}, zero})};
}

// 96 wells, row by row: the standards in duplicate in A1 to E2, the samples in triplicate in A3
// to B5, the zero standard in G12, the blank in H11 and H12; every other well empty.
inline module::v3::Table layout(PlateIds const& ids, std::string urn)
{
    module::v3::Table table{id("b2000000-0000-4000-8000-000000000001"), std::move(urn), {"component_id", "row"}, {}};
    table.rows.resize(96, module::v3::TableRow{std::nullopt, std::nullopt});
    auto const assign = [&](int plate_row, int column, boost::uuids::uuid component, int row) {
        table.rows[static_cast<std::size_t>(plate_row * 12 + column)] = {Cell{component}, Cell{row}};
    };
    for (int level = 0; level < 5; ++level) {
        assign(level, 0, ids.standard, level);
        assign(level, 1, ids.standard, level);
    }
    for (int column = 2; column < 5; ++column) {
        assign(0, column, ids.sample, 0);
        assign(1, column, ids.sample, 1);
    }
    assign(6, 11, ids.zero, 0);
    assign(7, 10, ids.blank, 0);
    assign(7, 11, ids.blank, 1);
    return table;
}

// A plate protocol record of any version holds the frozen components and layout.
template<class Record>
void expect_plate_parts(Record const& loaded, PlateIds const& ids, std::string const& unit, std::string const& layout_urn)
{
    EXPECT_EQ(loaded.known_components, known_components(ids, unit));
    EXPECT_EQ(loaded.unknown_components, unknown_components(ids));
    EXPECT_EQ(loaded.control_components, control_components(ids));
    EXPECT_EQ(loaded.plate_layout, layout(ids, layout_urn));
}

} // namespace kivo::test::frozen
