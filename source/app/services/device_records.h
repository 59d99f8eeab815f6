// The device and its locale as they were when first asked for, and its hardware addresses. Any thread may read them.
#pragma once

#include "platform/device.h"

#include <optional>
#include <string_view>

namespace app
{

struct app_device : platform::device_info
{
    static const app_device& get_instance();
};

struct app_locale : platform::locale_info
{
    static const app_locale& get_instance();
};

/// The address that the Java side gave.
const char* get_mac();

/// A network interface's address as "aa:bb:cc:dd:ee:ff" and a line feed: zeros when there is no such interface, and
/// nothing when no socket can be made.
std::optional<std::string> get_mac_address(std::string_view interface);

/// The address of "eth0".
std::optional<std::string> _get_mac_address();

} // namespace app
