// The client's script engine with chosen modules, for tests that need no shell.
#pragma once

#include "clib/script/script_engine_manager.h"

#include <initializer_list>
#include <string>

namespace test
{

class lua_state
{
public:
    explicit lua_state(std::initializer_list<lua_CFunction> openers = {});
    lua_state(const lua_state&) = delete;
    lua_state& operator=(const lua_state&) = delete;
    ~lua_state();

    /// Runs a chunk. Gives its results through `tostring`, joined by commas, or "error: " and what it raised.
    std::string run(const std::string& chunk) const;

    /// The same for a list of expressions.
    std::string eval(const std::string& expressions) const { return run("return " + expressions); }

    clib::script_engine& engine;
};

} // namespace test
