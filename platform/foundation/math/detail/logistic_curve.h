#pragma once

// The logistic curves: FourPL y = d + (a - d) / (1 + (x/c)^b) and FivePL y = d + (a - d) / (1 +
// (x/c)^b)^g, with g = 1 for FourPL.

namespace osr::foundation::math::detail {

struct LogisticParameters {
    double a = 0.0;
    double b = 1.0;
    double c = 1.0;
    double d = 0.0;
    double g = 1.0;
};

// The derivatives of y by a, b, ln c, d and ln g.
struct LogisticGradient {
    double a = 0.0;
    double b = 0.0;
    double log_c = 0.0;
    double d = 0.0;
    double log_g = 0.0;
};

double logistic_value(LogisticParameters const& p, double x, LogisticGradient* gradient = nullptr);
// The same with ln c and ln x already known (-infinity for x = 0), for fits that evaluate the same x
// often. The derivative by ln g is left 0 unless `by_g`: a FourPL fit never reads it, and it costs
// a logarithm per point.
double logistic_value_at_log(LogisticParameters const& p, double log_c, double x, double log_x,
                             LogisticGradient* gradient, bool by_g);

// Whether the curve runs from one asymptote to the other, so that each value between them has one x.
bool logistic_is_monotone(LogisticParameters const& p);

// The x of a value y, NaN outside the asymptotes or where the curve never takes it.
double logistic_inverse(LogisticParameters const& p, double y);

} // namespace osr::foundation::math::detail
