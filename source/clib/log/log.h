// Diagnostic lines, written to the device's log under the tag "NDK_INFO". Any thread may log.
#pragma once

#include <cstdint>
#include <string>

namespace clib
{

class log
{
public:
    /// These format as printf does, cut the result at 1,023 characters and return true.
    [[gnu::format(printf, 1, 2)]] static bool print_log(const char* format, ...);
    [[gnu::format(printf, 1, 2)]] static bool print_warning(const char* format, ...);
    [[gnu::format(printf, 1, 2)]] static bool print_error(const char* format, ...);

    /// Writes `text` as it is, at debug priority; nothing for null.
    static void sprint_ex(const char* text);

    /// There is no log file, so there is nothing to close.
    static void close_log() {}

    /// The debug switches are recorded for scripts that set them; printing does not depend on them. Each returns `on`.
    static bool start_debug_error(bool on);
    static bool start_debug_warning(bool on);
    static bool start_debug_log(bool on);
    static bool start_debug_file(bool on);
    static std::uint32_t debug_mask();
};

/// Records the log directory, cut at 255 characters; nothing for null. Main thread only.
void set_log_dir(const char* directory);

} // namespace clib
