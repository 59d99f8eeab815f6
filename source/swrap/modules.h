// The openers of the UI's script modules, a file each. Each makes the global table of its name. GL thread only.
#pragma once

#include <lua.hpp>

namespace swrap
{

/// Opens them all, every base class before the classes derived from it.
int luaopen_sui(lua_State* L);

int luaopen_sabstract(lua_State* L);
int luaopen_sbase(lua_State* L);
int luaopen_sbutton(lua_State* L);
int luaopen_scheckbox(lua_State* L);
int luaopen_scircle(lua_State* L);
int luaopen_scomponent(lua_State* L);
int luaopen_sconveyor(lua_State* L);
int luaopen_sflop(lua_State* L);
int luaopen_sfont_util(lua_State* L);
int luaopen_simage(lua_State* L);
int luaopen_slabel(lua_State* L);
int luaopen_sanimation(lua_State* L);
int luaopen_sani_mgr(lua_State* L);
int luaopen_sline(lua_State* L);
int luaopen_slist(lua_State* L);
int luaopen_slistview(lua_State* L);
int luaopen_smanager(lua_State* L);
int luaopen_sprogress(lua_State* L);
int luaopen_srectangle(lua_State* L);
int luaopen_srichbox(lua_State* L);
int luaopen_stextbox(lua_State* L);
int luaopen_strackbar(lua_State* L);

} // namespace swrap
