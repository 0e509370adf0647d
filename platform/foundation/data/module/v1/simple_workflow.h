#pragma once

// The single-cuvette workflow without evaluation: readings, optionally against a blank.

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <string>
#include <string_view>

namespace osr::foundation::data::module::v1 {

struct SimpleWorkflow {
    static constexpr std::string_view json_tag = "SimpleWorkflow";

    boost::uuids::uuid id{};
    std::string urn;
    bool with_blank = false;

    bool operator==(SimpleWorkflow const&) const = default;
};
BOOST_DESCRIBE_STRUCT(SimpleWorkflow, (), (id, urn, with_blank))

} // namespace osr::foundation::data::module::v1
