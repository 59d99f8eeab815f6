// What ends the launcher early: a one-line reason and an exit status.
#pragma once

#include <stdexcept>

namespace desktop
{

/// A bad argument, a missing game folder or a bad event line.
struct usage_error : std::runtime_error
{
    static constexpr int exit_status = 2;
    using runtime_error::runtime_error;
};

/// No GL context or no JVM can be had.
struct device_error : std::runtime_error
{
    static constexpr int exit_status = 1;
    using runtime_error::runtime_error;
};

} // namespace desktop
