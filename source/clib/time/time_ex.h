// The game clock, which any thread may read, and a small calendar value counted from 1970.
#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>

namespace clib
{

class time_ex
{
public:
    /// For the constructor: work the day of the week out, and take this device's zone.
    static constexpr int unknown_week = -1;
    static constexpr int local_zone = -1440;

    /// The game clock: milliseconds since its first reading. It never goes back.
    static std::uint64_t get_tick();

    /// Milliseconds since 1970-01-01 00:00 UTC.
    static std::uint64_t get_system_time();

    /// The calendar starts in 1970: earlier years are not leap years, and have -1 days.
    static bool is_leap_year(int year);
    static int days_in_month(int year, int month);
    static int days_in_year(int year);

    static time_ex gm_time();
    static time_ex local_time();

    /// The fields are those of UTC, though the zone is this device's.
    static time_ex from_1970(std::uint64_t milliseconds);
    static time_ex from_2001(std::uint64_t milliseconds);

    time_ex() = default;

    /// `week` counts from Sunday, 0; `zone` is in minutes west of Greenwich.
    time_ex(int year, int month, int day, int hour, int minute, int second, int millisec, int week, int zone);

    /// The local time of an instant.
    explicit time_ex(std::int32_t seconds_since_1970);

    int get_year() const { return year_; }
    int get_month() const { return month_; }
    int get_day() const { return day_; }
    int get_hour() const { return hour_; }
    int get_minute() const { return minute_; }
    int get_second() const { return second_; }
    int get_millisec() const { return millisec_; }
    int get_week() const { return week_; }
    int get_zone() const { return zone_; }

    int get_day_minute() const { return hour_ * 60 + minute_; }
    int get_day_second() const { return get_day_minute() * 60 + second_; }
    int get_day_milli_second() const { return get_day_second() * 1000 + millisec_; }
    int get_day_of_year() const;

    /// From 1, the week of January 1; weeks begin on Sunday.
    int get_week_of_year() const;
    int calculate_week() const;

    /// These count the fields as UTC, whatever the zone.
    std::uint64_t millisec_from_1970() const;
    std::uint64_t millisec_from_2001() const;
    std::uint64_t get_tm() const { return millisec_from_1970() / 1000; }

    /// A value out of range gives false and changes nothing.
    bool set_year(int year);
    bool set_month(int month);
    bool set_day(int day);
    bool set_hour(int hour);
    bool set_minute(int minute);
    bool set_second(int second);
    bool set_millisec(int millisec);
    bool set_zone(int zone);

    time_ex add_millisecs(std::int64_t count) const;
    time_ex add_seconds(std::int64_t count) const;
    time_ex add_minutes(std::int64_t count) const;
    time_ex add_hours(std::int64_t count) const;
    time_ex add_days(int count) const;

    /// Both keep the day of the month as it is; `add_years` also keeps the day of the week.
    time_ex add_months(int count) const;
    time_ex add_years(int count) const;

    /// These move the value itself and keep its day of the week. `add_one_day` gives the days of the month it began in.
    int add_one_day();
    void sub_one_day();

    time_ex get_gm_time() const;

    time_ex operator+(std::uint64_t milliseconds) const { return from_1970(millisec_from_1970() + milliseconds); }
    time_ex operator-(std::uint64_t milliseconds) const { return from_1970(millisec_from_1970() - milliseconds); }
    time_ex& operator++() { return *this = *this + 1; }
    time_ex& operator--() { return *this = *this - 1; }
    time_ex operator++(int);
    time_ex operator--(int);

    /// The milliseconds by which this is later than `other`; -1 when it is earlier.
    std::int64_t operator-(const time_ex& other) const;

    /// -1, 0 or 1. Comparisons ignore the day of the week and the zone.
    int compare(const time_ex& other) const;
    std::weak_ordering operator<=>(const time_ex& other) const { return compare(other) <=> 0; }
    bool operator==(const time_ex& other) const { return compare(other) == 0; }

    /// Writes `pattern` with %Y, %M, %D, %H, %m, %S, %W (week) and %Z (zone) filled in, cut to fit the buffer.
    char* format(char* buffer, std::size_t size, const char* pattern) const;

private:
    int field_named(char letter) const;

    int year_ = 0;
    int month_ = 0;
    int day_ = 0;
    int hour_ = 0;
    int minute_ = 0;
    int second_ = 0;
    int millisec_ = 0;
    int week_ = 0;
    int zone_ = 0;
};

} // namespace clib
