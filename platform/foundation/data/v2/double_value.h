#pragma once

// A stored number with its optional display format. The number survives NaN and infinities.

#include "foundation/data/v2/serializable_double.h"
#include "foundation/data/v2/number_spec.h"

#include <boost/describe/class.hpp>

#include <optional>

namespace osr::foundation::data::v2 {

struct DoubleValue {
    detail::SerializableDouble value;
    std::optional<NumberSpec> number_spec;

    bool operator==(DoubleValue const& other) const
    {
        return value.value() == other.value.value() && number_spec == other.number_spec;
    }
};
BOOST_DESCRIBE_STRUCT(DoubleValue, (), (value, number_spec))

} // namespace osr::foundation::data::v2
