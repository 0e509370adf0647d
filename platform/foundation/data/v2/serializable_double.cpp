#include "foundation/data/v2/serializable_double.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <limits>

namespace osr::foundation::data::detail {

namespace {

bool is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// True when a decimal number starts at text[i]: a digit, or a point followed by a digit.
bool number_starts_at(std::string_view text, std::size_t i)
{
    if (i < text.size() && is_digit(text[i]))
        return true;
    return i + 1 < text.size() && text[i] == '.' && is_digit(text[i + 1]);
}

// For a number text whose value a double cannot hold: true when it is too large, false when it is
// too small (it then reads as zero, as C's conversion would underflow).
bool is_too_large(std::string_view number)
{
    auto const exponent_at = std::min(number.find_first_of("eE"), number.size());
    auto const mantissa = number.substr(0, exponent_at);
    auto const point = std::min(mantissa.find('.'), mantissa.size());
    auto const first_digit = mantissa.find_first_not_of("0.");
    auto const order = first_digit < point ? static_cast<std::int64_t>(point - first_digit)
                                           : -static_cast<std::int64_t>(first_digit - point - 1);
    auto exponent_text = number.substr(std::min(exponent_at + 1, number.size()));
    if (!exponent_text.empty() && exponent_text.front() == '+')
        exponent_text.remove_prefix(1);
    std::int64_t exponent = 0;
    auto const result = std::from_chars(exponent_text.data(), exponent_text.data() + exponent_text.size(), exponent);
    if (result.ec == std::errc::result_out_of_range)
        return exponent_text.front() != '-';
    return order + exponent > 0;
}

} // namespace

std::string to_stored_text(double value)
{
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    return fmt::format("{}", value);
}

std::optional<double> from_stored_text(std::string_view text)
{
    if (text == "NaN")
        return std::numeric_limits<double>::quiet_NaN();
    if (text == "Infinity")
        return std::numeric_limits<double>::infinity();
    if (text == "-Infinity")
        return -std::numeric_limits<double>::infinity();

    std::size_t start = 0;
    while (start < text.size() && is_space(text[start]))
        ++start;
    bool const negative = start < text.size() && text[start] == '-';
    if (start < text.size() && (text[start] == '+' || text[start] == '-'))
        ++start;
    // from_chars would also take "inf" and "nan"; only digits may begin a stored number.
    if (!number_starts_at(text, start))
        return std::nullopt;
    double value = 0.0;
    auto const result = std::from_chars(text.data() + start, text.data() + text.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        if (is_too_large(text.substr(start, static_cast<std::size_t>(result.ptr - text.data()) - start)))
            return std::nullopt;
        value = 0.0;
    } else if (result.ec != std::errc{}) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

} // namespace osr::foundation::data::detail
