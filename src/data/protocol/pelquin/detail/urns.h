#pragma once

#include <string_view>

namespace data::protocol::pelquin::detail {

// The urns the older Pelquin protocols gave their modules: the type id and a suffix.
inline constexpr std::string_view multi_workflow_urn = "osr.plq.protocol.workflow.multi";
inline constexpr std::string_view workflow_steps_urn = "osr.plq.protocol.workflow.steps";
inline constexpr std::string_view assay_validation_urn = "osr.plq.protocol.assay_validation";
inline constexpr std::string_view restriction_policy_urn = "osr.plq.protocol.restriction_policy";

} // namespace data::protocol::pelquin::detail
