#include "clib/time/time_ex.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>
#include <string>
#include <tuple>
#include <utility>

namespace clib
{
namespace
{

namespace chrono = std::chrono;

constexpr int first_year = 1970;
constexpr int months_per_year = 12;
constexpr int days_per_week = 7;
constexpr std::uint64_t ms_per_second = 1000;
constexpr std::uint64_t ms_per_minute = 60 * ms_per_second;
constexpr std::uint64_t ms_per_hour = 60 * ms_per_minute;
constexpr std::uint64_t ms_per_day = 24 * ms_per_hour;
constexpr std::uint64_t ms_from_1970_to_2001 = 11323 * ms_per_day;

// The calendar repeats itself every 400 years, which lets any year be worked out in the range of std::chrono::year.
constexpr int years_per_cycle = 400;
constexpr std::uint64_t days_per_cycle = 146097;

std::uint64_t days_before_year(int year)
{
    const int years = std::max(year, first_year) - first_year;
    const chrono::sys_days new_year = chrono::year{first_year + years % years_per_cycle} / 1 / 1;
    return years / years_per_cycle * days_per_cycle + new_year.time_since_epoch().count();
}

int minutes_west_now()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<int>(-local.tm_gmtoff / 60);
}

bool set_within(int& field, int value, int highest)
{
    if (value < 0 || value > highest)
        return false;
    field = value;
    return true;
}

} // namespace

std::uint64_t time_ex::get_tick()
{
    static const auto start = chrono::steady_clock::now();
    return chrono::duration_cast<chrono::milliseconds>(chrono::steady_clock::now() - start).count();
}

std::uint64_t time_ex::get_system_time()
{
    return chrono::duration_cast<chrono::milliseconds>(chrono::system_clock::now().time_since_epoch()).count();
}

bool time_ex::is_leap_year(int year)
{
    return year >= first_year && chrono::year{year % years_per_cycle}.is_leap();
}

int time_ex::days_in_month(int year, int month)
{
    if (year < first_year || month < 1 || month > months_per_year)
        return -1;
    return static_cast<int>(unsigned{(chrono::year{year % years_per_cycle} / month / chrono::last).day()});
}

int time_ex::days_in_year(int year)
{
    if (year < first_year)
        return -1;
    return is_leap_year(year) ? 366 : 365;
}

time_ex time_ex::gm_time()
{
    time_ex now = from_1970(get_system_time());
    now.zone_ = 0;
    return now;
}

time_ex time_ex::local_time()
{
    return from_1970(get_system_time() - minutes_west_now() * ms_per_minute);
}

time_ex time_ex::from_1970(std::uint64_t milliseconds)
{
    const std::uint64_t days = milliseconds / ms_per_day;
    const chrono::year_month_day date{chrono::sys_days{chrono::days{days % days_per_cycle}}};
    const chrono::hh_mm_ss time{chrono::milliseconds{milliseconds % ms_per_day}};
    return {int{date.year()} + static_cast<int>(days / days_per_cycle) * years_per_cycle,
            static_cast<int>(unsigned{date.month()}),
            static_cast<int>(unsigned{date.day()}),
            static_cast<int>(time.hours().count()),
            static_cast<int>(time.minutes().count()),
            static_cast<int>(time.seconds().count()),
            static_cast<int>(time.subseconds().count()),
            unknown_week,
            local_zone};
}

time_ex time_ex::from_2001(std::uint64_t milliseconds)
{
    return from_1970(milliseconds + ms_from_1970_to_2001);
}

time_ex::time_ex(int year, int month, int day, int hour, int minute, int second, int millisec, int week, int zone)
    : year_(year),
      month_(month),
      day_(day),
      hour_(hour),
      minute_(minute),
      second_(second),
      millisec_(millisec),
      week_(week == unknown_week ? calculate_week() : week),
      zone_(zone == local_zone ? minutes_west_now() : zone)
{
}

time_ex::time_ex(std::int32_t seconds_since_1970)
    : time_ex(from_1970(seconds_since_1970 * ms_per_second - minutes_west_now() * ms_per_minute))
{
}

int time_ex::get_day_of_year() const
{
    int days = day_;
    for (int month = 1; month < month_ && month <= months_per_year; ++month)
        days += days_in_month(year_, month);
    return days;
}

int time_ex::get_week_of_year() const
{
    const int new_year_weekday = time_ex{year_, 1, 1, 0, 0, 0, 0, unknown_week, 0}.week_;
    return std::max(get_day_of_year() + new_year_weekday - 1, 0) / days_per_week + 1;
}

int time_ex::calculate_week() const
{
    // Zeller's congruence, in which January and February are months 13 and 14 of the year before.
    const std::int64_t year = std::int64_t{year_} - (month_ < 3 ? 1 : 0);
    const std::int64_t month = std::int64_t{month_} + (month_ < 3 ? months_per_year : 0);
    const std::int64_t days =
        year % 100 + year % 100 / 4 + year / 400 + 13 * (month + 1) / 5 + day_ - 2 * (year / 100) - 1;
    return static_cast<int>((days % days_per_week + days_per_week) % days_per_week);
}

std::uint64_t time_ex::millisec_from_1970() const
{
    return (days_before_year(year_) + get_day_of_year() - 1) * ms_per_day + hour_ * ms_per_hour +
           minute_ * ms_per_minute + second_ * ms_per_second + millisec_;
}

std::uint64_t time_ex::millisec_from_2001() const
{
    return millisec_from_1970() - ms_from_1970_to_2001;
}

bool time_ex::set_year(int year)
{
    return set_within(year_, year, std::numeric_limits<int>::max());
}

bool time_ex::set_month(int month)
{
    return set_within(month_, month, months_per_year);
}

bool time_ex::set_day(int day)
{
    return set_within(day_, day, days_in_month(year_, month_));
}

bool time_ex::set_hour(int hour)
{
    return set_within(hour_, hour, 24);
}

bool time_ex::set_minute(int minute)
{
    return set_within(minute_, minute, 60);
}

bool time_ex::set_second(int second)
{
    return set_within(second_, second, 60);
}

bool time_ex::set_millisec(int millisec)
{
    return set_within(millisec_, millisec, 1000);
}

bool time_ex::set_zone(int zone)
{
    zone_ = zone;
    return true;
}

time_ex time_ex::add_millisecs(std::int64_t count) const
{
    return *this + count;
}

time_ex time_ex::add_seconds(std::int64_t count) const
{
    return *this + count * ms_per_second;
}

time_ex time_ex::add_minutes(std::int64_t count) const
{
    return *this + count * ms_per_minute;
}

time_ex time_ex::add_hours(std::int64_t count) const
{
    return *this + count * ms_per_hour;
}

time_ex time_ex::add_days(int count) const
{
    return *this + count * ms_per_day;
}

time_ex time_ex::add_months(int count) const
{
    const std::int64_t months = std::int64_t{month_} - 1 + count;
    const std::int64_t month_index = (months % months_per_year + months_per_year) % months_per_year;

    time_ex moved = *this;
    moved.year_ = static_cast<int>(year_ + (months - month_index) / months_per_year);
    moved.month_ = static_cast<int>(month_index) + 1;
    moved.week_ = moved.calculate_week();
    return moved;
}

time_ex time_ex::add_years(int count) const
{
    time_ex moved = *this;
    moved.set_year(static_cast<int>(std::int64_t{year_} + count));
    return moved;
}

int time_ex::add_one_day()
{
    const int days = days_in_month(year_, month_);
    if (++day_ > days)
    {
        day_ = 1;
        if (++month_ > months_per_year)
        {
            month_ = 1;
            ++year_;
        }
    }
    return days;
}

void time_ex::sub_one_day()
{
    if (--day_ >= 1)
        return;
    if (--month_ < 1)
    {
        month_ = months_per_year;
        --year_;
    }
    day_ = days_in_month(year_, month_);
}

time_ex time_ex::get_gm_time() const
{
    time_ex universal = add_minutes(zone_);
    universal.zone_ = 0;
    return universal;
}

time_ex time_ex::operator++(int)
{
    return std::exchange(*this, *this + 1);
}

time_ex time_ex::operator--(int)
{
    return std::exchange(*this, *this - 1);
}

std::int64_t time_ex::operator-(const time_ex& other) const
{
    const int order = compare(other);
    return order > 0 ? static_cast<std::int64_t>(millisec_from_1970() - other.millisec_from_1970()) : order;
}

int time_ex::compare(const time_ex& other) const
{
    const auto fields = [](const time_ex& time)
    { return std::tie(time.year_, time.month_, time.day_, time.hour_, time.minute_, time.second_, time.millisec_); };
    return (fields(*this) > fields(other)) - (fields(*this) < fields(other));
}

char* time_ex::format(char* buffer, std::size_t size, const char* pattern) const
{
    if (!buffer || !pattern || size == 0)
        return nullptr;

    std::string text;
    for (const char* at = pattern; *at != '\0'; ++at)
    {
        if (at[0] != '%' || at[1] == '\0')
        {
            text += *at;
            continue;
        }
        const std::string digits = std::to_string(field_named(*++at));
        text.append(digits.size() == 1 ? "0" : "").append(digits);
    }
    buffer[text.copy(buffer, size - 1)] = '\0';
    return buffer;
}

int time_ex::field_named(char letter) const
{
    const int fields[]{year_, month_, day_, hour_, minute_, second_, week_, zone_};
    const std::size_t index = std::string_view{"YMDHmSWZ"}.find(letter);
    return index < std::size(fields) ? fields[index] : 0;
}

} // namespace clib
