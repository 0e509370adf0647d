/*
 * Checks the text form of system_clock time points: writing it, reading it back and showing it in
 * local time. The stored form is UTC with exactly six fraction digits, while the reader also takes
 * fewer digits or none. Text that does not fit yields an empty optional.
 */
#include "foundation/util/timepoint.h"

#include <gtest/gtest.h>

#include <QString>

using namespace std::chrono_literals;
using osr::foundation::util::deserialize_timepoint;
using osr::foundation::util::serialize_timepoint;
using Clock = std::chrono::system_clock;

TEST(Timepoint, WritesIsoUtcTextWithMicroseconds)
{
    struct Case {
        Clock::time_point time;
        char const* text;
    };
    // Finer digits are cut, not rounded: the third case drops 789 ns. Times before 1970 count down
    // from the epoch, so -1 us is the last microsecond of 1969.
    for (auto const& [time, text] : std::vector<Case>{
             {Clock::time_point{}, "1970-01-01T00:00:00.000000Z"},
             {Clock::time_point{1'781'358'301'123'456us}, "2026-06-13T13:45:01.123456Z"},
             {Clock::time_point{1'781'358'301'123'456'789ns}, "2026-06-13T13:45:01.123456Z"},
             {Clock::time_point{-1us}, "1969-12-31T23:59:59.999999Z"},
             {Clock::time_point{std::chrono::sys_days{std::chrono::February / 29 / 2024}.time_since_epoch()},
              "2024-02-29T00:00:00.000000Z"}})
        EXPECT_EQ(serialize_timepoint(time), text);
}

TEST(Timepoint, RoundTripsToTheMicrosecond)
{
    // The negative value with an odd microsecond would come back wrong if seconds and fraction
    // were split towards zero.
    for (auto const since_epoch : {0us, 1us, -1us, 1'781'358'301'123'456us, -5'000'000'000'000'001us,
                                   7'000'000'000'000'000us}) {
        Clock::time_point const time{since_epoch};
        EXPECT_EQ(deserialize_timepoint(serialize_timepoint(time)), time) << serialize_timepoint(time);
    }
    auto const now = Clock::now();
    // The clock may tick finer than a microsecond, so the expected value is floored as the writer
    // does.
    EXPECT_EQ(deserialize_timepoint(serialize_timepoint(now)), std::chrono::floor<std::chrono::microseconds>(now));
}

TEST(Timepoint, ReadsShorterFractionsAndRejectsEverythingElse)
{
    EXPECT_EQ(deserialize_timepoint("2026-06-13T13:45:01Z"), Clock::time_point{1'781'358'301s});
    // The fraction is decimal: .5 means 500000 us, not 5.
    EXPECT_EQ(deserialize_timepoint("2026-06-13T13:45:01.5Z"), Clock::time_point{1'781'358'301'500'000us});
    // Besides malformed text, this covers dates and times that do not exist, an offset in place of
    // Z, a signed year and a seventh fraction digit. The last one is well formed, but a 64-bit
    // count of nanoseconds ends in the year 2262.
    for (auto const* bad : {"", "yesterday", "2026-06-13", "2026-06-13T13:45:01.123456", "2026-06-13 13:45:01Z",
                            "2026-06-13T13:45:01.Z", "2026-06-13T13:45:01.1234567Z", "2026-02-30T00:00:00Z",
                            "2026-13-01T00:00:00Z", "2026-06-13T24:00:00Z", "2026-06-13T13:60:00Z",
                            "2026-06-13T13:45:60Z", "2026-06-13T13:45:01+01:00", "2026-06-13T13:45:01.12a456Z",
                            "+026-06-13T13:45:01Z", "9999-12-31T23:59:59Z"})
        EXPECT_FALSE(deserialize_timepoint(bad).has_value()) << bad;
}

TEST(Timepoint, LocalDisplayTextShowsTheDate)
{
    auto const text = osr::foundation::util::to_local_date_time_string(Clock::time_point{1'781'358'301s});
    EXPECT_FALSE(text.isEmpty());
    // The format and the time zone vary with the machine; the year contains 26 whether it has two
    // digits or four.
    EXPECT_TRUE(text.contains(QStringLiteral("26"))) << text.toStdString();
}
