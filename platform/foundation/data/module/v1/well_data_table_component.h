#pragma once

// One component of a plate protocol (a standard series, a sample group, a control) with its
// kind-specific options and its input table.

#include "foundation/data/module/v3/table.h"
#include "foundation/json/attributes.h"

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace osr::foundation::data::module::v1 {

struct StandardDataTableConfig {
    static constexpr std::string_view json_tag = "standard";
    std::string unit; // concentration unit
    std::optional<bool> use_as_blank; // the zero-concentration standard corrects the blank
    bool operator==(StandardDataTableConfig const&) const = default;
};
BOOST_DESCRIBE_STRUCT(StandardDataTableConfig, (), (unit, use_as_blank))

struct SampleWellDataTableConfig {
    static constexpr std::string_view json_tag = "sample";
    bool allow_override = false;
    bool operator==(SampleWellDataTableConfig const&) const = default;
};
BOOST_DESCRIBE_STRUCT(SampleWellDataTableConfig, (), (allow_override))

struct SubtractionWellDataTableConfig {
    static constexpr std::string_view json_tag = "subtract";
    bool subtract = false; // subtract this control from the readings
    bool operator==(SubtractionWellDataTableConfig const&) const = default;
};
BOOST_DESCRIBE_STRUCT(SubtractionWellDataTableConfig, (), (subtract))

struct B0WellDataTableConfig {
    static constexpr std::string_view json_tag = "b0";
    bool apply_b0 = false; // compute %B0 against this control
    bool operator==(B0WellDataTableConfig const&) const = default;
};
BOOST_DESCRIBE_STRUCT(B0WellDataTableConfig, (), (apply_b0))

using WellDataTableConfig = json::TaggedUnion<"type", StandardDataTableConfig, SampleWellDataTableConfig,
                                              SubtractionWellDataTableConfig, B0WellDataTableConfig>;

struct WellDataTableComponent {
    boost::uuids::uuid id{};
    std::string name;
    std::string label; // short label; the control labelled "BK" is the blank
    std::string color_hex;
    std::optional<WellDataTableConfig> config;
    v3::Table table;

    bool operator==(WellDataTableComponent const&) const = default;
};
BOOST_DESCRIBE_STRUCT(WellDataTableComponent, (), (id, name, label, color_hex, config, table))

} // namespace osr::foundation::data::module::v1
