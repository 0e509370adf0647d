/*
 * Turns time points into fixed-layout UTC text and back, and into local text for display. Reading
 * works by position: the length is checked first, then the separators, and then numbers are picked
 * out of fixed places, so the helpers index the text without length checks of their own. A text
 * that does not fit gives an empty result, not an exception.
 */
#include "foundation/util/timepoint.h"

#include <fmt/format.h>

#include <QDateTime>
#include <QLocale>
#include <QString>


namespace osr::foundation::util {

namespace {

using std::chrono::microseconds;

// The digits of text[first, first + count) as a number; nothing when one is not a digit.
std::optional<int> digits(std::string_view text, std::size_t first, std::size_t count)
{
    int value = 0;
    for (std::size_t i = first; i < first + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool separators_match(std::string_view text)
{
    return text[4] == '-' && text[7] == '-' && text[10] == 'T' && text[13] == ':' && text[16] == ':';
}

// Microseconds of the fraction ".f" to ".ffffff" starting at text[19], which is '.' or 'Z'.
std::optional<std::int64_t> fraction(std::string_view text)
{
    constexpr std::size_t start = 19;
    constexpr std::size_t max_digits = 6;
    if (text.size() == start + 1)
        return text[start] == 'Z' ? std::optional<std::int64_t>{0} : std::nullopt;
    // Neither the '.' nor the 'Z' counts: ".5Z" gives 1, and ".Z" gives 0, which is refused.
    std::size_t const count = text.size() - start - 2;
    if (text[start] != '.' || text.back() != 'Z' || count == 0 || count > max_digits)
        return std::nullopt;
    auto value = digits(text, start + 1, count);
    if (!value)
        return std::nullopt;
    std::int64_t micros = *value;
    // Scales up to six digits: "5" becomes 500000 and "123" becomes 123000.
    for (std::size_t i = count; i < max_digits; ++i)
        micros *= 10;
    return micros;
}

} // namespace

std::string serialize_timepoint(std::chrono::system_clock::time_point time)
{
    auto const since_epoch = std::chrono::floor<microseconds>(time.time_since_epoch());
    // Flooring, not truncating, keeps the time of day from going negative before 1970: one
    // microsecond before the epoch falls on day -1 and is written 1969-12-31T23:59:59.999999Z.
    auto const day = std::chrono::floor<std::chrono::days>(since_epoch);
    std::chrono::year_month_day const date{std::chrono::sys_days{day}};
    std::chrono::hh_mm_ss const clock{since_epoch - day};
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:06}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count(), clock.subseconds().count());
}

std::optional<std::chrono::system_clock::time_point> deserialize_timepoint(std::string_view text)
{
    constexpr std::size_t shortest = 20;
    if (text.size() < shortest || !separators_match(text))
        return std::nullopt;
    auto const year = digits(text, 0, 4);
    auto const month = digits(text, 5, 2);
    auto const day = digits(text, 8, 2);
    auto const hour = digits(text, 11, 2);
    auto const minute = digits(text, 14, 2);
    auto const second = digits(text, 17, 2);
    auto const micros = fraction(text);
    if (!year || !month || !day || !hour || !minute || !second || !micros)
        return std::nullopt;
    std::chrono::year_month_day const date{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                                           std::chrono::day{static_cast<unsigned>(*day)}};
    // ok() refuses dates such as February 30; a leap second written as 60 is refused as well.
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    auto const since_epoch = std::chrono::duration_cast<microseconds>(std::chrono::sys_days{date}.time_since_epoch())
                             + std::chrono::hours{*hour} + std::chrono::minutes{*minute}
                             + std::chrono::seconds{*second} + microseconds{*micros};
    using Duration = std::chrono::system_clock::duration;
    // Four-digit years reach 9999, but a clock counting 64-bit nanoseconds ends in 2262, so the
    // range is compared in microseconds before converting. The casts round such a clock's limits
    // towards zero, so what passes fits.
    if (since_epoch > std::chrono::duration_cast<microseconds>(Duration::max())
        || since_epoch < std::chrono::duration_cast<microseconds>(Duration::min()))
        return std::nullopt;
    return std::chrono::system_clock::time_point{std::chrono::duration_cast<Duration>(since_epoch)};
}

QString to_local_date_time_string(std::chrono::system_clock::time_point time)
{
    // Qt takes milliseconds here; flooring drops the finer part towards the past, also before
    // 1970.
    auto const millis = std::chrono::floor<std::chrono::milliseconds>(time.time_since_epoch()).count();
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(millis, Qt::LocalTime), QLocale::ShortFormat);
}

} // namespace osr::foundation::util
