/*
 * Turns uuids and numbers into text and back for the scalar codecs. Input that does not fit comes
 * back as an empty optional, not an exception, so the calling codec words the error. fmt::format
 * and std::from_chars ignore the locale, so the decimal separator is always a point.
 */
#include "foundation/json/detail/text_forms.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <limits>

namespace osr::foundation::json::detail {

namespace {

constexpr std::array<std::size_t, 4> hyphen_positions{8, 13, 18, 23};
constexpr std::size_t uuid_length = 36;

int hex_value(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool is_space(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

std::string uuid_text(boost::uuids::uuid const& id)
{
    static constexpr std::string_view digits = "0123456789abcdef";
    std::string text;
    text.reserve(uuid_length);
    std::size_t position = 0;
    for (auto const byte : id) {
        // Counts bytes, not characters: four bytes have given 8 digits, so this hyphen lands at
        // index 8, the first of hyphen_positions.
        if (position == 4 || position == 6 || position == 8 || position == 10)
            text.push_back('-');
        text.push_back(digits[byte >> 4U]);
        text.push_back(digits[byte & 0x0FU]);
        ++position;
    }
    return text;
}

std::optional<boost::uuids::uuid> parse_uuid(std::string_view text)
{
    if (text.size() != uuid_length)
        return std::nullopt;
    boost::uuids::uuid id{};
    std::size_t byte = 0;
    for (std::size_t i = 0; i < uuid_length;) {
        if (i == hyphen_positions[0] || i == hyphen_positions[1] || i == hyphen_positions[2]
            || i == hyphen_positions[3]) {
            if (text[i] != '-')
                return std::nullopt;
            ++i;
            continue;
        }
        int const high = hex_value(text[i]);
        // i + 1 stays inside the text: the length is exactly 36 and each group has an even number
        // of digits, so the last pair is at 34 and 35.
        int const low = hex_value(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        id.data[byte++] = static_cast<std::uint8_t>(high * 16 + low);
        i += 2;
    }
    return id;
}

std::optional<std::int64_t> leading_integer(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size() && is_space(text[start]))
        ++start;
    std::int64_t value = 0;
    // from_chars skips no white space itself and takes no plus sign: " 12ab" gives 12, "+5"
    // nothing.
    auto const result = std::from_chars(text.data() + start, text.data() + text.size(), value);
    if (result.ec != std::errc{})
        return std::nullopt;
    return value;
}

double widen_shortest(float value)
{
    auto const text = fmt::format("{}", value);
    double wide = value;
    // Parsing the short text drops the float's binary error, which a plain conversion would carry
    // into the double.
    std::from_chars(text.data(), text.data() + text.size(), wide);
    return wide;
}

std::string number_text(double value)
{
    return fmt::format("{}", value);
}

} // namespace osr::foundation::json::detail
