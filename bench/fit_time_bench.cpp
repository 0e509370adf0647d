// The time of the logistic fits of a plate's standards, as a ratio to the same 4PL problem solved by
// Ceres: both are timed in turn, repetition by repetition, on the calling thread's CPU clock, and
// the median ratio of each fit is printed. The baseline evaluates its own curve, so a change to the
// fit's code moves only the numerator.
//
// The standards are the default plate's: 100 down to 0.78125 in halves, in duplicate, with 3 %
// noise; "zero top" is a competitive plate whose blank-subtracted top standard reads 0 (its curve
// passes through 0 there).

#include "bench_timing.h"

#include "foundation/math/curve_fit.h"
#include "foundation/math/image_function.h"
#include "foundation/math/parameter_template.h"

#include <ceres/ceres.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace osr::foundation::math;

struct Case {
    std::string name;
    FittingAlgorithm algorithm;
    FittingWeightMode weights;
    std::vector<double> truth;
    bool zero_top = false;
};

std::vector<Point2D> standards(Case const& fit)
{
    auto parameters = parameter_template(fit.algorithm);
    for (std::size_t i = 0; i < parameters.size(); ++i)
        parameters[i].value = fit.truth[i];
    auto const curve = make_image_function(fit.algorithm, parameters);
    std::mt19937 random(42);
    std::normal_distribution<double> noise(0.0, 0.03);
    std::vector<Point2D> points;
    for (auto x = 100.0; x > 0.7; x /= 2.0) {
        for (int replicate = 0; replicate < 2; ++replicate) {
            auto const y = fit.zero_top && x == 100.0 ? 0.0 : curve(x) * (1.0 + noise(random));
            points.push_back({x, y});
        }
    }
    return points;
}

// y = d + (a - d) / (1 + (x/c)^b) over a, b, ln c, d with 1/y weights on the residuals.
class BaselineCost : public ceres::SizedCostFunction<16, 4> {
public:
    explicit BaselineCost(std::vector<Point2D> const& points) : points_(points) {}

    bool Evaluate(double const* const* parameters, double* residuals, double** jacobians) const override
    {
        auto const a = parameters[0][0];
        auto const b = parameters[0][1];
        auto const log_c = parameters[0][2];
        auto const d = parameters[0][3];
        for (std::size_t i = 0; i < points_.size(); ++i) {
            auto const w = 1.0 / std::max(std::abs(points_[i].y), 1e-9);
            auto const log_ratio = std::log(points_[i].x) - log_c;
            auto const u = std::exp(b * log_ratio);
            auto const s = 1.0 / (1.0 + u);
            residuals[i] = w * (d + (a - d) * s - points_[i].y);
            if (jacobians != nullptr && jacobians[0] != nullptr) {
                auto const dy_dt = -(a - d) * s * s * u;
                auto* row = jacobians[0] + 4 * i;
                row[0] = w * s;
                row[1] = w * dy_dt * log_ratio;
                row[2] = w * dy_dt * -b;
                row[3] = w * (1.0 - s);
            }
        }
        return true;
    }

private:
    std::vector<Point2D> const& points_;
};

double baseline_cost(std::vector<Point2D> const& points)
{
    ceres::Solver::Options options;
    options.linear_solver_type = ceres::DENSE_QR;
    options.max_num_iterations = 300;
    options.logging_type = ceres::SILENT;
    double theta[4] = {0.0, 1.0, std::log(10.0), 2.4};
    ceres::Problem::Options problem_options;
    problem_options.cost_function_ownership = ceres::DO_NOT_TAKE_OWNERSHIP;
    ceres::Problem problem(problem_options);
    BaselineCost cost(points);
    problem.AddResidualBlock(&cost, nullptr, theta);
    ceres::Solver::Summary summary;
    ceres::Solve(options, &problem, &summary);
    return summary.final_cost;
}

// Keeps a result the compiler would otherwise see unused.
volatile bool kept = false;
void benchmark_sink(bool value)
{
    kept = value;
}

// CPU milliseconds of `count` runs of `work`.
template<typename Work>
double timed(int count, Work const& work)
{
    auto const start = kivo::bench::thread_cpu_milliseconds();
    for (int i = 0; i < count; ++i)
        work();
    return kivo::bench::thread_cpu_milliseconds() - start;
}

} // namespace

int main()
{
    std::vector<Case> const cases{
        {"4PL increasing 1/y^2", FittingAlgorithm::FourPL, FittingWeightMode::InverseYSquared, {0.05, 1.3, 6.0, 2.2}},
        {"4PL decreasing 1/y^2", FittingAlgorithm::FourPL, FittingWeightMode::InverseYSquared, {2.4, 0.9, 4.0, 0.1}},
        {"4PL increasing unit", FittingAlgorithm::FourPL, FittingWeightMode::Unit, {0.05, 1.3, 6.0, 2.2}},
        {"5PL increasing 1/y^2", FittingAlgorithm::FivePL, FittingWeightMode::InverseYSquared,
         {0.05, 1.1, 8.0, 2.5, 0.6}},
        {"4PL zero top 1/y^2", FittingAlgorithm::FourPL, FittingWeightMode::InverseYSquared,
         {2.4, 1.2, 8.0, -0.1159}, true},
        {"5PL zero top 1/y^2", FittingAlgorithm::FivePL, FittingWeightMode::InverseYSquared,
         {2.4, 1.2, 8.0, -0.1159, 1.0}, true},
    };
    auto const baseline_points = standards(cases.front());
    constexpr int repetitions = 31;
    constexpr int fits = 200;
    std::printf("load average %s; %d repetitions of %d fits, each beside %d baseline fits\n",
                kivo::bench::load_average().c_str(), repetitions, fits, fits);
    for (auto const& fit : cases) {
        auto const points = standards(fit);
        FittingOptions const options{fit.weights};
        auto const result = fit_curve(points, fit.algorithm, options, {});
        std::vector<double> ratios;
        std::vector<double> ours;
        for (int r = 0; r < repetitions; ++r) {
            auto const time = timed(fits, [&] {
                auto fitted = fit_curve(points, fit.algorithm, options, {});
                benchmark_sink(fitted.has_value());
            });
            auto const baseline = timed(fits, [&] { benchmark_sink(baseline_cost(baseline_points) > 0.0); });
            ours.push_back(time / fits * 1000.0);
            ratios.push_back(time / baseline);
        }
        std::printf("%-22s %-28s %8.1f us per fit, %.3f x baseline\n", fit.name.c_str(),
                    result ? "fitted" : result.error().c_str(), kivo::bench::median(ours),
                    kivo::bench::median(ratios));
    }
}
