// Lua values as tagged values in a script's buffer, both ways. Main thread only, inside a bound call.
#pragma once

#include "clib/data/sio_streaming.h"
#include "clib/io/sbuff.h"

struct lua_State;

namespace app
{

class sbuff_ex
{
public:
    /// The bodies of two Lua functions whose first argument is `buffer`. Both give no result for a null buffer.
    ///
    /// Writes the other arguments, and returns true. What has no encoding is written as false: nil, a function, a
    /// handle, a table met inside itself or nested too deeply.
    static int write_buff(clib::sbuff* buffer, lua_State* L);

    /// Returns as many values as a lone second argument says, else as many as there are arguments, or as can be read.
    static int read_buff(clib::sbuff* buffer, lua_State* L);

private:
    explicit sbuff_ex(lua_State* L) : state_(L) {}

    clib::sio_data write_lua_to_buff(int index);
    clib::sio_data write_lua_table(int index);

    bool push_next(clib::sbuff& buffer);
    void push_data_to_lua(const clib::sio_data_buf& value, int depth);
    void push_map_to_lua(clib::sdata_map_reader& map, int depth);

    lua_State* state_;

    /// The tables that are being written, outermost first.
    clib::vector<const void*> open_tables_;
};

} // namespace app
