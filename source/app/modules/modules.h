// The openers of the application's script modules. Each leaves a global table of its module's name.
#pragma once

struct lua_State;

int luaopen_sapp(lua_State* L);
int luaopen_guntil(lua_State* L);
int luaopen_gnet(lua_State* L);
int luaopen_ani_ctrl(lua_State* L);
int luaopen_map_mgr(lua_State* L);
int luaopen_map_actor_ctrl(lua_State* L);
int luaopen_char_mgr(lua_State* L);
int luaopen_gtime(lua_State* L);
int luaopen_gscript(lua_State* L);
int luaopen_sound(lua_State* L);
int luaopen_gupdate(lua_State* L);
int luaopen_s_system(lua_State* L);
int luaopen_gbuff(lua_State* L);
int luaopen_gfile(lua_State* L);
int luaopen_ghttp(lua_State* L);
int luaopen_sweb(lua_State* L);
int luaopen_supdate_file(lua_State* L);
int luaopen_snotif(lua_State* L);
int luaopen_sbinary(lua_State* L);
int luaopen_ggamecenter(lua_State* L);

/// The application does not open these three.
int luaopen_spicker(lua_State* L);
int luaopen_gweixin(lua_State* L);
int luaopen_gweibo(lua_State* L);
