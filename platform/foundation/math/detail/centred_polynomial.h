#pragma once

// A polynomial written in s = (x - centre) / half_width. Standards far from zero and close together
// (1e6 to 1e6 + 10) make the powers of x cancel each other to the last digit, so a fitted
// polynomial is drawn and read back in the form it was solved in; its powers of x are what a user
// reads and what is stored for every reader of the list.

#include <Eigen/Core>

#include <optional>
#include <span>
#include <vector>

namespace osr::foundation::math::detail {

// The Internal parameter a fitted polynomial keeps its centred form in (centred_form()).
inline constexpr char const* centred_form_name = "centred_form";

// Turns coefficients of powers of s into those of powers of x, both lowest power first.
struct PolynomialBasis {
    PolynomialBasis(std::size_t count, double centre, double half_width);

    Eigen::MatrixXd to_power;
};

class CentredPolynomial {
public:
    // `powers` from the highest power of x down. `stored` is the centred form as fitting stores it
    // (centred_form()); it is used when it says the same curve as the powers, else the powers are.
    static CentredPolynomial of(std::vector<double> powers, std::span<double const> stored);

    // {centre, half_width, coefficient of s^0, s^1, ...}: the form a fit stores beside its powers.
    static std::vector<double> centred_form(double centre, double half_width, std::span<double const> lowest_first);

    [[nodiscard]] double value(double x) const;
    // The sum of the sizes of the terms value(x) adds up: the scale its rounding is relative to.
    [[nodiscard]] double magnitude(double x) const;
    // The root of value(x) = y on the branch the span [low, high] of x holds; NaN without one.
    [[nodiscard]] double branch_root(double y, double low, double high) const;
    // The lowest root at or above `lowest`, NaN without one.
    [[nodiscard]] double lowest_root_from(double y, double lowest) const;

private:
    CentredPolynomial(double centre, double half_width, std::vector<double> coefficients);

    [[nodiscard]] double s_of(double x) const { return (x - centre_) / half_width_; }
    [[nodiscard]] double x_of(double s) const { return centre_ + half_width_ * s; }

    double centre_ = 0.0;
    double half_width_ = 1.0;
    std::vector<double> coefficients_; // of s, highest power first
};

} // namespace osr::foundation::math::detail
