// Turns a script's arguments into the body of a described message. Main thread only, inside a bound call.
#pragma once

#include "clib/net/npackage.h"
#include "snet/nfunction.h"

#include <lua.hpp>

#include <optional>

namespace clib::snet
{

/// Good for one message. A value that is missing or of the wrong kind is sent as its type's default.
class message_encoder
{
public:
    explicit message_encoder(lua_State* L) : state_(L) {}

    /// Writes a value for each parameter, from the stack at `first_argument` on. False when the values are nested too
    /// deeply or cannot fit a packet.
    bool format_package(npackage& package, const nfunction& function, int first_argument);

private:
    // Each encodes the value on top of the stack, which lies inside `depth` containers.
    std::optional<sio_data> format_data(const nparam& parameter, bool lists_allowed, int depth);
    std::optional<sio_data> format_list(const nparam& parameter, int depth);
    std::optional<sio_data> format_map(const nparam& parameter, int depth);

    /// Counts bytes that the packet will have at the least. Tables that share tables can stand for more values than
    /// could ever be walked, so the walk ends as soon as the packet is sure to be too long.
    bool spend(std::size_t size);

    lua_State* state_;
    std::size_t spent_ = 0;
};

} // namespace clib::snet
