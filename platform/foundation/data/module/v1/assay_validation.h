/*
 * Describes an assay's criteria as plain data: each pairs a formula with the names of its
 * variables and can be switched on by itself. The Boost.Describe lists expose the members to
 * generic code.
 */
#pragma once

// Named boolean formulas an assay must satisfy.

#include "foundation/data/module/v1/annotated_formula.h"

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace osr::foundation::data::module::v1 {

struct AssayValidation {
    static constexpr std::string_view json_tag = "AssayValidation";

    struct Criterion {
        bool enabled = false;
        std::string name;
        boost::uuids::uuid id{};
        AnnotatedFormula formula;
        std::vector<std::string> variables; // names of the variables the formula uses

        bool operator==(Criterion const&) const = default;
    };

    boost::uuids::uuid id{};
    std::string urn;
    std::vector<Criterion> criteria;

    bool operator==(AssayValidation const&) const = default;
};
// A new member must be added here too: `==` picks it up by itself, but code walking the
// description would not see it.
BOOST_DESCRIBE_STRUCT(AssayValidation::Criterion, (), (enabled, name, id, formula, variables))
BOOST_DESCRIBE_STRUCT(AssayValidation, (), (id, urn, criteria))

} // namespace osr::foundation::data::module::v1
