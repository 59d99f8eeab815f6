/*
 * Runs Lua chunks in the client's engine, which comes from the process-wide manager, and turns
 * what they return or raise into one string for a test to compare. Openers are registered before
 * the engine is initialised, and the destructor has the manager release its engines.
 */
#include "support/lua_state.h"

namespace test
{

lua_state::lua_state(std::initializer_list<lua_CFunction> openers)
    : engine(clib::script_engine_manager::get_instance().get_engine(clib::client_engine_name))
{
    for (const lua_CFunction opener : openers)
        engine.add_init(opener);
    engine.init();
}

lua_state::~lua_state()
{
    clib::script_engine_manager::get_instance().release_all();
}

std::string lua_state::run(const std::string& chunk) const
{
    std::string results;
    const auto run_and_describe = [&](lua_State* L)
    {
        if (luaL_loadbuffer(L, chunk.data(), chunk.size(), "=test") != 0)
            lua_error(L);
        lua_call(L, 0, LUA_MULTRET);
        // The results may have filled the stack, and each turn of the loop needs room for
        // `tostring` and its argument.
        lua_checkstack(L, 2);
        for (int index = 1; index <= lua_gettop(L); ++index)
        {
            lua_getglobal(L, "tostring");
            lua_pushvalue(L, index);
            lua_call(L, 1, 1);
            // The length is passed so that a string with zero bytes inside isn't cut short.
            results.append(index > 1 ? "," : "").append(lua_tostring(L, -1), lua_objlen(L, -1));
            lua_pop(L, 1);
        }
        lua_settop(L, 0);
    };

    clib::string error;
    return engine.protect(run_and_describe, &error) == 0 ? results : "error: " + std::string{error};
}

} // namespace test
