#include "foundation/math/curve_fit.h"
#include "foundation/math/image_function.h"
#include "foundation/math/parameter_template.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace osr::foundation::math;
using Parameters = std::vector<FittingParameter>;
using Points = std::vector<Point2D>;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Eight standards in duplicate, as on a plate.
std::vector<double> const concentrations{0.0, 0.5, 1.0, 2.5, 5.0, 10.0, 25.0, 50.0};

Parameters with(FittingAlgorithm algorithm, std::vector<double> const& values)
{
    auto parameters = parameter_template(algorithm);
    for (std::size_t i = 0; i < parameters.size(); ++i)
        parameters[i].value = values[i];
    return parameters;
}

double value_of(Parameters const& parameters, std::string const& name)
{
    for (auto const& parameter : parameters) {
        if (parameter.name == name)
            return std::get<double>(*parameter.value);
    }
    return nan;
}

std::vector<double> base_values(Parameters const& parameters)
{
    std::vector<double> values;
    for (auto const& parameter : parameters) {
        if (parameter.type == FittingParameter::Type::Base)
            values.push_back(std::get<double>(*parameter.value));
    }
    return values;
}

Points sample(FittingAlgorithm algorithm, std::vector<double> const& truth, double noise = 0.0, unsigned seed = 1)
{
    auto const curve = make_image_function(algorithm, with(algorithm, truth));
    std::mt19937 random(seed);
    std::normal_distribution<double> relative(0.0, noise);
    Points points;
    for (auto const x : concentrations) {
        for (int replicate = 0; replicate < 2; ++replicate) {
            auto const y = curve(x);
            points.push_back({x, y * (1.0 + relative(random))});
        }
    }
    return points;
}

double weight(FittingWeightMode mode, double y)
{
    switch (mode) {
    case FittingWeightMode::InverseY: return 1.0 / std::abs(y);
    case FittingWeightMode::InverseYSquared: return 1.0 / (y * y);
    case FittingWeightMode::Unit: break;
    }
    return 1.0;
}

double weighted_sse(FittingAlgorithm algorithm, std::vector<double> const& values, Points const& points,
                    FittingWeightMode mode)
{
    auto const curve = make_image_function(algorithm, with(algorithm, values));
    double sum = 0.0;
    for (auto const& point : points) {
        auto const residual = curve(point.x) - point.y;
        sum += weight(mode, point.y) * residual * residual;
    }
    return sum;
}

// No step of 1e-6 relative in any of the first `count` parameters lowers the weighted sum.
void expect_minimum(FittingAlgorithm algorithm, std::vector<double> const& values, Points const& points,
                    FittingWeightMode mode, std::size_t count)
{
    auto const best = weighted_sse(algorithm, values, points, mode);
    for (std::size_t i = 0; i < count; ++i) {
        for (auto const direction : {-1.0, 1.0}) {
            auto stepped = values;
            stepped[i] *= 1.0 + direction * 1e-6;
            EXPECT_GE(weighted_sse(algorithm, stepped, points, mode), best) << "parameter " << i;
        }
    }
}

struct Model {
    FittingAlgorithm algorithm;
    std::vector<double> truth;
    std::string label;
};

std::vector<Model> const models{
    {FittingAlgorithm::Linear, {0.04, 0.05}, "Linear"},
    {FittingAlgorithm::Quadratic, {-0.0004, 0.06, 0.05}, "Quadratic"},
    {FittingAlgorithm::Cubic, {1e-5, -0.001, 0.07, 0.05}, "Cubic"},
    {FittingAlgorithm::FourPL, {0.05, 1.3, 6.0, 2.2}, "FourPLIncreasing"},
    {FittingAlgorithm::FourPL, {2.4, 0.9, 4.0, 0.1}, "FourPLDecreasing"},
    {FittingAlgorithm::FivePL, {0.05, 1.1, 8.0, 2.5, 0.6}, "FivePLIncreasing"},
    {FittingAlgorithm::FivePL, {2.3, 1.6, 3.0, 0.08, 1.8}, "FivePLDecreasing"},
};

struct FitCase {
    Model model;
    FittingWeightMode mode;
};

std::vector<FitCase> fit_cases()
{
    std::vector<FitCase> cases;
    for (auto const& model : models) {
        for (auto const mode : {FittingWeightMode::Unit, FittingWeightMode::InverseY, FittingWeightMode::InverseYSquared})
            cases.push_back({model, mode});
    }
    return cases;
}

class CurveFit : public testing::TestWithParam<FitCase> {};

TEST_P(CurveFit, RecoversNoiselessParameters)
{
    auto const& [model, mode] = GetParam();
    auto const fitted = fit_curve(sample(model.algorithm, model.truth), model.algorithm, {mode}, {});
    ASSERT_TRUE(fitted.has_value()) << fitted.error();
    auto const values = base_values(*fitted);
    ASSERT_EQ(values.size(), model.truth.size());
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_NEAR(values[i], model.truth[i], 1e-8 * std::abs(model.truth[i])) << "parameter " << i;
}

TEST_P(CurveFit, FindsTheTrueMinimumOnNoisyData)
{
    auto const& [model, mode] = GetParam();
    auto const points = sample(model.algorithm, model.truth, 0.03, 7);
    auto const fitted = fit_curve(points, model.algorithm, {mode}, {});
    ASSERT_TRUE(fitted.has_value()) << fitted.error();
    auto const values = base_values(*fitted);
    expect_minimum(model.algorithm, values, points, mode, values.size());
    // The inverse reads fitted values back as their concentrations.
    auto const curve = make_image_function(model.algorithm, *fitted);
    auto const inverse = make_inverse_image_function(model.algorithm, *fitted);
    ASSERT_TRUE(curve && inverse);
    for (auto const x : {0.5, 2.5, 10.0, 25.0})
        EXPECT_NEAR(inverse(curve(x)), x, 1e-6 * x) << x;
}

INSTANTIATE_TEST_SUITE_P(Models, CurveFit, testing::ValuesIn(fit_cases()), [](auto const& info) {
    return info.param.model.label + std::string(to_string(info.param.mode));
});

// A dense search over slope, middle (and asymmetry), with the asymptotes solved exactly for each,
// finds nothing lower than the fit.
double dense_search_minimum(Points const& points, bool five, FittingWeightMode mode)
{
    double lowest = std::numeric_limits<double>::infinity();
    std::vector<double> const asymmetries = five ? std::vector<double>{0.3, 0.5, 0.7, 1.0, 1.5, 2.0, 3.0, 5.0}
                                                 : std::vector<double>{1.0};
    for (double b = -6.0; b <= 6.0; b += 0.05) {
        for (double log_c = std::log(0.1); log_c <= std::log(200.0); log_c += 0.04) {
            for (auto const g : asymmetries) {
                // y = d + (a - d)·q: linear in a and d.
                double saa = 0, sad = 0, sdd = 0, say = 0, sdy = 0;
                for (auto const& p : points) {
                    auto const u = p.x > 0.0 ? std::pow(p.x / std::exp(log_c), b) : (b > 0 ? 0.0 : 1e300);
                    auto const q = std::pow(1.0 / (1.0 + u), g);
                    auto const w = weight(mode, p.y);
                    saa += w * q * q;
                    sad += w * q * (1 - q);
                    sdd += w * (1 - q) * (1 - q);
                    say += w * q * p.y;
                    sdy += w * (1 - q) * p.y;
                }
                auto const det = saa * sdd - sad * sad;
                if (std::abs(det) < 1e-300)
                    continue;
                auto const a = (say * sdd - sdy * sad) / det;
                auto const d = (saa * sdy - sad * say) / det;
                std::vector<double> values{a, b, std::exp(log_c), d};
                if (five)
                    values.push_back(g);
                lowest = std::min(lowest, weighted_sse(five ? FittingAlgorithm::FivePL : FittingAlgorithm::FourPL,
                                                       values, points, mode));
            }
        }
    }
    return lowest;
}

TEST(CurveFitSearch, NoDenseMultiStartSearchFindsALowerLogisticSum)
{
    for (auto const& model : models) {
        if (model.algorithm != FittingAlgorithm::FourPL && model.algorithm != FittingAlgorithm::FivePL)
            continue;
        auto const mode = FittingWeightMode::InverseYSquared;
        auto const points = sample(model.algorithm, model.truth, 0.05, 11);
        auto const fitted = fit_curve(points, model.algorithm, {mode}, {});
        ASSERT_TRUE(fitted.has_value()) << model.label << ": " << fitted.error();
        auto const ours = weighted_sse(model.algorithm, base_values(*fitted), points, mode);
        EXPECT_LE(ours, dense_search_minimum(points, model.algorithm == FittingAlgorithm::FivePL, mode) * (1 + 1e-9))
            << model.label;
    }
}

TEST(CurveFitConstraints, FixedAndBoundedParametersHold)
{
    auto const points = sample(FittingAlgorithm::Linear, {0.04, 0.05}, 0.02, 3);
    auto constraints = parameter_template(FittingAlgorithm::Linear);
    constraints[1].lower_bound = 0.0;
    constraints[1].upper_bound = 0.0;
    auto const forced = fit_curve(points, FittingAlgorithm::Linear, {}, constraints);
    ASSERT_TRUE(forced.has_value());
    EXPECT_EQ(value_of(*forced, "b"), 0.0);
    EXPECT_EQ((*forced)[1].lower_bound, 0.0) << "the constraints' bounds are kept";
    double sxy = 0, sxx = 0;
    for (auto const& p : points) {
        sxy += p.x * p.y;
        sxx += p.x * p.x;
    }
    EXPECT_NEAR(value_of(*forced, "a"), sxy / sxx, 1e-12);

    // An upper asymptote bounded below the data's top sits on its bound, and is still a minimum.
    auto const logistic = sample(FittingAlgorithm::FourPL, {0.05, 1.3, 6.0, 2.2}, 0.01, 5);
    auto bounded = parameter_template(FittingAlgorithm::FourPL);
    bounded[3].upper_bound = 1.8;
    bounded[1].lower_bound = 0.5;
    bounded[2].lower_bound = 1.0;
    auto const fitted = fit_curve(logistic, FittingAlgorithm::FourPL, {}, bounded);
    ASSERT_TRUE(fitted.has_value()) << fitted.error();
    auto const values = base_values(*fitted);
    EXPECT_DOUBLE_EQ(values[3], 1.8);
    EXPECT_GE(values[1], 0.5);
    EXPECT_GE(values[2], 1.0);
    expect_minimum(FittingAlgorithm::FourPL, values, logistic, FittingWeightMode::Unit, 3);

    auto fixed = parameter_template(FittingAlgorithm::FourPL);
    fixed[0].lower_bound = 0.0;
    fixed[0].upper_bound = 0.0;
    auto const pinned = fit_curve(logistic, FittingAlgorithm::FourPL, {}, fixed);
    ASSERT_TRUE(pinned.has_value());
    EXPECT_EQ(value_of(*pinned, "a"), 0.0);

    auto contradicting = parameter_template(FittingAlgorithm::Quadratic);
    contradicting[0].lower_bound = 1.0;
    contradicting[0].upper_bound = 0.0;
    EXPECT_FALSE(fit_curve(points, FittingAlgorithm::Quadratic, {}, contradicting).has_value());
}

TEST(CurveFitConstraints, BoundedPolynomialIsTheBestFeasibleFit)
{
    // Data that wants a negative curvature, with the curvature bounded at 0: a straight line.
    Points const points{{0, 0}, {1, 1.8}, {2, 3.2}, {3, 4.2}, {4, 4.8}};
    auto constraints = parameter_template(FittingAlgorithm::Quadratic);
    constraints[0].lower_bound = 0.0;
    auto const fitted = fit_curve(points, FittingAlgorithm::Quadratic, {}, constraints);
    auto const line = fit_curve(points, FittingAlgorithm::Linear, {}, {});
    ASSERT_TRUE(fitted && line);
    EXPECT_EQ(value_of(*fitted, "a"), 0.0);
    EXPECT_NEAR(value_of(*fitted, "b"), value_of(*line, "a"), 1e-12);
    EXPECT_NEAR(value_of(*fitted, "c"), value_of(*line, "b"), 1e-12);
}

TEST(CurveFitFailures, GiveTheReasonInsteadOfParameters)
{
    struct Case {
        Points points;
        FittingAlgorithm algorithm;
        FitFailure failure;
        std::string label;
    };
    std::vector<Case> const cases{
        {{{1, 1}}, FittingAlgorithm::Linear, FitFailure::TooFewPoints, "one point for a line"},
        {{{1, 1}, {2, 2}}, FittingAlgorithm::Quadratic, FitFailure::TooFewPoints, "two points for a parabola"},
        {{{1, 1}, {1, 2}, {1, 3}}, FittingAlgorithm::Linear, FitFailure::SingleConcentration, "all x equal"},
        {{{5, 1}, {5, 1.1}, {5, 0.9}, {5, 1}, {5, 1.2}, {5, 1}, {5, 0.8}, {5, 1}}, FittingAlgorithm::FourPL,
         FitFailure::SingleConcentration, "eight standards at one concentration"},
        {{{1, 1}, {1, 1.1}, {2, 2}, {2, 2.1}, {3, 3}, {3, 3.1}}, FittingAlgorithm::FourPL, FitFailure::Undetermined,
         "six standards at three concentrations for four parameters"},
        {{{1, 1}, {nan, 2}, {3, 3}}, FittingAlgorithm::Linear, FitFailure::NotFinite, "NaN x"},
        {{{1, 1}, {2, std::numeric_limits<double>::infinity()}, {3, 3}}, FittingAlgorithm::Linear,
         FitFailure::NotFinite, "infinite y"},
        {{{1, 1}, {2, 2}, {3, 3}}, FittingAlgorithm::FourPL, FitFailure::TooFewPoints,
         "three points for four parameters"},
        {{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}}, FittingAlgorithm::FourPL, FitFailure::FlatResponse, "no response"},
        {{{-1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}, FittingAlgorithm::FourPL, FitFailure::NegativeConcentration,
         "negative concentration"},
        {{{1, 1}, {1, 2}}, FittingAlgorithm::P2P, FitFailure::SingleConcentration, "one concentration to interpolate"},
        {{{0, 1}, {1, 2}}, FittingAlgorithm::LogLinP2P, FitFailure::TooFewPoints,
         "one positive concentration on a log axis"},
        {{{1, 1}, {2, 2}}, FittingAlgorithm::None, FitFailure::NoCurve, "no algorithm"},
    };
    for (auto const& [points, algorithm, failure, label] : cases) {
        auto const fitted = fit_curve(points, algorithm, {}, {});
        ASSERT_FALSE(fitted.has_value()) << label;
        EXPECT_EQ(fitted.error().failure, failure) << label;
        EXPECT_FALSE(fitted.error().message.empty()) << label;
    }
}

TEST(CurveFitWeights, AZeroResponseWeighsHeavilyButFinitely)
{
    Points const points{{0, 0}, {1, 1.1}, {2, 1.9}, {3, 3.2}};
    auto const fitted = fit_curve(points, FittingAlgorithm::Linear, {FittingWeightMode::InverseYSquared}, {});
    ASSERT_TRUE(fitted.has_value());
    EXPECT_NEAR(value_of(*fitted, "b"), 0.0, 1e-5) << "the curve passes (nearly) through the zero point";
}

struct ZeroStandardCase {
    FittingAlgorithm algorithm;
    double g;
    double top; // the reading of the highest standard
};

class CurveFitZeroStandard : public testing::TestWithParam<ZeroStandardCase> {};

// A competitive plate whose blank-subtracted top standard reads 0 (or nearly): under 1/y² weights
// that point weighs a million times the others. The readings lie on a curve through it, so the
// minimum is known: that curve, at a sum of 0.
TEST_P(CurveFitZeroStandard, ConvergesToTheCurveThroughTheReadings)
{
    auto const [algorithm, g, top] = GetParam();
    auto const a = 2.0;
    auto const b = 1.2;
    auto const c = 8.0;
    auto const q = std::pow(1.0 + std::pow(100.0 / c, b), -g);
    auto const d = (top - a * q) / (1.0 - q);
    std::vector<double> truth{a, b, c, d};
    if (algorithm == FittingAlgorithm::FivePL)
        truth.push_back(g);
    auto const curve = make_image_function(algorithm, with(algorithm, truth));
    Points points;
    for (auto x = 100.0; x > 0.7; x /= 2.0)
        points.insert(points.end(), 2, {x, x == 100.0 ? top : curve(x)});
    auto const fitted = fit_curve(points, algorithm, {FittingWeightMode::InverseYSquared}, {});
    ASSERT_TRUE(fitted.has_value()) << fitted.error();
    auto const values = base_values(*fitted);
    ASSERT_EQ(values.size(), truth.size());
    for (std::size_t i = 0; i < truth.size(); ++i)
        EXPECT_NEAR(values[i], truth[i], 1e-6 * std::max(1.0, std::abs(truth[i]))) << "parameter " << i;
}

INSTANTIATE_TEST_SUITE_P(Readings, CurveFitZeroStandard,
                         testing::Values(ZeroStandardCase{FittingAlgorithm::FourPL, 1.0, 0.0},
                                         ZeroStandardCase{FittingAlgorithm::FourPL, 1.0, 1e-9},
                                         ZeroStandardCase{FittingAlgorithm::FourPL, 1.0, -1e-6},
                                         ZeroStandardCase{FittingAlgorithm::FivePL, 0.6, 0.0},
                                         ZeroStandardCase{FittingAlgorithm::FivePL, 0.6, 1e-9},
                                         ZeroStandardCase{FittingAlgorithm::FivePL, 1.0, 0.0}));

struct FarPolynomialCase {
    double lowest;
    double span;
    FittingWeightMode mode;
};

class CurveFitFarFromZero : public testing::TestWithParam<FarPolynomialCase> {};

// Standards at 1e5..1e5+10 or 1e6..1e6+100 determine a cubic as well as standards at 0..10: the
// design is centred on them, not only scaled, and the curve is drawn in that form.
TEST_P(CurveFitFarFromZero, FitsACubicThroughItsStandards)
{
    auto const [lowest, span, mode] = GetParam();
    Points points;
    for (int i = 0; i < 8; ++i) {
        auto const t = i / 7.0;
        points.push_back({lowest + span * t, 0.1 + 0.5 * t + 0.3 * t * t - 0.2 * t * t * t});
    }
    auto const fitted = fit_curve(points, FittingAlgorithm::Cubic, {mode}, {});
    ASSERT_TRUE(fitted.has_value()) << fitted.error();
    auto const curve = make_image_function(FittingAlgorithm::Cubic, *fitted);
    for (auto const& point : points)
        EXPECT_NEAR(curve(point.x), point.y, 1e-9) << "at " << point.x;
    EXPECT_EQ(value_of(*fitted, "x_min"), lowest);
}

INSTANTIATE_TEST_SUITE_P(Standards, CurveFitFarFromZero,
                         testing::Values(FarPolynomialCase{1e5, 10.0, FittingWeightMode::Unit},
                                         FarPolynomialCase{1e5, 10.0, FittingWeightMode::InverseYSquared},
                                         FarPolynomialCase{1e6, 100.0, FittingWeightMode::Unit},
                                         FarPolynomialCase{1e6, 100.0, FittingWeightMode::InverseY},
                                         FarPolynomialCase{1e6, 100.0, FittingWeightMode::InverseYSquared}));

// A cubic through eight standards ten apart, far from zero, and its truth: the curve written in
// s = (x - centre) / half-width.
struct FarCubic {
    double lowest;
    double centre() const { return lowest + 5.0; }
    double truth(double x) const
    {
        auto const s = (x - centre()) / 5.0;
        return 1.05 + 0.9 * s + 0.1 * s * s - 0.05 * s * s * s;
    }
    Points standards() const
    {
        Points points;
        for (int i = 0; i < 8; ++i)
            points.push_back({lowest + 10.0 * i / 7.0, truth(lowest + 10.0 * i / 7.0)});
        return points;
    }
};

class CurveFitFarCubic : public testing::TestWithParam<double> {};

// Written in powers of x, the cubic at 1e6 was drawn 0.3 off its standards and at 1e7 hundreds
// off, and most standards read back as no concentration: it is kept and used in the centred form
// it was solved in.
TEST_P(CurveFitFarCubic, IsDrawnAndReadBackAsItsCentredTruth)
{
    FarCubic const cubic{GetParam()};
    auto const standards = cubic.standards();
    auto const fitted = fit_curve(standards, FittingAlgorithm::Cubic, {FittingWeightMode::Unit}, {});
    ASSERT_TRUE(fitted.has_value()) << fitted.error();
    auto const curve = make_image_function(FittingAlgorithm::Cubic, *fitted);
    auto const inverse = make_inverse_image_function(FittingAlgorithm::Cubic, *fitted);
    for (int i = 0; i <= 100; ++i) {
        auto const x = cubic.lowest + 10.0 * i / 100.0;
        EXPECT_NEAR(curve(x), cubic.truth(x), 1e-9) << "at " << x;
    }
    for (auto const& standard : standards)
        EXPECT_NEAR(inverse(standard.y), standard.x, 1e-6) << "at " << standard.x;
}

INSTANTIATE_TEST_SUITE_P(Standards, CurveFitFarCubic, testing::Values(1e6, 1e7));

// A list in powers of x alone (a predefined curve, a result of an earlier release), or whose
// centred form no longer says the same curve as its powers (changed where the centred form was
// not known), is drawn from its powers.
TEST(CurveFitFarCubicForms, APolynomialWithoutAMatchingCentredFormIsDrawnFromItsPowers)
{
    FarCubic const cubic{10.0};
    auto const fitted = fit_curve(cubic.standards(), FittingAlgorithm::Cubic, {FittingWeightMode::Unit}, {});
    ASSERT_TRUE(fitted.has_value()) << fitted.error();
    auto const powers = with(FittingAlgorithm::Cubic, base_values(*fitted));
    auto changed = *fitted;
    changed.front().value = base_values(*fitted).front() + 0.5;
    auto const powers_curve = make_image_function(FittingAlgorithm::Cubic, powers);
    auto const changed_curve = make_image_function(FittingAlgorithm::Cubic, changed);
    auto const changed_powers = make_image_function(
        FittingAlgorithm::Cubic, with(FittingAlgorithm::Cubic, base_values(changed)));
    for (auto const x : {10.0, 12.5, 20.0}) {
        EXPECT_NEAR(powers_curve(x), cubic.truth(x), 1e-9) << "at " << x;
        EXPECT_EQ(changed_curve(x), changed_powers(x)) << "at " << x;
    }
}

TEST(Interpolation, AveragesDuplicatesAndStaysWithinThePoints)
{
    Points const points{{2, 4}, {0, 0}, {1, 1}, {1, 3}, {4, 6}};
    auto const fitted = fit_curve(points, FittingAlgorithm::P2P, {}, {});
    ASSERT_TRUE(fitted.has_value());
    EXPECT_EQ(std::get<std::vector<double>>(*(*fitted)[0].value), (std::vector<double>{0, 1, 2, 4}));
    EXPECT_EQ(std::get<std::vector<double>>(*(*fitted)[1].value), (std::vector<double>{0, 2, 4, 6}));
    EXPECT_EQ((*fitted)[0].type, FittingParameter::Type::Internal);
    auto const curve = make_image_function(FittingAlgorithm::P2P, *fitted);
    auto const inverse = make_inverse_image_function(FittingAlgorithm::P2P, *fitted);
    EXPECT_DOUBLE_EQ(curve(0.5), 1.0);
    EXPECT_DOUBLE_EQ(curve(3.0), 5.0);
    EXPECT_TRUE(std::isnan(curve(5.0)));
    EXPECT_DOUBLE_EQ(inverse(5.0), 3.0);
    EXPECT_TRUE(std::isnan(inverse(7.0)));
    EXPECT_TRUE(std::isnan(inverse(-1.0)));

    // Log-linear: straight in log10 x, zero concentrations left out.
    Points const logarithmic{{0, 0.01}, {1, 1}, {10, 2}, {100, 3}};
    auto const loglin = fit_curve(logarithmic, FittingAlgorithm::LogLinP2P, {}, {});
    ASSERT_TRUE(loglin.has_value());
    auto const loglin_inverse = make_inverse_image_function(FittingAlgorithm::LogLinP2P, *loglin);
    EXPECT_NEAR(loglin_inverse(1.5), std::sqrt(10.0), 1e-12);
    EXPECT_NEAR(make_image_function(FittingAlgorithm::LogLinP2P, *loglin)(std::sqrt(10.0)), 1.5, 1e-12);

    // A non-monotone interpolation gives the lowest concentration.
    Points const hook{{0, 0}, {1, 2}, {2, 1}};
    auto const hooked = fit_curve(hook, FittingAlgorithm::P2P, {}, {});
    EXPECT_DOUBLE_EQ(make_inverse_image_function(FittingAlgorithm::P2P, *hooked)(1.5), 0.75);
}

TEST(Interpolation, SplinePassesThroughItsPointsAndInverts)
{
    Points const points{{0, 0.05}, {1, 0.3}, {2, 0.7}, {4, 1.3}, {8, 1.9}, {16, 2.2}};
    auto const fitted = fit_curve(points, FittingAlgorithm::Spline, {}, {});
    ASSERT_TRUE(fitted.has_value());
    auto const curve = make_image_function(FittingAlgorithm::Spline, *fitted);
    auto const inverse = make_inverse_image_function(FittingAlgorithm::Spline, *fitted);
    for (auto const& point : points) {
        EXPECT_NEAR(curve(point.x), point.y, 1e-12);
        EXPECT_NEAR(inverse(point.y), point.x, 1e-9);
    }
    for (auto const x : {0.5, 3.0, 6.0, 12.0})
        EXPECT_NEAR(inverse(curve(x)), x, 1e-9);
    // A natural spline is straight at its ends: its second difference vanishes there.
    auto const h = 1e-3;
    EXPECT_NEAR((curve(2 * h) - 2 * curve(h) + curve(0)) / (h * h), 0.0, 1e-2);
}

TEST(InverseFunction, PolynomialsTakeTheBranchTheStandardsSpan)
{
    // y = -x² + 10x: rising up to x = 5, where the standards 0..4 lie.
    auto parameters = with(FittingAlgorithm::Quadratic, {-1.0, 10.0, 0.0});
    auto limited = parameters;
    limited.push_back({.name = "x_min", .type = FittingParameter::Type::Internal, .value = 0.0});
    limited.push_back({.name = "x_max", .type = FittingParameter::Type::Internal, .value = 4.0});
    auto const inverse = make_inverse_image_function(FittingAlgorithm::Quadratic, limited);
    EXPECT_NEAR(inverse(16.0), 2.0, 1e-12);
    EXPECT_NEAR(inverse(21.0), 3.0, 1e-12);
    EXPECT_NEAR(inverse(24.0), 4.0, 1e-12);
    EXPECT_NEAR(inverse(24.75), 4.5, 1e-12) << "beyond the standards along the same branch";
    EXPECT_TRUE(std::isnan(inverse(26.0))) << "above the vertex there is no value";

    // The falling branch when the standards lie beyond the vertex.
    limited[3].value = 6.0;
    limited[4].value = 9.0;
    EXPECT_NEAR(make_inverse_image_function(FittingAlgorithm::Quadratic, limited)(16.0), 8.0, 1e-12);

    // Without the standards' range: the lowest root at or above 0.
    EXPECT_NEAR(make_inverse_image_function(FittingAlgorithm::Quadratic, parameters)(16.0), 2.0, 1e-12);
    auto const line = make_inverse_image_function(FittingAlgorithm::Linear, with(FittingAlgorithm::Linear, {0.0, 1.0}));
    EXPECT_TRUE(std::isnan(line(1.0))) << "a flat line has no single concentration";
}

struct ZeroStandardOnTheCurveCase {
    FittingAlgorithm algorithm;
    int standards; // at concentrations 0, 1, 2, ...
    double step;   // the reading's rise per concentration
    double blank;
    friend void PrintTo(ZeroStandardOnTheCurveCase const& c, std::ostream* os)
    {
        *os << static_cast<int>(c.algorithm) << ": " << c.standards << " standards " << c.step << " apart over a blank of "
            << c.blank;
    }
};

class ZeroStandardOnTheCurve : public testing::TestWithParam<ZeroStandardOnTheCurveCase> {};

// Readings are kept in single precision and blank-subtracted: standards on a straight line miss it
// by that rounding, and the standard at 0 (read as exactly 0) was read back a rounding error below
// 0, which is no concentration and showed "Out of Range". It reads 0; a reading below it by 0.001
// OD, the finest a reader shows, is truly below what the curve covers and stays out of range.
TEST_P(ZeroStandardOnTheCurve, ReadsZeroAndAReadingBelowItStaysOutOfRange)
{
    auto const [algorithm, standards, step, blank] = GetParam();
    Points points;
    for (int c = 0; c < standards; ++c)
        points.push_back({static_cast<double>(c), static_cast<double>(static_cast<float>(blank + step * c))
                                                      - static_cast<double>(static_cast<float>(blank))});
    auto const fitted = fit_curve(points, algorithm, {FittingWeightMode::Unit}, {});
    ASSERT_TRUE(fitted.has_value()) << fitted.error();
    auto const inverse = make_inverse_image_function(algorithm, *fitted);
    ASSERT_TRUE(inverse);
    EXPECT_EQ(inverse(points[0].y), 0.0);
    EXPECT_TRUE(std::isnan(inverse(points[0].y - 0.001)));
    EXPECT_NEAR(inverse(points[1].y), 1.0, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Readings, ZeroStandardOnTheCurve,
                         testing::Values(ZeroStandardOnTheCurveCase{FittingAlgorithm::Linear, 5, 0.1, 0.05},
                                         ZeroStandardOnTheCurveCase{FittingAlgorithm::Linear, 4, 0.2, 0.1},
                                         ZeroStandardOnTheCurveCase{FittingAlgorithm::Quadratic, 6, 0.2, 0.1},
                                         ZeroStandardOnTheCurveCase{FittingAlgorithm::Cubic, 4, 0.2, 0.05},
                                         ZeroStandardOnTheCurveCase{FittingAlgorithm::Cubic, 6, 0.2, 0.05}));

struct ZeroStandardOnALogisticCase {
    FittingAlgorithm algorithm;
    std::vector<double> truth; // a, b, c, d (, g)
    double blank;
    friend void PrintTo(ZeroStandardOnALogisticCase const& c, std::ostream* os)
    {
        *os << static_cast<int>(c.algorithm) << " a=" << c.truth[0] << " b=" << c.truth[1] << " over a blank of "
            << c.blank;
    }
};

class ZeroStandardOnALogisticCurve : public testing::TestWithParam<ZeroStandardOnALogisticCase> {};

// The same for the logistic curves, whose value at 0 is an asymptote: the standard at 0 read back a
// rounding error beyond it had no concentration at all and showed "Out of Range". It reads 0; a
// reading beyond it by 0.001 OD stays out of range, rising curves and falling ones alike.
TEST_P(ZeroStandardOnALogisticCurve, ReadsZeroAndAReadingBeyondItStaysOutOfRange)
{
    auto const [algorithm, truth, blank] = GetParam();
    auto const curve = make_image_function(algorithm, with(algorithm, truth));
    auto const single = [](double value) { return static_cast<double>(static_cast<float>(value)); };
    Points points;
    for (auto const x : {0.0, 0.5, 1.0, 2.0, 4.0, 8.0, 16.0, 32.0})
        points.push_back({x, single(blank + curve(x)) - single(blank)});
    auto const fitted = fit_curve(points, algorithm, {FittingWeightMode::Unit}, {});
    ASSERT_TRUE(fitted.has_value()) << fitted.error();
    auto const inverse = make_inverse_image_function(algorithm, *fitted);
    ASSERT_TRUE(inverse);
    EXPECT_EQ(inverse(points[0].y), 0.0);
    auto const rising = curve(1.0) > curve(0.0);
    EXPECT_TRUE(std::isnan(inverse(points[0].y + (rising ? -0.001 : 0.001))));
    EXPECT_NEAR(inverse(points[3].y), 2.0, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Readings, ZeroStandardOnALogisticCurve,
    testing::Values(ZeroStandardOnALogisticCase{FittingAlgorithm::FourPL, {0.0, 1.0, 4.0, 2.0}, 0.05},
                    ZeroStandardOnALogisticCase{FittingAlgorithm::FourPL, {0.0, 1.0, 4.0, 2.0}, 0.1},
                    ZeroStandardOnALogisticCase{FittingAlgorithm::FourPL, {0.0, 1.0, 4.0, 2.0}, 5.0},
                    ZeroStandardOnALogisticCase{FittingAlgorithm::FourPL, {0.0, 1.2, 3.0, 1.5}, 0.05},
                    ZeroStandardOnALogisticCase{FittingAlgorithm::FourPL, {2.0, 1.0, 4.0, 0.0}, 0.05},
                    ZeroStandardOnALogisticCase{FittingAlgorithm::FivePL, {0.0, 1.0, 4.0, 2.0, 0.7}, 0.05},
                    ZeroStandardOnALogisticCase{FittingAlgorithm::FivePL, {0.0, 1.0, 4.0, 2.0, 0.7}, 5.0},
                    ZeroStandardOnALogisticCase{FittingAlgorithm::FivePL, {2.0, 1.0, 4.0, 0.1, 1.5}, 0.1}));

struct GivenCurveCase {
    FittingAlgorithm algorithm;
    std::vector<double> parameters;
    double at_zero; // the curve's value at 0
    double beyond;  // the sign of the way out of the curve's range from there
    double x;       // a concentration the curve reads back
    double blank = 1.0;  // what the readings were lowered by
    double step = 0.001; // the finest step the reader resolves: 0.001 OD, 1 RFU
    friend void PrintTo(GivenCurveCase const& c, std::ostream* os)
    {
        *os << static_cast<int>(c.algorithm) << " with its value " << c.at_zero << " at 0 over a blank of " << c.blank;
    }
};

class GivenCurve : public testing::TestWithParam<GivenCurveCase> {};

// A curve given by its parameters (no standards): its value at 0 and a reading a rounding error
// beyond it read 0 as well, as on a fitted curve, also where that value is exactly 0 (a line or a
// logistic curve through 0), and one beyond it by the finest step a reader resolves stays out of
// range. Over a fluorescence blank of thousands of RFU the rounding is that of the blank: a
// blank-like sample a single-precision step of the blank beyond the curve's value at 0 read "Out of
// Range" where the tolerance was fixed.
TEST_P(GivenCurve, ReadsItsValueAtZeroAsZero)
{
    auto const [algorithm, values, at_zero, beyond, x, blank, step] = GetParam();
    auto const inverse = make_inverse_image_function(algorithm, with(algorithm, values), blank);
    auto const curve = make_image_function(algorithm, with(algorithm, values));
    // A well that read one single-precision step beyond the blank, less that blank.
    auto const single_blank = static_cast<float>(blank);
    auto const one_step_beyond_the_blank =
        static_cast<double>(std::nextafter(single_blank, beyond < 0.0 ? 0.0F : 2.0F * single_blank)) - blank;
    EXPECT_EQ(inverse(at_zero), 0.0);
    EXPECT_EQ(inverse(at_zero + beyond * 1e-12), 0.0);
    EXPECT_EQ(inverse(at_zero + beyond * 1e-9), 0.0);
    EXPECT_EQ(inverse(at_zero + one_step_beyond_the_blank), 0.0);
    EXPECT_TRUE(std::isnan(inverse(at_zero + beyond * step)));
    EXPECT_NEAR(inverse(curve(x)), x, 1e-12 * (1.0 + x));
}

INSTANTIATE_TEST_SUITE_P(
    Curves, GivenCurve,
    testing::Values(GivenCurveCase{FittingAlgorithm::Linear, {0.1, 0.05}, 0.05, -1.0, 1.0},
                    GivenCurveCase{FittingAlgorithm::Linear, {0.1, 0.0}, 0.0, -1.0, 1.0},
                    GivenCurveCase{FittingAlgorithm::Quadratic, {0.01, 0.1, 0.0}, 0.0, -1.0, 2.0},
                    GivenCurveCase{FittingAlgorithm::FourPL, {0.05, 1.0, 5.0, 2.1}, 0.05, -1.0, 5.0},
                    GivenCurveCase{FittingAlgorithm::FourPL, {0.0, 1.0, 5.0, 2.1}, 0.0, -1.0, 5.0},
                    GivenCurveCase{FittingAlgorithm::FourPL, {2.1, 1.5, 5.0, 0.05}, 2.1, 1.0, 2.0},
                    GivenCurveCase{FittingAlgorithm::FivePL, {0.05, -1.0, 5.0, 2.1, 0.5}, 2.1, 1.0, 5.0},
                    GivenCurveCase{FittingAlgorithm::FivePL, {2.1, -1.0, 5.0, 0.0, 0.5}, 0.0, -1.0, 5.0},
                    GivenCurveCase{FittingAlgorithm::Linear, {100.0, 0.0}, 0.0, -1.0, 20.0, 5000.0, 1.0},
                    GivenCurveCase{FittingAlgorithm::Linear, {100.0, 0.0}, 0.0, -1.0, 20.0, 40000.0, 1.0},
                    GivenCurveCase{FittingAlgorithm::Linear, {100.0, 250.0}, 250.0, -1.0, 20.0, 40000.0, 1.0},
                    GivenCurveCase{FittingAlgorithm::Quadratic, {2.0, 50.0, 0.0}, 0.0, -1.0, 30.0, 5000.0, 1.0},
                    GivenCurveCase{FittingAlgorithm::Quadratic, {2.0, 50.0, 0.0}, 0.0, -1.0, 30.0, 40000.0, 1.0}));

// A logistic curve with equal asymptotes is flat: no reading has a single concentration, not even 0.
TEST(InverseFunction, AFlatLogisticCurveReadsNothing)
{
    auto const parameters = with(FittingAlgorithm::FourPL, {1.0, 1.0, 5.0, 1.0});
    EXPECT_TRUE(std::isnan(make_inverse_image_function(FittingAlgorithm::FourPL, parameters)(1.0)));
}

TEST(InverseFunction, LogisticCurvesGiveNaNOutsideTheirAsymptotes)
{
    auto const parameters = with(FittingAlgorithm::FourPL, {0.1, 1.0, 5.0, 2.1});
    auto const inverse = make_inverse_image_function(FittingAlgorithm::FourPL, parameters);
    EXPECT_NEAR(inverse(1.1), 5.0, 1e-12);
    EXPECT_TRUE(std::isnan(inverse(2.2)));
    EXPECT_TRUE(std::isnan(inverse(0.05)));
    EXPECT_TRUE(std::isnan(inverse(nan)));
}

TEST(ImageFunction, IsEmptyWithoutACurve)
{
    EXPECT_FALSE(make_image_function(FittingAlgorithm::FourPL, parameter_template(FittingAlgorithm::FourPL)));
    EXPECT_FALSE(make_inverse_image_function(FittingAlgorithm::Linear, with(FittingAlgorithm::Linear, {nan, 1.0})));
    EXPECT_FALSE(make_image_function(FittingAlgorithm::None, {}));
    EXPECT_FALSE(make_inverse_image_function(FittingAlgorithm::Spline, {}));
    auto const line = make_image_function(FittingAlgorithm::Linear, with(FittingAlgorithm::Linear, {2.0, 1.0}));
    ASSERT_TRUE(line);
    EXPECT_DOUBLE_EQ(line(3.0), 7.0);
}

} // namespace
