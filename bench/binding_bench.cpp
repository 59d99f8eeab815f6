/*
 * Compares Lua calls that go through bind::module with the same calls written by hand against
 * Lua's C API. Both libraries are opened in one Lua state, and calls() defines a Lua function that
 * repeats a statement 1,000 times. A benchmark iteration enters that function once, so the cost of
 * entering it is spread over 1,000 calls.
 */
#include "bind/module.h"
#include "support/comparison.h"
#include "support/lua_state.h"

namespace
{

struct widget : clib::refobject
{
    // Kept out of line so that both kinds of binding pay for a real call; inlining could favour
    // one of them.
    [[gnu::noinline]] void set_position(int new_x, int new_y) { x = new_x, y = new_y; }

    int x = 0;
    int y = 0;
};

struct panel : widget
{
};

struct button : panel
{
};

[[gnu::noinline]] int add(int left, int right)
{
    return left + right;
}

int open_declared(lua_State* L)
{
    bind::module module{L, "declared"};
    module.function<&add>("add").function<[] { return clib::make_ref<button>(); }>("create");
    module.type<widget>("widget").method<&widget::set_position>("set_position").collector();
    module.type<panel, widget>("panel");
    // create returns a button while set_position belongs to widget, so the method is found two
    // base types up.
    module.type<button, panel>("button");
    return module.open();
}

// The baseline: the same calls with Lua's C API, and a metatable that also looks for a field before a method.

int add_by_hand(lua_State* L)
{
    lua_pushinteger(L, add(luaL_checkint(L, 1), luaL_checkint(L, 2)));
    return 1;
}

int set_position_by_hand(lua_State* L)
{
    luaL_checktype(L, 1, LUA_TUSERDATA);
    (*static_cast<widget**>(lua_touserdata(L, 1)))->set_position(luaL_checkint(L, 2), luaL_checkint(L, 3));
    return 0;
}

int index_by_hand(lua_State* L)
{
    // Upvalue 1 is the table of fields, which stays empty here, and upvalue 2 holds the methods. A
    // method call therefore pays for one failed lookup first. A miss leaves its nil on the stack,
    // which is harmless because Lua takes only the returned top value.
    for (const int members : {lua_upvalueindex(1), lua_upvalueindex(2)})
    {
        lua_pushvalue(L, 2);
        lua_rawget(L, members);
        if (lua_isfunction(L, -1))
            return 1;
    }
    return 0;
}

int open_by_hand(lua_State* L)
{
    // Static because the userdata holds a bare pointer without a collector, so the object has to
    // outlive every Lua state.
    static button only_button;
    const luaL_Reg functions[]{{"add", add_by_hand}, {}};
    const luaL_Reg methods[]{{"set_position", set_position_by_hand}, {}};

    luaL_register(L, "by_hand", functions);
    *static_cast<widget**>(lua_newuserdata(L, sizeof(void*))) = &only_button;
    // Pushes the metatable, the fields and the methods, in that order. The closure takes the upper
    // two as its upvalues, which leaves the metatable just below it for lua_setfield.
    lua_newtable(L);
    lua_newtable(L);
    lua_newtable(L);
    luaL_register(L, nullptr, methods);
    lua_pushcclosure(L, index_by_hand, 2);
    lua_setfield(L, -2, "__index");
    lua_setmetatable(L, -2);
    lua_setfield(L, -2, "button");
    return 1;
}

/// An iteration is a thousand runs of `statement`, with `subject` in a local.
void calls(benchmark::State& state, const std::string& subject, const std::string& statement)
{
    const test::lua_state lua{open_declared, open_by_hand};
    // The local becomes an upvalue of the global loop, so the timed calls don't look up "declared"
    // or "by_hand" again.
    lua.run("local subject = " + subject + " function loop() for i = 1, 1000 do " + statement + " end end");
    for ([[maybe_unused]] auto _ : state)
    {
        if (lua.engine.call_func("loop", 0) != 0)
            state.SkipWithError(lua.engine.get_last_error().c_str());
        lua.engine.clear_call();
    }
}

BENCHMARK_CAPTURE(calls, function, "declared", "subject.add(i, 2)");
BENCHMARK_CAPTURE(calls, function_by_hand, "by_hand", "subject.add(i, 2)");
BENCHMARK_CAPTURE(calls, method, "declared.create()", "subject:set_position(i, 2)");
BENCHMARK_CAPTURE(calls, method_by_hand, "by_hand.button", "subject:set_position(i, 2)");

const bench::comparison function{"1,000 bound function calls", "calls/function", "calls/function_by_hand", 1.5};
const bench::comparison method{"1,000 calls of an inherited method", "calls/method", "calls/method_by_hand", 1.5};

} // namespace
