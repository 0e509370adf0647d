#pragma once

// A user formula with the flags that say how its variables are prepared.

#include <boost/describe/class.hpp>
#include <boost/uuid/uuid.hpp>

#include <string>

namespace osr::foundation::data::module::v1 {

struct AnnotatedFormula {
    boost::uuids::uuid id{};
    std::string urn;
    std::string text;
    bool use_blank_correction = false;
    bool use_dilution = false;
    bool use_concentration = false;

    bool operator==(AnnotatedFormula const&) const = default;
};
BOOST_DESCRIBE_STRUCT(AnnotatedFormula, (), (id, urn, text, use_blank_correction, use_dilution, use_concentration))

} // namespace osr::foundation::data::module::v1
