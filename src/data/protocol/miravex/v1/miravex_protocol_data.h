/*
 * Holds the protocol as version 1 stored it and declares the step to version 2. The struct's
 * description names the members that are stored, while migrate_one passes a whole record on to the
 * next version.
 */
#pragma once

// Stored Miravex protocol, version 1: the common record of form 7 still holds the kinetic
// configuration among its modules.

#include "data/well_data/well_data_component_list.h"
#include "foundation/data/common/commondata/common_data_v7.h"
#include "foundation/data/common/detail/record_defaults.h"
#include "foundation/data/module/v1/miravex_readout_config.h"
#include "foundation/data/module/v1/regression_config.h"
#include "foundation/data/module/v3/table.h"
#include "foundation/json/attributes.h"

#include <boost/describe/class.hpp>

#include <optional>

namespace data::protocol::miravex::v2 {
// A declaration is enough for the return type of migrate_one; only the source file needs the full
// type.
struct MiravexProtocolData;
}

namespace data::protocol::miravex::v1 {

struct MiravexProtocolData {
    osr::foundation::json::Literal<"1"> derived_version;
    osr::foundation::data::common::commondata::v7::CommonData common;
    bool starred = false;
    bool fresh = false; // never stored: the protocol is new and not yet saved by the user
    // The default initializer draws a new id for each record that is built without a readout
    // configuration of its own.
    osr::foundation::data::module::v1::MiravexReadoutConfig readout_config{
        .id = osr::foundation::data::common::detail::new_document_id()};
    // Empty when the protocol has no evaluation; migration keeps it empty.
    std::optional<osr::foundation::data::module::v1::RegressionConfig> evaluation;
    well_data::WellDataComponentList known_components;
    well_data::WellDataComponentList unknown_components;
    well_data::WellDataComponentList control_components;
    osr::foundation::data::module::v3::Table plate_layout{
        .id = osr::foundation::data::common::detail::new_document_id()};

    [[nodiscard]] bool was_migrated() const { return common.was_migrated(); }

    bool operator==(MiravexProtocolData const&) const = default;
};
// Leaves out fresh, which keeps it from being stored, although operator== still compares it.
BOOST_DESCRIBE_STRUCT(MiravexProtocolData, (),
                      (derived_version, common, starred, readout_config, evaluation,
                       known_components, unknown_components, control_components, plate_layout))

v2::MiravexProtocolData migrate_one(MiravexProtocolData const& data);

} // namespace data::protocol::miravex::v1
