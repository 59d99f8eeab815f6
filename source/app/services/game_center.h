// The game center sign-in. This platform has none: the operations exist so that one script runs everywhere, and no
// sign-in ever changes. GL thread only.
#pragma once

#include "clib/memory/containers.h"

namespace gamecenter
{

class manager
{
public:
    static manager& get_instance();

    /// The dotted name of the Lua function that hears of the sign-in.
    void set_listener(std::string_view name) { listener_ = name; }

    /// Tells whether the listener returned true.
    bool on_authentication_changed(bool signed_in, const char* player_id) const;

private:
    clib::string listener_;
};

inline void authenticate() {}

} // namespace gamecenter
