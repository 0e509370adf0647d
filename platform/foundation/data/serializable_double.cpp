#include "foundation/data/serializable_double.h"

#include <fmt/format.h>

#include <charconv>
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
    if (result.ec != std::errc{})
        return std::nullopt;
    return negative ? -value : value;
}

} // namespace osr::foundation::data::detail
