#pragma once

// Stored Pelquin assay, version 9: the current common assay record with a meta-data table made from
// the protocol; the fitting parameters are a member of their own.

#include "data/protocol/pelquin/v8/pelquin_protocol_data.h"
#include "foundation/data/common/v1/common_assay_data.h"
#include "foundation/data/module/v2/fitting_parameters.h"
#include "foundation/json/attributes.h"

#include <boost/describe/class.hpp>

#include <optional>

namespace data::assay::pelquin::v10 {
struct PelquinAssayData;
}

namespace data::assay::pelquin::v9 {

struct PelquinAssayData {
    osr::foundation::json::Literal<"9"> derived_version;
    osr::foundation::data::common::v1::CommonAssayDataField common;
    protocol::pelquin::v8::PelquinProtocolData protocol;
    std::optional<osr::foundation::data::module::v2::FittingParameters> fitting_parameters;
    // Not stored: the migration dropped readings it could not place, so the older stored form is
    // kept rather than written back without them.
    bool keep_stored_form = false;

    [[nodiscard]] bool was_migrated() const;
};
BOOST_DESCRIBE_STRUCT(PelquinAssayData, (), (derived_version, common, protocol, fitting_parameters))

v10::PelquinAssayData migrate_one(PelquinAssayData const& data);

} // namespace data::assay::pelquin::v9
