#include "foundation/data/module/v1/fitting_weight_mode.h"
#include "foundation/data/module/v2/fitting_algorithm.h"
#include "foundation/data/module/v2/fitting_parameter.h"
#include "foundation/math/parameter_template.h"

#include <gtest/gtest.h>

namespace module = osr::foundation::data::module;
namespace math = osr::foundation::math;

TEST(FittingConversion, AlgorithmsKeepTheirNumbersAcrossEveryForm)
{
    for (int number = 0; number <= 8; ++number) {
        auto const math_algorithm = static_cast<math::FittingAlgorithm>(number);
        auto const stored = module::v2::from_math_algorithm(math_algorithm);
        EXPECT_EQ(static_cast<int>(stored), number);
        EXPECT_EQ(module::v2::to_math_algorithm(stored), math_algorithm);
    }
    EXPECT_EQ(module::v2::from_v1_algorithm(module::v1::FittingAlgorithm::Spline), module::v2::FittingAlgorithm::Spline);
    EXPECT_EQ(module::v2::from_v1_algorithm(module::v1::FittingAlgorithm::None), module::v2::FittingAlgorithm::None);
    EXPECT_EQ(module::v1::to_math_weight_mode(module::v1::FittingWeightMode::InverseYSquared),
              math::FittingWeightMode::InverseYSquared);
    EXPECT_EQ(module::v1::from_math_weight_mode(math::FittingWeightMode::InverseY), module::v1::FittingWeightMode::InverseY);
}

TEST(FittingConversion, ParametersRoundTripThroughTheComputingForm)
{
    using Math = math::FittingParameter;
    std::vector<Math> const parameters{
        {"a", Math::Type::Base, Math::Axis::YAxis, 1.5, 0.0, 0.0},
        {"b", Math::Type::Derived, Math::Axis::XAxis, true, std::nullopt, 3.0},
        {"c", Math::Type::Internal, Math::Axis::NoAxis, std::string("text"), -1.0, std::nullopt},
        {"d", Math::Type::Limit, Math::Axis::YAxisSquare, std::vector<double>{1, 2}, std::nullopt, std::nullopt},
        {"e", Math::Type::Base, Math::Axis::XAxisSquare, std::nullopt, std::nullopt, std::nullopt}};

    auto const stored = module::v2::from_math_parameters(parameters);
    ASSERT_EQ(stored.size(), parameters.size());
    EXPECT_EQ(std::get<module::v2::FittingParameter::DoubleValue>(*stored[0].value).value.value(), 1.5);
    EXPECT_EQ(stored[3].axis, module::v2::FittingParameter::Axis::YAxisSquare);
    EXPECT_EQ(module::v2::to_math_parameters(stored), parameters);
    EXPECT_EQ(stored[1].to_math(), parameters[1]);
    EXPECT_EQ(module::v2::to_math_parameters(module::v2::from_math_parameters(math::parameter_template(
                  math::FittingAlgorithm::FivePL))),
              math::parameter_template(math::FittingAlgorithm::FivePL));
}
