#include "clib/system/system.h"

#include "platform/device.h"

namespace clib
{

const char* system::getinfo(std::string_view name)
{
    if (name == "ua")
        return ua;
    if (name == "channel")
        return channel;
    return name == "deviceid" ? nullptr : platform::device::get_instance().info.serial.c_str();
}

} // namespace clib
