/*
 * Defines one record type per stored version, and a migrate_one beside each of the first three
 * that returns the next one. Reading picks the type by derived_version and climbs from there, so a
 * stored version's shape must stay as its frozen texts have it. The unqualified TestAssayData
 * names the latest version, and TestAssaySerializer reads and writes that type.
 */
#pragma once

// The stored versions of a test-only assay type, shaped as a device model's assay: version 1 keeps
// the common record of form 7, version 2 of form 8 (with the assay's fitting parameters among its
// modules), versions 3 and 4 the current common assay record; each embeds the Zorvane protocol's
// record of its vintage (2 to 5). Version 4 adds the evaluation overrides.

#include "data/protocol/zorvane/v2/zorvane_protocol_data.h"
#include "data/protocol/zorvane/v3/zorvane_protocol_data.h"
#include "data/protocol/zorvane/v4/zorvane_protocol_data.h"
#include "data/protocol/zorvane/v5/zorvane_protocol_data.h"
#include "foundation/data/templates/serializer.h"
#include "foundation/data/templates/versioned_serializer.h"
#include "foundation/data/common/commondata/common_data_v7.h"
#include "foundation/data/common/commondata/common_data_v8.h"
#include "foundation/data/common/v1/common_assay_data.h"
#include "foundation/data/module/v1/endpoint_data.h"
#include "foundation/data/module/v1/evaluation_overrides.h"
#include "foundation/data/module/v1/heatmap_config.h"
#include "foundation/data/module/v1/kinetic_data.h"
#include "foundation/data/module/v2/fitting_parameters.h"
#include "foundation/json/attributes.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string_view>

namespace kivo::test::assay {

// Serves as the type of both test assays and is also handed to the common step from version 2 to
// 3, so the two cannot drift apart.
inline constexpr std::string_view test_assay_type = "osr.tst.data.assay.assay";

namespace module = osr::foundation::data::module;
namespace commondata = osr::foundation::data::common::commondata;
namespace zorvane = data::protocol::zorvane;

namespace v2 {
// Each migrate_one names the following version as its return type before that type is defined, and
// a declaration is enough for that.
struct TestAssayData;
}
namespace v3 {
struct TestAssayData;
}
namespace v4 {
struct TestAssayData;
}

namespace v1 {
// Has no field for fitting parameters, as these become the assay's own only in version 3.
struct TestAssayData {
    osr::foundation::json::Literal<"1"> derived_version;
    commondata::v7::CommonData common;
    zorvane::v2::ZorvaneProtocolData protocol;
    std::optional<module::v1::EndpointData> endpoint;

    [[nodiscard]] bool was_migrated() const;
};
// Boost.Describe knows only the members listed here, so a member added to the struct has to be
// added to the list as well.
BOOST_DESCRIBE_STRUCT(TestAssayData, (), (derived_version, common, protocol, endpoint))
v2::TestAssayData migrate_one(TestAssayData const& data);
} // namespace v1

namespace v2 {
// Same fields as version 1; only the types of the common record and the protocol have moved on.
struct TestAssayData {
    osr::foundation::json::Literal<"2"> derived_version;
    commondata::v8::CommonData common;
    zorvane::v3::ZorvaneProtocolData protocol;
    std::optional<module::v1::EndpointData> endpoint;

    [[nodiscard]] bool was_migrated() const;
};
BOOST_DESCRIBE_STRUCT(TestAssayData, (), (derived_version, common, protocol, endpoint))
v3::TestAssayData migrate_one(TestAssayData const& data);
} // namespace v2

namespace v3 {
struct TestAssayData {
    osr::foundation::json::Literal<"3"> derived_version;
    osr::foundation::data::common::v1::CommonAssayDataField common;
    zorvane::v4::ZorvaneProtocolData protocol;
    // Split off from the common record's modules; empty when that step yields none.
    std::optional<module::v2::FittingParameters> fitting_parameters;
    std::optional<module::v1::EndpointData> endpoint;

    [[nodiscard]] bool was_migrated() const;
};
BOOST_DESCRIBE_STRUCT(TestAssayData, (), (derived_version, common, protocol, fitting_parameters, endpoint))
v4::TestAssayData migrate_one(TestAssayData const& data);
} // namespace v3

namespace v4 {
struct TestAssayData {
    osr::foundation::json::Literal<"4"> derived_version;
    // The initialiser gives a record made from scratch type 1. Version 3 has none, so the value is
    // a default of new records and not a rule for stored ones.
    osr::foundation::data::common::v1::CommonAssayDataField common{.type = 1};
    zorvane::v5::ZorvaneProtocolData protocol;
    std::optional<module::v2::FittingParameters> fitting_parameters;
    std::optional<module::v1::EndpointData> endpoint;
    // This and the next two fields are new in this version, so a record migrated from version 3
    // has them empty.
    std::optional<module::v1::KineticData> kinetic;
    std::optional<module::v1::HeatmapConfig> heatmap_config;
    std::optional<module::v1::EvaluationOverrides> evaluation_overrides;

    [[nodiscard]] bool was_migrated() const;
};
BOOST_DESCRIBE_STRUCT(TestAssayData, (),
                      (derived_version, common, protocol, fitting_parameters, endpoint, kinetic, heatmap_config,
                       evaluation_overrides))
} // namespace v4

using TestAssayData = v4::TestAssayData;

} // namespace kivo::test::assay

// Keeps users of this header from instantiating the serializer themselves. They could not do it
// properly, since the version table it needs is defined only in test_assay_data.cpp.
extern template struct osr::foundation::data::VersionedSerializer<kivo::test::assay::TestAssayData>;

// Sends the general Serializer for this type to the versioned one. It has to be declared before
// anything uses Serializer<TestAssayData>, or the primary template would be chosen.
template<>
struct osr::foundation::data::Serializer<kivo::test::assay::TestAssayData>
    : osr::foundation::data::VersionedSerializer<kivo::test::assay::TestAssayData> {};

namespace kivo::test::assay {
using TestAssaySerializer = osr::foundation::data::Serializer<TestAssayData>;
}
