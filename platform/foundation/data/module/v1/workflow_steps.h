/*
 * Models a workflow as an id, a urn and a vector of steps whose order is the order of the
 * workflow. A step is one of three plain structs in a tagged union, and the member "step_type_id"
 * tells them apart in JSON. The describe macros at the end list the members for reflection, so a
 * new member has to be added to its struct and to its macro.
 */
#pragma once

// The ordered steps a readout runs: readouts, timers and the user's own custom steps.

#include "foundation/data/module/v1/blob.h"
#include "foundation/json/attributes.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <boost/uuid/uuid.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace osr::foundation::data::module::v1 {

struct WorkflowSteps {
    static constexpr std::string_view json_tag = "WorkflowSteps";

    // The numbers are written out, so a unit added later does not renumber the existing ones.
    enum class TimeUnit : std::int32_t { Seconds = 0, Minutes = 1, Hours = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(TimeUnit, Seconds, Minutes, Hours)

    // Every step carries `reserved`, a byte this layer copies along but never interprets.
    struct Readout {
        static constexpr std::string_view json_tag = "Readout";
        std::string name;
        std::string description;
        std::uint8_t reserved = 0;
        bool operator==(Readout const&) const = default;
    };

    struct Timer {
        static constexpr std::string_view json_tag = "Timer";
        std::string name;
        std::string description;
        // Held in seconds whatever the display unit: a wait of two minutes is 120 with
        // TimeUnit::Minutes, not 2.
        std::int64_t wait_time_seconds = 0;
        TimeUnit wait_time_unit = TimeUnit::Seconds; // the unit the wait time is shown in
        std::uint8_t reserved = 0;
        bool operator==(Timer const&) const = default;
    };

    struct Custom {
        static constexpr std::string_view json_tag = "Custom";
        std::string name;
        std::string description;
        std::int64_t wait_time_seconds = 0;
        TimeUnit wait_time_unit = TimeUnit::Seconds;
        // Separate from the number, so a step can keep its wait time while the wait is switched
        // off. picture_enabled does the same for the picture.
        bool wait_time_enabled = false;
        Blob picture;
        bool picture_enabled = false;
        std::uint8_t reserved = 0;
        bool operator==(Custom const&) const = default;
    };

    using Step = json::TaggedUnion<"step_type_id", Readout, Timer, Custom>;

    boost::uuids::uuid id{};
    std::string urn;
    std::vector<Step> steps;

    // Compares the steps in order, so the same steps in another sequence make a different
    // workflow.
    bool operator==(WorkflowSteps const&) const = default;
};
BOOST_DESCRIBE_STRUCT(WorkflowSteps::Readout, (), (name, description, reserved))
BOOST_DESCRIBE_STRUCT(WorkflowSteps::Timer, (), (name, description, wait_time_seconds, wait_time_unit, reserved))
BOOST_DESCRIBE_STRUCT(WorkflowSteps::Custom, (),
                      (name, description, wait_time_seconds, wait_time_unit, wait_time_enabled, picture,
                       picture_enabled, reserved))
BOOST_DESCRIBE_STRUCT(WorkflowSteps, (), (id, urn, steps))

} // namespace osr::foundation::data::module::v1
