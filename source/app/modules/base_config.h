// The settings of the engine and of the UI's managers that scripts give in one table. GL thread only.
#pragma once

struct lua_State;

namespace app
{

/// A rate below 1 is ignored.
void set_fps(int fps);

/// The script function: applies the keys of its one argument, and returns that table. A key that is missing or of
/// another type leaves its setting as it is.
int set_base_config(lua_State* L);

} // namespace app
