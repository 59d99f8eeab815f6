#include "app/services/device_records.h"

#include "app/jni_bridge.h"

#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>

namespace app
{

const app_device& app_device::get_instance()
{
    static const app_device instance{platform::device::get_instance().info};
    return instance;
}

const app_locale& app_locale::get_instance()
{
    static const app_locale instance{platform::device::get_instance().locale};
    return instance;
}

const char* get_mac()
{
    return jni_get_mac_address().c_str();
}

std::optional<std::string> get_mac_address(std::string_view interface)
{
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return std::nullopt;
    ifreq request{};
    interface.copy(request.ifr_name, sizeof request.ifr_name - 1);
    const bool found = ioctl(descriptor, SIOCGIFHWADDR, &request) == 0;
    close(descriptor);

    std::array<unsigned char, 6> bytes{};
    if (found)
        std::memcpy(bytes.data(), request.ifr_hwaddr.sa_data, bytes.size());
    std::array<char, sizeof "aa:bb:cc:dd:ee:ff\n"> text{};
    std::snprintf(text.data(), text.size(), "%02x:%02x:%02x:%02x:%02x:%02x\n", bytes[0], bytes[1], bytes[2], bytes[3],
                  bytes[4], bytes[5]);
    return text.data();
}

std::optional<std::string> _get_mac_address()
{
    return get_mac_address("eth0");
}

} // namespace app
