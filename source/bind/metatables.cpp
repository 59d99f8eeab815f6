#include "bind/metatables.h"

#include <string_view>

// Scripts can reach these metatables and call their handlers with anything, so the handlers take their tables from
// upvalues and trust no argument.

namespace bind::detail
{
namespace
{

constexpr const char* class_registry_key = "SWIG";
constexpr const char* runtime_key = "swig_runtime_data_type_pointer4";

constexpr int accessors_upvalue = lua_upvalueindex(1);
constexpr int metatable_upvalue = lua_upvalueindex(2);
constexpr int methods_upvalue = lua_upvalueindex(3);

/// Pushes what a table holds under the handler's key, argument 2.
void push_member(lua_State* L, int table)
{
    lua_pushvalue(L, 2);
    lua_rawget(L, table);
}

/// Calls the value on top, if it is a native function, with the handler's arguments at `arguments`.
bool call_if_native(lua_State* L, std::initializer_list<int> arguments, int results)
{
    if (!lua_iscfunction(L, -1))
        return false;
    for (const int index : arguments)
        lua_pushvalue(L, index);
    lua_call(L, static_cast<int>(arguments.size()), results);
    return true;
}

void raw_get(lua_State* L, int table, const char* name)
{
    lua_pushstring(L, name);
    lua_rawget(L, table);
}

int read_class_member(lua_State* L)
{
    push_member(L, accessors_upvalue);
    if (call_if_native(L, {1}, 1))
        return 1;
    push_member(L, methods_upvalue);
    if (lua_isfunction(L, -1))
        return 1;
    raw_get(L, metatable_upvalue, "__getitem");
    return call_if_native(L, {1, 2}, 1) ? 1 : 0;
}

int write_class_member(lua_State* L)
{
    lua_settop(L, 3);
    push_member(L, accessors_upvalue);
    if (call_if_native(L, {1, 3}, 0))
        return 0;
    raw_get(L, metatable_upvalue, "__setitem");
    call_if_native(L, {1, 2, 3}, 0);
    return 0;
}

int read_module_member(lua_State* L)
{
    lua_settop(L, 2);
    push_member(L, accessors_upvalue);
    if (!call_if_native(L, {}, 1))
        lua_pushnil(L);
    return 1;
}

int write_module_member(lua_State* L)
{
    luaL_checktype(L, 1, LUA_TTABLE);
    lua_settop(L, 3);
    push_member(L, accessors_upvalue);
    if (call_if_native(L, {3}, 0))
        return 0;
    lua_settop(L, 3);
    lua_rawset(L, 1);
    return 0;
}

int collect_owned(lua_State* L)
{
    if (handle* const held = handle::at(L, 1); held && held->owns())
        held->release();
    return 0;
}

int swig_type(lua_State* L)
{
    lua_pushstring(L, type_name(L, 1).c_str());
    return 1;
}

int swig_equals(lua_State* L)
{
    if (!lua_isuserdata(L, 1) || !lua_isuserdata(L, 2))
        return 0;
    const auto identity = [L](int index)
    {
        const handle* const held = handle::at(L, index);
        return held ? held->identity() : lua_touserdata(L, index);
    };
    lua_pushboolean(L, identity(1) == identity(2));
    return 1;
}

void set_function(lua_State* L, int table, const char* name, lua_CFunction function)
{
    lua_pushcfunction(L, function);
    raw_set(L, table, name);
}

/// Copies the entries of the table on top whose keys begin with `prefix` into the table at `target`, and pops it.
void copy_entries(lua_State* L, int target, std::string_view prefix)
{
    if (lua_istable(L, -1))
    {
        for (lua_pushnil(L); lua_next(L, -2) != 0; lua_pop(L, 1))
        {
            if (lua_type(L, -2) != LUA_TSTRING || !std::string_view{lua_tostring(L, -2)}.starts_with(prefix))
                continue;
            lua_pushvalue(L, -1);
            raw_set(L, target, lua_tostring(L, -3));
        }
    }
    lua_pop(L, 1);
}

/// Pushes a new table of members, a copy of the base's where `inherited` is a metatable, and stores it under `name`.
void push_members(lua_State* L, int metatable, const char* name, int inherited = 0)
{
    lua_newtable(L);
    if (inherited != 0)
    {
        raw_get(L, inherited, name);
        copy_entries(L, lua_gettop(L) - 1, "");
    }
    lua_pushvalue(L, -1);
    raw_set(L, metatable, name);
}

} // namespace

void raw_set(lua_State* L, int table, const char* name)
{
    lua_pushstring(L, name);
    lua_insert(L, -2);
    lua_rawset(L, table);
}

void install_runtime(lua_State* L)
{
    static char runtime; // there is one runtime for all modules, so its address says everything
    lua_pushlightuserdata(L, &runtime);
    raw_set(L, LUA_REGISTRYINDEX, runtime_key);

    luaL_findtable(L, LUA_REGISTRYINDEX, class_registry_key, 0);
    lua_pop(L, 1);

    set_function(L, LUA_GLOBALSINDEX, "swig_type", swig_type);
    set_function(L, LUA_GLOBALSINDEX, "swig_equals", swig_equals);
}

void push_module_table(lua_State* L)
{
    lua_newtable(L);
    lua_newtable(L);
    const int metatable = lua_gettop(L);

    push_members(L, metatable, ".get");
    lua_pushcclosure(L, read_module_member, 1);
    raw_set(L, metatable, "__index");

    push_members(L, metatable, ".set");
    lua_pushcclosure(L, write_module_member, 1);
    raw_set(L, metatable, "__newindex");

    lua_setmetatable(L, -2);
}

void register_class(lua_State* L, const type_record& type, const char* lua_name)
{
    const int height = lua_gettop(L);
    type.base ? push_metatable(L, *type.base) : lua_pushnil(L);
    const int inherited = lua_istable(L, -1) ? lua_gettop(L) : 0;
    lua_newtable(L);
    const int metatable = lua_gettop(L);

    lua_pushstring(L, lua_name);
    raw_set(L, metatable, ".type");
    set_function(L, metatable, "__gc", collect_owned);

    push_members(L, metatable, ".get", inherited);
    lua_pushvalue(L, metatable);
    push_members(L, metatable, ".fn", inherited);
    lua_pushcclosure(L, read_class_member, 3);
    raw_set(L, metatable, "__index");

    push_members(L, metatable, ".set", inherited);
    lua_pushvalue(L, metatable);
    lua_pushcclosure(L, write_class_member, 2);
    raw_set(L, metatable, "__newindex");

    raw_get(L, metatable, ".fn");
    copy_entries(L, metatable, "__");

    raw_get(L, LUA_REGISTRYINDEX, class_registry_key);
    lua_pushvalue(L, metatable);
    raw_set(L, lua_gettop(L) - 1, lua_name);

    // Pushing a handle finds the metatable by the record's address, without hashing a name.
    lua_pushlightuserdata(L, const_cast<type_record*>(&type));
    lua_pushvalue(L, metatable);
    lua_rawset(L, LUA_REGISTRYINDEX);
    lua_settop(L, height);
}

} // namespace bind::detail
