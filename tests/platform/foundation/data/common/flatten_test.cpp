/*
 * Flattens two JSON texts, one with a nested derived_version, and checks that the top-level
 * version stays readable and that unflattening restores the input.
 */
#include "foundation/data/common/flatten.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace common = osr::foundation::data::common;

TEST(CommonFlatten, IsLosslessAndKeepsTheTopLevelVersion)
{
    for (std::string const text : {R"({"derived_version":"9","common":{"id":"x","last_user_modified":"t"},"starred":false})",
                                   R"({"derived_version":"10","common":{},"protocol":{"derived_version":"9"}})"}) {
        auto const flattened = common::common_flatten(text);
        auto const parsed = nlohmann::json::parse(flattened);
        ASSERT_TRUE(parsed.is_object());
        EXPECT_EQ(parsed["derived_version"], nlohmann::json::parse(text)["derived_version"]);
        // Compared as text, not as parsed JSON, so key order and spacing must come back too.
        EXPECT_EQ(common::common_unflatten(flattened), text);
    }
}
