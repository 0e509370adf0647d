/*
 * Describes one curve parameter as it is stored: its name, role, axis, optional bounds and an
 * optional value of one of four kinds. Each kind is a small struct with its own tag, so that the
 * tagged union can tell them apart. to_math() and from_math() lead to and from the form used for
 * computing, and the free functions at the end do the same for whole lists.
 */
#pragma once

// A stored parameter of a fitted curve, and its conversions to the computing form.

#include "foundation/data/v2/serializable_double.h"
#include "foundation/json/attributes.h"
#include "foundation/math/fitting_parameter.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace osr::foundation::data::module::v2 {

struct FittingParameter {
    // to_math() and from_math() cast these numbers directly, so they must match those of
    // math::FittingParameter::Type, and the Axis numbers those of its Axis. A new enumerator needs
    // the same number on both sides.
    enum class Type : std::int32_t { Base = 0, Derived = 1, Internal = 2, Limit = 3 };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Base, Derived, Internal, Limit)
    enum class Axis : std::int32_t { NoAxis = 0, XAxis = 1, YAxis = 2, XAxisSquare = 3, YAxisSquare = 4 };
    BOOST_DESCRIBE_NESTED_ENUM(Axis, NoAxis, XAxis, YAxis, XAxisSquare, YAxisSquare)

    // The value alternatives, told apart in JSON by "value_id".
    struct DoubleValue {
        static constexpr std::string_view json_tag = "DoubleValue";
        data::detail::SerializableDouble value;
        // Written out to compare the numbers inside the wrappers. Two NaN values are therefore
        // unequal, and so are parameters that hold them.
        bool operator==(DoubleValue const& other) const { return value.value() == other.value.value(); }
    };
    struct BoolValue {
        static constexpr std::string_view json_tag = "BoolValue";
        bool value = false;
        bool operator==(BoolValue const&) const = default;
    };
    struct StringValue {
        static constexpr std::string_view json_tag = "StringValue";
        std::string value;
        bool operator==(StringValue const&) const = default;
    };
    struct DoubleVectorValue {
        static constexpr std::string_view json_tag = "DoubleVectorValue";
        std::vector<data::detail::SerializableDouble> value;
        // Defined in the source file, where the elements are compared as plain doubles, as in
        // DoubleValue.
        bool operator==(DoubleVectorValue const& other) const;
    };
    using Value = json::TaggedUnion<"value_id", DoubleValue, BoolValue, StringValue, DoubleVectorValue>;

    std::string name;
    Type type = Type::Base;
    Axis axis = Axis::NoAxis;
    // Empty means that no value is set, which differs from a held 0.0, false or empty text.
    std::optional<Value> value;
    // Each bound is optional by itself, so a parameter can be limited on one side only. A bound of
    // 0.0 is a real limit and not a missing one.
    std::optional<double> lower_bound;
    std::optional<double> upper_bound;

    [[nodiscard]] math::FittingParameter to_math() const;
    static FittingParameter from_math(math::FittingParameter const& parameter);

    // Compares each member, bounds included: equal values with different limits are different
    // parameters.
    bool operator==(FittingParameter const&) const = default;
};
// The nested structs are described at namespace scope, under their qualified names. Reflection
// sees just the members listed here, while a defaulted operator== covers a new member without
// further work.
BOOST_DESCRIBE_STRUCT(FittingParameter::DoubleValue, (), (value))
BOOST_DESCRIBE_STRUCT(FittingParameter::BoolValue, (), (value))
BOOST_DESCRIBE_STRUCT(FittingParameter::StringValue, (), (value))
BOOST_DESCRIBE_STRUCT(FittingParameter::DoubleVectorValue, (), (value))
BOOST_DESCRIBE_STRUCT(FittingParameter, (), (name, type, axis, value, lower_bound, upper_bound))

std::vector<math::FittingParameter> to_math_parameters(std::vector<FittingParameter> const& parameters);
std::vector<FittingParameter> from_math_parameters(std::vector<math::FittingParameter> const& parameters);

} // namespace osr::foundation::data::module::v2
