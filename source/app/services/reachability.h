// The network's status, and the Lua functions that hear of its changes. GL thread only.
#pragma once

#include "app/jni_bridge.h"
#include "clib/memory/containers.h"

namespace app
{

class reachability_manager
{
public:
    static reachability_manager& get_instance();

    /// The Java side's receiver listens from the start, so there is nothing to set up.
    void init() {}

    void set_script_internet(std::string_view name) { internet_function_ = name; }
    void set_script_wifi(std::string_view name) { wifi_function_ = name; }

    /// Both print the change to standard output, and tell whether their Lua function returned true.
    bool on_update_internet(_reach_status status);
    bool on_update_wifi(_reach_status status);

    _reach_status get_internet_status() const { return get_net_work(); }

    /// This platform does not tell wifi from the rest of the network.
    _reach_status get_wifi_status() const { return reach_status_wifi; }

private:
    clib::string internet_function_;
    clib::string wifi_function_;
};

} // namespace app
