/*
 * Checks that fitting algorithms, weight modes and parameters survive conversion between the
 * stored forms and the ones the fitter computes with. Enumerations are walked by reflection and
 * compared by name as well as by value. Parameters first go to the stored form and back in memory;
 * the last test also sends them through JSON text and then compares the curves built from both
 * ends.
 */
#include "foundation/data/module/v1/fitting_weight_mode.h"
#include "foundation/data/module/v2/fitting_algorithm.h"
#include "foundation/data/module/v2/fitting_parameter.h"
#include "foundation/json/codec.h"
#include "foundation/math/curve_fit.h"
#include "foundation/math/image_function.h"
#include "foundation/math/parameter_template.h"

#include <boost/describe/enum_to_string.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace module = osr::foundation::data::module;
namespace math = osr::foundation::math;

namespace {

// Every enumerator of the stored enumeration reaches the fitter as the one of the same name and
// comes back as itself. Result: how many enumerators the stored enumeration has.
template<class Stored, class ToMath, class FromMath>
std::size_t expect_names_kept(ToMath to_math, FromMath from_math)
{
    // Returned so that the caller can compare it with the number of names the math side knows,
    // which finds an enumerator that exists only there.
    std::size_t count = 0;
    // Each call passes a descriptor of its own type, hence the auto parameter. Stored must be
    // described to Boost.Describe, or this does not compile.
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Stored>>([&](auto stored) {
        SCOPED_TRACE(stored.name);
        auto const computed = to_math(stored.value);
        // The round trip below would also pass if two enumerators were swapped in both directions;
        // comparing names exposes that.
        EXPECT_EQ(math::to_string(computed), stored.name);
        EXPECT_EQ(from_math(computed), stored.value);
        ++count;
    });
    return count;
}

} // namespace

// The forms convert by number; the names say whether a number still means the same algorithm.
TEST(FittingConversion, AlgorithmsAndWeightModesKeepTheirNamesAcrossEveryForm)
{
    auto const stored_algorithms = expect_names_kept<module::v2::FittingAlgorithm>(module::v2::to_math_algorithm,
                                                                                   module::v2::from_math_algorithm);
    auto const stored_modes = expect_names_kept<module::v1::FittingWeightMode>(module::v1::to_math_weight_mode,
                                                                               module::v1::from_math_weight_mode);
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<module::v1::FittingAlgorithm>>([](auto old) {
        SCOPED_TRACE(old.name);
        // A value without a described name yields the fallback "", which cannot equal old.name, so
        // an unmapped algorithm fails here.
        EXPECT_EQ(std::string_view(boost::describe::enum_to_string(module::v2::from_v1_algorithm(old.value), "")),
                  old.name);
    });

    // The fitter knows no algorithm or weight mode that cannot be stored.
    auto const named = []<class Enum>(std::type_identity<Enum>) {
        std::size_t count = 0;
        // Probes the numbers 0 to 63 by cast and counts those with a non-empty name. An enumerator
        // numbered outside that range would go unnoticed, so the bound must stay above the highest
        // one.
        for (std::int32_t number = 0; number < 64; ++number)
            count += math::to_string(static_cast<Enum>(number)).empty() ? 0 : 1;
        return count;
    };
    // The checks above gave each stored enumerator its own named counterpart, so equal counts
    // leave no extra name among the probed numbers.
    EXPECT_EQ(named(std::type_identity<math::FittingAlgorithm>{}), stored_algorithms);
    EXPECT_EQ(named(std::type_identity<math::FittingWeightMode>{}), stored_modes);
}

TEST(FittingConversion, ParametersRoundTripThroughTheComputingForm)
{
    using Math = math::FittingParameter;
    // The entries vary the kind of value (double, bool, string, vector, none) and the bounds
    // (both, upper only, lower only, neither). The 0.0 bounds of "a" must stay distinct from unset
    // ones.
    std::vector<Math> const parameters{
        {"a", Math::Type::Base, Math::Axis::YAxis, 1.5, 0.0, 0.0},
        {"b", Math::Type::Derived, Math::Axis::XAxis, true, std::nullopt, 3.0},
        {"c", Math::Type::Internal, Math::Axis::NoAxis, std::string("text"), -1.0, std::nullopt},
        {"d", Math::Type::Limit, Math::Axis::YAxisSquare, std::vector<double>{1, 2}, std::nullopt, std::nullopt},
        {"e", Math::Type::Base, Math::Axis::XAxisSquare, std::nullopt, std::nullopt, std::nullopt}};

    auto const stored = module::v2::from_math_parameters(parameters);
    // Stops the test here on a wrong size, since the next lines index into the list.
    ASSERT_EQ(stored.size(), parameters.size());
    EXPECT_EQ(std::get<module::v2::FittingParameter::DoubleValue>(*stored[0].value).value.value(), 1.5);
    EXPECT_EQ(stored[3].axis, module::v2::FittingParameter::Axis::YAxisSquare);
    EXPECT_EQ(module::v2::to_math_parameters(stored), parameters);
    // Converting one parameter by itself must agree with converting the whole list.
    EXPECT_EQ(stored[1].to_math(), parameters[1]);
    EXPECT_EQ(module::v2::to_math_parameters(module::v2::from_math_parameters(math::parameter_template(
                  math::FittingAlgorithm::FivePL))),
              math::parameter_template(math::FittingAlgorithm::FivePL));
}

// A cubic fitted far from zero is stored in powers of x, as every reader of the list reads it, with
// its centred form beside them; read back, it is the curve that was fitted, to the last digit.
TEST(FittingConversion, AFarCubicReadBackIsTheFittedCurve)
{
    std::vector<math::Point2D> standards;
    for (int i = 0; i < 8; ++i) {
        // s runs from -1 (i = 0) to 1 (i = 7), so x covers 1e7 to 1e7 + 10 and y rises from 0.3 to
        // 2.0. The slope in s stays positive over that range, which gives each y a single x for
        // the inverse check.
        auto const s = i / 3.5 - 1.0;
        standards.push_back({1e7 + 5.0 + 5.0 * s, 1.05 + 0.9 * s + 0.1 * s * s - 0.05 * s * s * s});
    }
    auto const fitted = math::fit_curve(standards, math::FittingAlgorithm::Cubic, {math::FittingWeightMode::Unit}, {});
    ASSERT_TRUE(fitted.has_value()) << fitted.error();

    auto const text = osr::foundation::json::write(module::v2::from_math_parameters(*fitted));
    auto const read = osr::foundation::json::read<std::vector<module::v2::FittingParameter>>(text);
    auto const stored = module::v2::to_math_parameters(read);
    // Exact equality: the text must carry enough digits for each double to read back unchanged.
    EXPECT_EQ(stored, *fitted) << text;

    auto const curve = math::make_image_function(math::FittingAlgorithm::Cubic, *fitted);
    auto const read_curve = math::make_image_function(math::FittingAlgorithm::Cubic, stored);
    auto const inverse = math::make_inverse_image_function(math::FittingAlgorithm::Cubic, stored);
    for (auto const& standard : standards) {
        EXPECT_EQ(read_curve(standard.x), curve(standard.x)) << "at " << standard.x;
        // The standards lie on a cubic, so only rounding separates curve and data. Plain powers of
        // x could not reach 1e-9: the cubic term alone is about 4e17 here, where neighbouring
        // doubles are 64 apart.
        EXPECT_NEAR(read_curve(standard.x), standard.y, 1e-9) << "at " << standard.x;
        // Looser than the check on y because doubles near 1e7 are already about 1.9e-9 apart.
        EXPECT_NEAR(inverse(standard.y), standard.x, 1e-6) << "at " << standard.x;
    }
}
