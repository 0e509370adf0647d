/*
 * Computes the logistic curve, its derivatives and its inverse. logistic_value takes the two
 * logarithms and hands them to logistic_value_at_log, which does the work for both;
 * logistic_inverse undoes the same steps backwards.
 */
#include "foundation/math/detail/logistic_curve.h"

#include <cmath>
#include <limits>

namespace osr::foundation::math::detail {

double logistic_value(LogisticParameters const& p, double x, LogisticGradient* gradient)
{
    return logistic_value_at_log(p, std::log(p.c), x,
                                 x > 0.0 ? std::log(x) : -std::numeric_limits<double>::infinity(), gradient, true);
}

double logistic_value_at_log(LogisticParameters const& p, double log_c, double x, double log_x,
                             LogisticGradient* gradient, bool by_g)
{
    // t = b·ln(x/c); s = 1 / (1 + e^t), computed without overflow; q = s^g, through ln s only
    // where g is not 1 or its derivative is asked for.
    double t = 0.0;
    // At x = 0 a positive b gives t = -infinity, so s = 1 and y = a; a negative b gives s = 0 and,
    // for a positive g, y = d.
    if (x > 0.0)
        t = p.b * (log_x - log_c);
    else if (x == 0.0 && p.b != 0.0)
        t = p.b > 0.0 ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    else if (x < 0.0)
        return std::numeric_limits<double>::quiet_NaN();
    // The exponent is at most 0, so e stays within [0, 1] however large t gets.
    auto const e = std::exp(-std::abs(t));
    auto const s = t > 0.0 ? e / (1.0 + e) : 1.0 / (1.0 + e);
    auto const asymmetric = p.g != 1.0;
    auto const needs_log_s = asymmetric || (gradient != nullptr && by_g);
    auto const log_s = needs_log_s ? (t > 0.0 ? -t : 0.0) - std::log1p(e) : 0.0;
    auto const q = asymmetric ? std::exp(p.g * log_s) : s;
    auto const y = p.d + (p.a - p.d) * q;
    if (gradient != nullptr) {
        gradient->a = q;
        gradient->d = 1.0 - q;
        // dq/dt = -g·q·(1 - s); at x = 0 the curve is flat in b and c.
        auto const dq_dt = -p.g * q * (1.0 - s);
        auto const dy_dt = (p.a - p.d) * dq_dt;
        auto const finite_t = std::isfinite(t);
        gradient->b = finite_t ? dy_dt * (log_x - log_c) : 0.0;
        gradient->log_c = finite_t ? dy_dt * -p.b : 0.0;
        // log_s can be -infinity when q is 0, and 0 times infinity would be NaN.
        gradient->log_g = !by_g || q == 0.0 ? 0.0 : (p.a - p.d) * q * log_s * p.g;
    }
    return y;
}

bool logistic_is_monotone(LogisticParameters const& p)
{
    return p.a != p.d && p.b != 0.0 && p.g > 0.0 && p.c > 0.0;
}

double logistic_inverse(LogisticParameters const& p, double y)
{
    auto const q = (y - p.d) / (p.a - p.d);
    // Equal asymptotes make q NaN or infinite, which fails this range test. For a = 0, d = 10, c =
    // 2, b = g = 1 and y = 5, q is 0.5, u is 1 and x is 2.
    if (!(q > 0.0 && q < 1.0) || !logistic_is_monotone(p))
        return std::numeric_limits<double>::quiet_NaN();
    // s = q^(1/g); (x/c)^b = 1/s - 1.
    auto const s = std::pow(q, 1.0 / p.g);
    auto const u = 1.0 / s - 1.0;
    auto const x = p.c * std::pow(u, 1.0 / p.b);
    return std::isfinite(x) && x > 0.0 ? x : std::numeric_limits<double>::quiet_NaN();
}

} // namespace osr::foundation::math::detail
