// Who this client is, by name, for scripts and for the headers of HTTP requests. Any thread may ask.
#pragma once

#include <string_view>

namespace clib
{

class system
{
public:
    static constexpr const char* ua = "morvanefenra";

    /// The distribution channel.
    static constexpr const char* channel = "";

    /// Knows "ua" and "channel". "deviceid" is null, and every other name gives the device's serial.
    static const char* getinfo(std::string_view name);
};

} // namespace clib
