#include "bind/handle.h"

#include <boost/core/demangle.hpp>

namespace bind
{

std::string type_record::name() const
{
    return given_name ? given_name : boost::core::demangle(type->name());
}

void handle::push(lua_State* L, const type_record& type, void* native, releaser release)
{
    if (!native)
        return lua_pushnil(L);
    new (lua_newuserdata(L, sizeof(handle))) handle{type, native, release};
    push_metatable(L, type);
    lua_setmetatable(L, -2);
}

void* handle::identity() const
{
    const type_record* root = type_;
    while (root->base)
        root = root->base;
    return *as(*root);
}

void handle::release()
{
    released_ = true;
    if (pins_ == 0 && release_)
        std::exchange(release_, nullptr)(native_);
}

std::optional<void*> to_object(lua_State* L, int index, const type_record& type)
{
    if (const handle* const held = handle::at(L, index))
        return held->as(type);
    return lua_isnil(L, index) ? std::optional<void*>{nullptr} : std::nullopt;
}

std::string type_name(lua_State* L, int index)
{
    if (const handle* const held = handle::at(L, index))
        return held->type().name() + " *";
    return lua_isuserdata(L, index) ? "userdata (unknown type)" : luaL_typename(L, index);
}

void push_metatable(lua_State* L, const type_record& type)
{
    lua_pushlightuserdata(L, const_cast<type_record*>(&type));
    lua_rawget(L, LUA_REGISTRYINDEX);
}

} // namespace bind
