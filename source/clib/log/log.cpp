/*
 * Formats messages and hands them to the platform log under one tag, with a priority chosen by the
 * method called. The debug switches are bits of one atomic mask that callers get from debug_mask;
 * the print methods write whatever the mask holds.
 */
#include "clib/log/log.h"

#include "platform/log_sink.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace clib
{
namespace
{

using platform::log_priority;

constexpr std::string_view tag = "NDK_INFO";
constexpr std::size_t longest_line = 1023;
constexpr std::size_t longest_directory = 255;

constexpr std::uint32_t error_bit = 0x01;
constexpr std::uint32_t warning_bit = 0x02;
constexpr std::uint32_t log_bit = 0x04;
constexpr std::uint32_t file_bit = 0x10;

// Every switch starts on. Bits without a switch stay set: turning only file_bit off gives 0xEF.
std::atomic<std::uint32_t> switches = 0xFF;
std::string log_directory;

[[gnu::format(printf, 2, 0)]] void print(log_priority priority, const char* format, std::va_list arguments)
{
    char line[longest_line + 1] = "";
    // Longer messages are cut to 1023 bytes plus the closing zero.
    std::vsnprintf(line, sizeof line, format, arguments);
    platform::write_log(priority, tag, line);
}

bool set_switch(std::uint32_t bit, bool on)
{
    // Each change is one atomic step, so threads that set different bits at once do not lose each
    // other's change.
    if (on)
        switches |= bit;
    else
        switches &= ~bit;
    // This is the state asked for, not the previous one.
    return on;
}

} // namespace

bool log::print_log(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    print(log_priority::debug, format, arguments);
    va_end(arguments);
    return true;
}

bool log::print_warning(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    print(log_priority::warning, format, arguments);
    va_end(arguments);
    return true;
}

bool log::print_error(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    print(log_priority::error, format, arguments);
    va_end(arguments);
    return true;
}

void log::sprint_ex(const char* text)
{
    // The text is not a format, so percent signs pass through unchanged, and it is not cut to
    // longest_line here. Null is ignored.
    if (text)
        platform::write_log(log_priority::debug, tag, text);
}

bool log::start_debug_error(bool on)
{
    return set_switch(error_bit, on);
}

bool log::start_debug_warning(bool on)
{
    return set_switch(warning_bit, on);
}

bool log::start_debug_log(bool on)
{
    return set_switch(log_bit, on);
}

bool log::start_debug_file(bool on)
{
    return set_switch(file_bit, on);
}

std::uint32_t log::debug_mask()
{
    return switches;
}

void set_log_dir(const char* directory)
{
    // Null keeps the earlier directory; a longer path is cut to 255 bytes.
    if (directory)
        log_directory = std::string_view{directory}.substr(0, longest_directory);
}

} // namespace clib
