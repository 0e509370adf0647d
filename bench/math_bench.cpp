// The math core's figures: curve fits of a plate's standards (ours, and the same logistic fit through
// Ceres as the baseline the choice was made against), a formula over a plate's environments, and
// re-settling a flow graph after one source changed.

#include "foundation/flow/graph.h"
#include "foundation/flow/source.h"
#include "foundation/flow/transform.h"
#include "foundation/math/curve_fit.h"
#include "foundation/math/detail/levenberg_marquardt.h"
#include "foundation/math/detail/logistic_curve.h"
#include "foundation/math/formula.h"
#include "foundation/math/image_function.h"
#include "foundation/math/parameter_template.h"

#include <benchmark/benchmark.h>
#include <ceres/ceres.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace osr::foundation::math;

// Eight standards in duplicate with 3 % noise.
std::vector<Point2D> standards(FittingAlgorithm algorithm, std::vector<double> const& truth)
{
    auto parameters = parameter_template(algorithm);
    for (std::size_t i = 0; i < parameters.size(); ++i)
        parameters[i].value = truth[i];
    auto const curve = make_image_function(algorithm, parameters);
    std::mt19937 random(42);
    std::normal_distribution<double> noise(0.0, 0.03);
    std::vector<Point2D> points;
    for (auto const x : {0.0, 0.5, 1.0, 2.5, 5.0, 10.0, 25.0, 50.0}) {
        for (int replicate = 0; replicate < 2; ++replicate)
            points.push_back({x, curve(x) * (1.0 + noise(random))});
    }
    return points;
}

void fit(benchmark::State& state, FittingAlgorithm algorithm, std::vector<double> const& truth)
{
    auto const points = standards(algorithm, truth);
    FittingOptions const options{FittingWeightMode::InverseYSquared};
    for (auto _ : state) {
        auto fitted = fit_curve(points, algorithm, options, {});
        benchmark::DoNotOptimize(fitted);
    }
}

void BM_FitFourPL(benchmark::State& state)
{
    fit(state, FittingAlgorithm::FourPL, {0.05, 1.3, 6.0, 2.2});
}
BENCHMARK(BM_FitFourPL);

void BM_FitFourPLDecreasing(benchmark::State& state)
{
    fit(state, FittingAlgorithm::FourPL, {2.4, 0.9, 4.0, 0.1});
}
BENCHMARK(BM_FitFourPLDecreasing);

void BM_FitFivePL(benchmark::State& state)
{
    fit(state, FittingAlgorithm::FivePL, {0.05, 1.1, 8.0, 2.5, 0.6});
}
BENCHMARK(BM_FitFivePL);

void BM_FitCubic(benchmark::State& state)
{
    fit(state, FittingAlgorithm::Cubic, {1e-5, -0.001, 0.07, 0.05});
}
BENCHMARK(BM_FitCubic);

// The baseline: the same weighted 4PL problem (a, b, ln c, d, one start near the data, as ours)
// solved by Ceres' Levenberg-Marquardt with analytic derivatives and the same tolerances.
class LogisticCost : public ceres::CostFunction {
public:
    explicit LogisticCost(std::vector<Point2D> const& points) : points_(points)
    {
        set_num_residuals(static_cast<int>(points.size()));
        mutable_parameter_block_sizes()->push_back(4);
    }

    bool Evaluate(double const* const* parameters, double* residuals, double** jacobians) const override
    {
        auto const* theta = parameters[0];
        detail::LogisticParameters const p{.a = theta[0], .b = theta[1], .c = std::exp(theta[2]), .d = theta[3], .g = 1.0};
        detail::LogisticGradient gradient;
        for (std::size_t i = 0; i < points_.size(); ++i) {
            auto const w = 1.0 / std::max(std::abs(points_[i].y), 1e-9);
            residuals[i] = w * (detail::logistic_value(p, points_[i].x, &gradient) - points_[i].y);
            if (jacobians != nullptr && jacobians[0] != nullptr) {
                auto* row = jacobians[0] + 4 * i;
                row[0] = w * gradient.a;
                row[1] = w * gradient.b;
                row[2] = w * gradient.log_c;
                row[3] = w * gradient.d;
            }
        }
        return true;
    }

private:
    std::vector<Point2D> const& points_;
};

// The weighted sum of squares our fit of the points reaches, with the baseline's weights 1/|y|.
double our_weighted_sse(std::vector<Point2D> const& points)
{
    auto const fitted = fit_curve(points, FittingAlgorithm::FourPL, FittingOptions{FittingWeightMode::InverseYSquared}, {});
    if (!fitted)
        return std::numeric_limits<double>::quiet_NaN();
    auto const curve = make_image_function(FittingAlgorithm::FourPL, *fitted);
    double sse = 0.0;
    for (auto const& point : points) {
        auto const residual = (curve(point.x) - point.y) / std::max(std::abs(point.y), 1e-9);
        sse += residual * residual;
    }
    return sse;
}

// Stopped by our minimiser's own rules; the figure counts only when both fits reach the same
// minimum.
void BM_FitFourPLCeres(benchmark::State& state)
{
    auto const points = standards(FittingAlgorithm::FourPL, {0.05, 1.3, 6.0, 2.2});
    ceres::Solver::Options options;
    options.linear_solver_type = ceres::DENSE_QR;
    options.function_tolerance = detail::cost_tolerance;
    options.parameter_tolerance = detail::step_tolerance;
    // Ours stops on the gradient only when it is exactly zero.
    options.gradient_tolerance = 0.0;
    options.max_num_iterations = detail::max_iterations;
    options.logging_type = ceres::SILENT;
    double sse = 0.0;
    for (auto _ : state) {
        double theta[4] = {0.0, 1.0, std::log(5.0), 2.4};
        ceres::Problem::Options problem_options;
        problem_options.cost_function_ownership = ceres::DO_NOT_TAKE_OWNERSHIP;
        ceres::Problem problem(problem_options);
        LogisticCost cost(points);
        problem.AddResidualBlock(&cost, nullptr, theta);
        ceres::Solver::Summary summary;
        ceres::Solve(options, &problem, &summary);
        sse = 2.0 * summary.final_cost;
        benchmark::DoNotOptimize(sse);
    }
    auto const ours = our_weighted_sse(points);
    state.counters["sse_ceres"] = sse;
    state.counters["sse_ours"] = ours;
    if (!(std::abs(sse - ours) <= 1e-9 * std::max(sse, ours)))
        state.SkipWithError("the two fits reach different minima");
}
BENCHMARK(BM_FitFourPLCeres);

std::vector<FormulaEnvironment> plate_environments()
{
    std::vector<FormulaEnvironment> environments;
    for (int well = 0; well < 96; ++well) {
        environments.push_back({{"OD", std::vector<double>{0.1 + 0.01 * well, 0.2}},
                                {"BK", 0.05},
                                {"DILUTION", std::vector<double>{1.0 + well % 4}}});
    }
    return environments;
}

// Compiled once, evaluated over a plate; the environments are copied in, as the evaluator node gets
// them.
void BM_FormulaPlateCopied(benchmark::State& state)
{
    Formula formula;
    formula.set_expression("(OD[0]-BK)*DILUTION[0]", 1);
    auto const environments = plate_environments();
    for (auto _ : state) {
        double sum = 0.0;
        for (auto const& environment : environments) {
            formula.set_environment(environment);
            sum += std::get<double>(*formula.value());
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FormulaPlateCopied);

// The same with the environments moved in, as the evaluator node does with its own copy of its input.
void BM_FormulaPlateMoved(benchmark::State& state)
{
    Formula formula;
    formula.set_expression("(OD[0]-BK)*DILUTION[0]", 1);
    auto const environments = plate_environments();
    // Outside the loop, so that the spent batch is released while the timing is paused, by the
    // next copy, and not timed as the batch's destruction.
    std::vector<FormulaEnvironment> batch;
    for (auto _ : state) {
        state.PauseTiming();
        batch = environments;
        state.ResumeTiming();
        double sum = 0.0;
        for (auto& environment : batch) {
            formula.set_environment(std::move(environment));
            sum += std::get<double>(*formula.value());
        }
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_FormulaPlateMoved);

// 200 nodes: 10 sources, each feeding a chain of 19 transforms. Arg 1: one source changed; arg 0:
// every source changed.
void BM_GraphResettle(benchmark::State& state)
{
    namespace flow = osr::foundation::flow;
    flow::Graph graph;
    std::vector<std::unique_ptr<flow::NodeBase>> nodes;
    std::vector<flow::Source<double>*> sources;
    for (int chain = 0; chain < 10; ++chain) {
        auto source = std::make_unique<flow::Source<double>>(graph, "source");
        source->set_function([chain] { return static_cast<double>(chain); });
        auto* previous = &source->output<0>();
        sources.push_back(source.get());
        nodes.push_back(std::move(source));
        for (int step = 0; step < 19; ++step) {
            auto node = std::make_unique<flow::Transform<double, double>>(graph, "step", [](double v) { return v * 1.0001 + 1; });
            node->input<0>().do_set_source(*previous);
            previous = &node->output<0>();
            nodes.push_back(std::move(node));
        }
    }
    graph.settle();
    auto const one = state.range(0) == 1;
    for (auto _ : state) {
        if (one)
            sources.front()->mark_dirty();
        else
            graph.invalidate();
        graph.settle();
    }
    while (!nodes.empty())
        nodes.pop_back();
}
BENCHMARK(BM_GraphResettle)->Arg(1)->Arg(0);

} // namespace

BENCHMARK_MAIN();
