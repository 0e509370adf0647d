/*
 * Checks the conversions between the fitting and weight enums of the math library and those of the
 * protocol, and the function that pins a curve's constant term to zero. One table drives the test
 * of the fitting methods in both directions, so each of its rows must pair one algorithm with one
 * mode. Numbers outside the enums are tested apart, as they have to fall back to no fitting or
 * unit weights. The intercept tests compare changed lists with freshly built ones to show that the
 * remaining parameters stay as they were.
 */
#include "data/protocol/fitting_conversions.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using osr::foundation::math::FittingAlgorithm;
using osr::foundation::math::FittingParameter;
using osr::foundation::math::FittingWeightMode;
using data::protocol::FittingMode;
using data::protocol::WeightMode;

struct FittingCase {
    FittingAlgorithm algorithm;
    FittingMode mode;
    char const* formula_source;
    // Set only for polynomials; it is also the index of the constant term in the parameter list.
    std::optional<unsigned> order;
    char const* trid;
    // GoogleTest finds this by argument-dependent lookup and prints the algorithm's name in a
    // failure instead of the raw bytes of the row.
    friend void PrintTo(FittingCase const& c, std::ostream* os) { *os << osr::foundation::math::to_string(c.algorithm); }
};

class FittingMethods : public testing::TestWithParam<FittingCase> {};

TEST_P(FittingMethods, ConvertBothWays)
{
    auto const& c = GetParam();
    EXPECT_EQ(data::protocol::to_fitting_mode(c.algorithm), c.mode);
    EXPECT_EQ(data::protocol::to_fitting_algorithm(c.mode), c.algorithm);
    // Qt treats a null and an empty string as equal, so rows with an empty source accept either.
    EXPECT_EQ(data::protocol::fitting_formula_source(c.algorithm), QString::fromLatin1(c.formula_source));
    EXPECT_EQ(data::protocol::polynomial_order(c.algorithm), c.order);
    // The id is never null; no fitting gives an empty string instead.
    ASSERT_NE(data::protocol::fitting_method_trid(c.mode), nullptr);
    EXPECT_STREQ(data::protocol::fitting_method_trid(c.mode), c.trid);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FittingMethods,
    testing::Values(
        FittingCase{FittingAlgorithm::None, FittingMode::NoFitting, "", std::nullopt, ""},
        FittingCase{FittingAlgorithm::Linear, FittingMode::LinearRegression, "poly1", 1u, "evaluation-fitting-method-linear"},
        FittingCase{FittingAlgorithm::Quadratic, FittingMode::QuadraticRegression, "poly2", 2u,
                    "evaluation-fitting-method-quadratic"},
        FittingCase{FittingAlgorithm::Cubic, FittingMode::CubicRegression, "poly3", 3u, "evaluation-fitting-method-cubic"},
        FittingCase{FittingAlgorithm::FourPL, FittingMode::FourPLRegression, "4pl", std::nullopt, "evaluation-fitting-method-4pl"},
        FittingCase{FittingAlgorithm::FivePL, FittingMode::FivePLRegression, "5pl", std::nullopt, "evaluation-fitting-method-5pl"},
        FittingCase{FittingAlgorithm::P2P, FittingMode::PointToPoint, "", std::nullopt, "evaluation-fitting-method-point-to-point"},
        FittingCase{FittingAlgorithm::Spline, FittingMode::NaturalSplineInterpolation, "", std::nullopt,
                    "evaluation-fitting-method-natural-spline"},
        FittingCase{FittingAlgorithm::LogLinP2P, FittingMode::LogLinPointToPoint, "", std::nullopt,
                    "evaluation-fitting-method-loglin-p2p"}));

// The table's tests run under the prefix Table, so this plain test can share their suite name.
TEST(FittingMethods, UnknownValuesMeanNoFitting)
{
    EXPECT_EQ(data::protocol::to_fitting_mode(FittingAlgorithm(42)), FittingMode::NoFitting);
    EXPECT_EQ(data::protocol::to_fitting_algorithm(FittingMode(8)), FittingAlgorithm::None);
    EXPECT_EQ(data::protocol::to_fitting_algorithm(FittingMode(-2)), FittingAlgorithm::None);
    EXPECT_STREQ(data::protocol::fitting_method_trid(FittingMode(8)), "");
    EXPECT_TRUE(data::protocol::fitting_formula_source(FittingAlgorithm(42)).isEmpty());
    EXPECT_FALSE(data::protocol::polynomial_order(FittingAlgorithm(42)));
}

TEST(WeightModes, KeepTheirNumberAndFallBackToUnit)
{
    EXPECT_EQ(data::protocol::to_weight_mode(FittingWeightMode::Unit), WeightMode::Unit);
    EXPECT_EQ(data::protocol::to_weight_mode(FittingWeightMode::InverseY), WeightMode::InverseY);
    EXPECT_EQ(data::protocol::to_weight_mode(FittingWeightMode::InverseYSquared), WeightMode::InverseYSquared);
    // An unknown number becomes unit weights and is not cast through to the other enum.
    EXPECT_EQ(data::protocol::to_weight_mode(FittingWeightMode(7)), WeightMode::Unit);
    EXPECT_EQ(data::protocol::to_math_weight_mode(WeightMode::Unit), FittingWeightMode::Unit);
    EXPECT_EQ(data::protocol::to_math_weight_mode(WeightMode::InverseY), FittingWeightMode::InverseY);
    EXPECT_EQ(data::protocol::to_math_weight_mode(WeightMode::InverseYSquared), FittingWeightMode::InverseYSquared);
    EXPECT_EQ(data::protocol::to_math_weight_mode(WeightMode(-1)), FittingWeightMode::Unit);
}

// Names the entries a, b, c and so on, and bounds each by -1 and 1. Neither bound is zero or
// missing, so both pinning and freeing show up as a change.
std::vector<FittingParameter> parameters(std::size_t count)
{
    std::vector<FittingParameter> list(count);
    for (std::size_t i = 0; i < count; ++i) {
        list[i].name = std::string(1, char('a' + i));
        list[i].lower_bound = -1.0;
        list[i].upper_bound = 1.0;
    }
    return list;
}

TEST(ForceZeroIntercept, PinsOrFreesOnlyThePolynomialConstantTerm)
{
    auto list = parameters(4);
    // A cubic has order 3, so entry 3, named d, is pinned and a to c stay untouched.
    data::protocol::apply_force_zero_intercept(list, FittingAlgorithm::Cubic, true);
    EXPECT_EQ(list[3].lower_bound, 0.0);
    EXPECT_EQ(list[3].upper_bound, 0.0);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(list[i], parameters(4)[i]);

    // Freeing clears the bounds; it does not bring back the earlier -1 and 1.
    data::protocol::apply_force_zero_intercept(list, FittingAlgorithm::Cubic, false);
    EXPECT_FALSE(list[3].lower_bound);
    EXPECT_FALSE(list[3].upper_bound);
    EXPECT_EQ(list[3].name, "d");

    // The quadratic constant term would be entry 2, but this list ends at 1, so it must be left
    // alone.
    auto too_short = parameters(2);
    data::protocol::apply_force_zero_intercept(too_short, FittingAlgorithm::Quadratic, true);
    EXPECT_EQ(too_short, parameters(2));

    // Four entries, as many as a cubic has, so only the algorithm can tell that nothing is to be
    // pinned.
    auto logistic = parameters(4);
    data::protocol::apply_force_zero_intercept(logistic, FittingAlgorithm::FourPL, true);
    EXPECT_EQ(logistic, parameters(4));

    auto linear = parameters(2);
    data::protocol::apply_force_zero_intercept(linear, FittingAlgorithm::Linear, true);
    EXPECT_EQ(linear[1].lower_bound, 0.0);
    EXPECT_EQ(linear[0], parameters(2)[0]);
}

} // namespace
