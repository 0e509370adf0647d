/*
 * Pins the fitting enums, the parameter template of each algorithm and the text form of a
 * parameter against literal tables. The first two tests walk a local table of cases and finish
 * with the number 42, which no row lists. The last one formats a parameter directly, through
 * format_as and inside a vector, and expects the same layout each time.
 */
#include "foundation/math/fitting_algorithm.h"
#include "foundation/math/fitting_weight_mode.h"
#include "foundation/math/parameter_template.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <limits>

namespace math = osr::foundation::math;
using Algorithm = math::FittingAlgorithm;
using Axis = math::FittingParameter::Axis;

// The numbers are spelled out as literals, so inserting or reordering enumerators fails here even
// if everything still compiles.
TEST(FittingEnums, AreNumberedAndNamedLikeTheStoredOnes)
{
    struct Case {
        Algorithm algorithm;
        int number;
        char const* name;
    };
    for (auto const& [algorithm, number, name] :
         std::vector<Case>{{Algorithm::None, 0, "None"},
                           {Algorithm::Linear, 1, "Linear"},
                           {Algorithm::Quadratic, 2, "Quadratic"},
                           {Algorithm::Cubic, 3, "Cubic"},
                           {Algorithm::FourPL, 4, "FourPL"},
                           {Algorithm::FivePL, 5, "FivePL"},
                           {Algorithm::P2P, 6, "P2P"},
                           {Algorithm::Spline, 7, "Spline"},
                           {Algorithm::LogLinP2P, 8, "LogLinP2P"}}) {
        EXPECT_EQ(static_cast<int>(algorithm), number);
        EXPECT_EQ(fmt::format("{}", algorithm), name);
    }
    // A number without an enumerator prints as the bare number instead of failing.
    EXPECT_EQ(fmt::format("{}", static_cast<Algorithm>(42)), "42");
    EXPECT_EQ(fmt::format("{} {} {}", math::FittingWeightMode::Unit, math::FittingWeightMode::InverseY,
                          math::FittingWeightMode::InverseYSquared),
              "Unit InverseY InverseYSquared");
}

TEST(ParameterTemplate, ListsTheCurveParametersWithTheConstantTermAtThePolynomialOrder)
{
    struct Case {
        Algorithm algorithm;
        std::vector<std::string> names;
        // Index into the names of the same row, so 1 for Linear means "b"; empty where no axis is
        // checked.
        std::optional<std::size_t> constant_term;
    };
    for (auto const& [algorithm, names, constant_term] :
         std::vector<Case>{{Algorithm::None, {}, {}},
                           {Algorithm::Linear, {"a", "b"}, 1},
                           {Algorithm::Quadratic, {"a", "b", "c"}, 2},
                           {Algorithm::Cubic, {"a", "b", "c", "d"}, 3},
                           {Algorithm::FourPL, {"a", "b", "c", "d"}, {}},
                           {Algorithm::FivePL, {"a", "b", "c", "d", "g"}, {}},
                           {Algorithm::P2P, {}, {}},
                           {Algorithm::Spline, {}, {}},
                           {Algorithm::LogLinP2P, {}, {}}}) {
        auto const parameters = math::parameter_template(algorithm);
        std::vector<std::string> got;
        for (auto const& parameter : parameters) {
            got.push_back(parameter.name);
            EXPECT_EQ(parameter.type, math::FittingParameter::Type::Base);
            // Value and both bounds must still be unset when the template is handed out.
            EXPECT_FALSE(parameter.value || parameter.lower_bound || parameter.upper_bound);
        }
        EXPECT_EQ(got, names) << fmt::format("{}", algorithm);
        if (constant_term) {
            // at() throws if the list is shorter than the index, which fails the test instead of
            // reading past the end.
            EXPECT_EQ(parameters.at(*constant_term).axis, Axis::YAxis) << fmt::format("{}", algorithm);
        }
    }
    EXPECT_TRUE(math::parameter_template(static_cast<Algorithm>(42)).empty());
}

TEST(FittingParameter, LogsNameValueBoundsAndKind)
{
    math::FittingParameter parameter{.name = "b", .axis = Axis::YAxis, .value = 1.5, .lower_bound = 0.0};
    EXPECT_EQ(fmt::format("{}", parameter), "b=1.5 [0, inf] (Base, YAxis)");
    // An unset value prints as "-" and unset bounds as infinities, while type and axis show their
    // defaults.
    EXPECT_EQ(math::format_as(math::FittingParameter{.name = "c"}), "c=- [-inf, inf] (Base, NoAxis)");
    // The value can hold a vector as well as a number; the outermost brackets expected below come
    // from formatting the std::vector of parameters.
    parameter.value = std::vector<double>{1, std::numeric_limits<double>::quiet_NaN()};
    EXPECT_EQ(fmt::format("{}", std::vector{parameter}), "[b=[1, nan] [0, inf] (Base, YAxis)]");
}
