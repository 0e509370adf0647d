/*
 * Checks that the protocol and assay records start under a fresh random id and survive a round
 * trip through their stored JSON. Each storage test fills a record, passes it to expect_round_trip
 * and inspects the JSON it returns for key order and key form. Both record types can also swap
 * their id in place.
 */
#include "foundation/data/common/v1/common_assay_data.h"
#include "foundation/data/common/v1/common_protocol_data.h"
#include "foundation/data/common/v1/common_urn.h"
#include "round_trip.h"

#include <boost/uuid/string_generator.hpp>

namespace common = osr::foundation::data::common;
namespace module = osr::foundation::data::module;
using kivo::test::expect_round_trip;

TEST(CommonProtocolData, StartsAsANewDocumentAndTakesANewIdOnRequest)
{
    common::v1::CommonProtocolData first;
    common::v1::CommonProtocolData const second;
    EXPECT_NE(first.id, second.id);
    EXPECT_EQ(first.id.version(), boost::uuids::uuid::version_random_number_based);
    // Equality holds reliably only when both times come from one clock reading; two readings could
    // differ.
    EXPECT_EQ(first.last_user_modified, first.created);
    EXPECT_FALSE(first.was_migrated());

    auto const before = first.id;
    first.set_new_id();
    EXPECT_NE(first.id, before);
}

TEST(CommonProtocolData, IsStoredWithTheDatabaseKeysAndWithoutTheMigratedMark)
{
    common::v1::CommonProtocolDataField data;
    data.type = 4;
    data.creator_name = "Kivo";
    data.meta_entries = std::vector{common::v1::MetaEntry{data.id, std::string(common::v1::name_key), "Protein"}};
    data.workflow_steps = std::vector{module::v1::WorkflowSteps{.urn = "osr.mvx.protocol.workflow.steps"}};
    data.restriction_policies = std::vector{module::v1::RestrictionPolicy{.hidden_values = {"Logo"}}};
    data.verified = true;

    auto const stored = expect_round_trip(data);
    // This checks key order as well as presence: the id has to be the first member written.
    EXPECT_EQ(stored.begin().key(), "id");
    EXPECT_TRUE(stored["last_user_modified"].is_string());
    EXPECT_FALSE(stored.contains("migrated"));

    // The mark is set in memory only, so a record that is written and read back starts unmarked
    // again.
    data.migrated = true;
    EXPECT_FALSE(osr::foundation::json::read<common::v1::CommonProtocolData>(osr::foundation::json::write(data))
                     .was_migrated());
}

TEST(CommonAssayData, IsStoredWithTheDatabaseKeysAndItsTables)
{
    common::v1::CommonAssayDataField data;
    data.tables = std::vector{module::v4::Table{.urn = "osr.plq.data.assay.assay.meta_data", .column_names = {"a"}}};
    auto const stored = expect_round_trip(data);
    EXPECT_EQ(stored.begin().key(), "id");
    EXPECT_TRUE(stored["last_user_modified"].is_string());
    auto const before = data.id;
    data.set_new_id();
    EXPECT_NE(data.id, before);
}
