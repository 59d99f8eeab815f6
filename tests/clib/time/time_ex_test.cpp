/*
 * Compares the calendar type with the C library and with hand-computed dates, covering conversion,
 * arithmetic, setters, formatting and time zones. Results are mostly checked as formatted text, so
 * one comparison covers several fields and the weekday. In these patterns %M is the month and %m
 * the minute, the reverse of strftime.
 */
#include "clib/time/time_ex.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace
{

using clib::time_ex;

time_ex date(int year, int month, int day)
{
    return {year, month, day, 8, 9, 10, 0, time_ex::unknown_week, 0};
}

std::string text(const time_ex& time, const char* pattern = "%Y-%M-%D %H:%m:%S %W")
{
    char buffer[40];
    return time.format(buffer, sizeof buffer, pattern);
}

TEST(time_ex, agrees_with_the_c_library_over_nine_centuries)
{
    // The step of 17 days, one hour and 7 seconds shifts the weekday and the time of day each
    // round, so few dates are needed to reach many combinations.
    for (std::time_t seconds = 0; seconds < 900 * 365 * 86400LL; seconds += 17 * 86400 + 3607)
    {
        std::tm fields{};
        char expected[40];
        // The literal 0 pads the weekday to the two digits that %W prints.
        std::strftime(expected, sizeof expected, "%Y-%m-%d %H:%M:%S 0%w", gmtime_r(&seconds, &fields));
        const time_ex time = time_ex::from_1970(seconds * 1000 + 7);
        ASSERT_EQ(text(time), expected);
        ASSERT_EQ(time.get_day_of_year(), fields.tm_yday + 1);
        ASSERT_EQ(time.millisec_from_1970(), seconds * 1000u + 7);
    }
}

TEST(time_ex, arithmetic_carries_between_fields)
{
    time_ex new_years_eve = date(2012, 12, 31);
    EXPECT_EQ(new_years_eve.add_one_day(), 31);
    time_ex first_of_march = date(2012, 3, 1);
    first_of_march.sub_one_day();

    // A shift that would leave the supported years, such as 3000 years back, changes nothing. One
    // day and nine hours before 08:09 on March 1, 2012 is 23:09 on February 28, because that year
    // has a February 29.
    const std::pair<time_ex, const char*> cases[]{
        {date(2012, 12, 15).add_months(12), "2013-12-15 08:09:10 00"},
        {date(2012, 12, 15).add_months(1), "2013-01-15 08:09:10 02"},
        {date(2012, 3, 15).add_months(-14), "2011-01-15 08:09:10 06"},
        {date(2012, 3, 15).add_years(-3000), "2012-03-15 08:09:10 04"},
        {date(2012, 3, 1).add_days(-1).add_hours(-9), "2012-02-28 23:09:10 02"},
        {--date(2001, 1, 1), "2001-01-01 08:09:09 01"},
        {time_ex::from_2001(0), "2001-01-01 00:00:00 01"},
        {new_years_eve, "2013-01-01 08:09:10 01"},
        {first_of_march, "2012-02-29 08:09:10 04"},
    };
    for (const auto& [time, expected] : cases)
        EXPECT_EQ(text(time), expected);

    EXPECT_EQ(date(2012, 1, 2) - date(2012, 1, 1), 86400000);
    // A negative difference is reported as -1, not as its size.
    EXPECT_EQ(date(2012, 1, 1) - date(2012, 1, 2), -1);
    EXPECT_EQ(date(2013, 1, 5).get_week_of_year(), 1);
    // January 6, 2013 is a Sunday, and a new week begins with it.
    EXPECT_EQ(date(2013, 1, 6).get_week_of_year(), 2);
}

TEST(time_ex, limits_of_the_calendar_the_setters_and_the_format)
{
    EXPECT_FALSE(time_ex::is_leap_year(1968));
    EXPECT_EQ(time_ex::days_in_month(1969, 1), -1);
    EXPECT_EQ(time_ex::days_in_month(2012, 13), -1);

    time_ex time = date(2013, 2, 1);
    EXPECT_TRUE(time.set_hour(24));
    EXPECT_FALSE(time.set_hour(25));
    // The day is checked against the month already set: February 2013 has 28 days.
    EXPECT_FALSE(time.set_day(29));
    time.set_zone(-5);
    EXPECT_EQ(text(time, "%H %x %Z %"), "24 00 -5 %");

    char small[4];
    // The text is cut so that the terminator still fits.
    EXPECT_STREQ(time.format(small, sizeof small, "%Y"), "201");
}

TEST(time_ex, local_time_follows_the_zone)
{
    // POSIX counts zones westward, so this one is eight hours ahead of UTC, and the zone field
    // holds -480 minutes.
    setenv("TZ", "CST-8", 1);
    tzset();
    const time_ex local{86400};
    EXPECT_EQ(text(local, "%D %H %Z"), "02 08 -480");
    EXPECT_EQ(text(local.get_gm_time(), "%D %H %Z"), "02 00 00");
}

} // namespace
