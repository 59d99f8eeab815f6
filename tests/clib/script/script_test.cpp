/*
 * Drives clib's script engine, its dotted-name callbacks and its function lists with small Lua
 * chunks, and checks results, log text and stack depth together. Tests call Lua through the
 * fixture's engine, read results by index starting at 1, and release them with clear_call before
 * the fixture inspects the main stack. Native functions registered as Lua globals let a chunk
 * re-enter the engine while a call is still running. Taking the log also empties it, so a check
 * sees what was logged since the previous take.
 */
#include "clib/file/file_util.h"
#include "clib/script/callback.h"
#include "clib/script/script_manager.h"
#include "support/log_capture.h"
#include "support/lua_state.h"
#include "support/temp_folder.h"

#include <gmock/gmock.h>

namespace
{

using clib::message_form;
using testing::HasSubstr;
using testing::MatchesRegex;

class script : public testing::Test
{
protected:
    // A result or error value left behind fails the test here, so whatever a test leaves on the
    // main stack must be popped or cleared before it ends.
    void TearDown() override { EXPECT_EQ(lua_gettop(engine.get_vm()), 0); }

    void define(const char* name, lua_CFunction function) { lua_register(engine.get_vm(), name, function); }

    // Declared first and therefore destroyed last, so the capture still exists while the Lua state
    // shuts down. The engine reference points into lua and has to follow it.
    test::log_capture log;
    test::lua_state lua;
    clib::script_engine& engine = lua.engine;
};

TEST_F(script, a_state_has_five_libraries_and_its_openers_in_order)
{
    // Static because a lambda that becomes a lua_CFunction cannot capture a local.
    static std::string opened;
    const lua_CFunction first = [](lua_State* L) { return opened += 'a', lua_newtable(L), 1; };
    engine.add_init(first);
    engine.add_init([](lua_State*) { return opened += 'b', 1; });
    engine.add_init(first);
    EXPECT_TRUE(engine.init());
    // Adding openers and calling init runs none of them; re_start does. The opener added twice
    // runs once, and after b, which gives "ba" and not "aba".
    EXPECT_EQ(opened, "");
    EXPECT_TRUE(engine.re_start());
    EXPECT_EQ(opened, "ba");
    // The last expression yields "xx" only if os, math, table and string are all present, since
    // any nil would end the chain early.
    EXPECT_EQ(lua.eval("io, debug, package, require, os.time and math.pi and table.concat{('x'):rep(2)}"),
              "nil,nil,nil,nil,xx");
}

TEST_F(script, named_chunks_run_once_a_state_and_failures_are_logged)
{
    const test::temp_folder folder;
    clib::file_util::set_read_path(folder.path().c_str());
    folder.write("count.sd", "runs = (runs or 0) + 1 return 1, 2");
    folder.write("broken.sd", "x = = 1");
    folder.write("raises.sd", "error({})");

    // The file name serves as a key. The first run sets runs to 1, the second is refused, and the
    // third passes true to run regardless and makes it 2. The chunk's two return values must not
    // stay on the stack.
    EXPECT_TRUE(engine.run_file("count.sd", nullptr, false));
    EXPECT_FALSE(engine.run_file("count.sd", nullptr, false));
    EXPECT_TRUE(engine.run_file("count.sd", nullptr, true));
    // Data given under an already used key is refused as well, so runs never becomes 9.
    EXPECT_FALSE(engine.run_data("runs = 9", 8, "count.sd", false));
    EXPECT_FALSE(engine.run_file("absent.sd"));
    EXPECT_EQ(lua.eval("runs"), "2");
    EXPECT_EQ(log.take(), "");

    EXPECT_FALSE(engine.run_file("broken.sd"));
    EXPECT_THAT(log.take(), MatchesRegex("\\[dat\\]load lua broken.sd error : .*unexpected symbol.*"));
    // An error value need not be a string: a table is described by its type, and the number 7
    // below is logged as text.
    EXPECT_FALSE(engine.run_file("raises.sd"));
    EXPECT_EQ(log.take(), "[dat]Error running File raises.sd[dat]dat error : (error object is a table value)");
    EXPECT_FALSE(engine.run_data("error(7, 0)", 11));
    EXPECT_THAT(log.take(), MatchesRegex("\\[dat\\]Error running Data point:0x.* length:11\\[dat\\]dat error : 7"));

    // A new state has run nothing yet, so the keys are forgotten with the old one.
    engine.re_start();
    EXPECT_FALSE(engine.check_key("count.sd"));
}

TEST_F(script, results_survive_a_nested_call)
{
    // Runs in the middle of hit. It finds the engine through the manager because it cannot capture
    // the fixture, and it pairs each call with its own clear_call so that the outer call's values
    // stay untouched.
    define("nested",
           [](lua_State*)
           {
               clib::script_engine& same =
                   clib::script_engine_manager::get_instance().get_engine(clib::client_engine_name);
               same.call_method("hero", "missing", 1);
               same.clear_call(false);
               same.call_func("type", 1, 1);
               same.clear_call(true);
               return 0;
           });
    lua.run("hero = {hit = function(big, pointer) nested() return big, pointer, 2.5 end}");

    ASSERT_EQ(engine.call_method("hero", "hit", 3, 0xFFFFFFFFu, &engine), 0);
    int number = 0;
    bool flag = false;
    EXPECT_TRUE(engine.get_int(1, number) && engine.get_bool(2, flag));
    // The unsigned 0xFFFFFFFF comes back as the int -1, and the pointer reads as true.
    EXPECT_EQ(std::pair(number, flag), std::pair(-1, true));
    EXPECT_STREQ(engine.get_string(3), "2.5");
    // Reading fails for a number asked for as a bool, for index 4 of three results, and for index
    // 0.
    EXPECT_FALSE(engine.get_bool(1, flag) || engine.get_int(4, number) || engine.get_int(0, number));
    EXPECT_TRUE(engine.clear_call(false));
    EXPECT_EQ(log.take(), "");
}

TEST_F(script, a_failed_call_is_logged_and_leaves_the_callers_values)
{
    define("throws", [](lua_State*) -> int { throw std::bad_alloc{}; });
    lua.run("hero = {fall = function() error('ouch', 0) end}");
    // Stands for a value that the caller already had on the stack. It has to survive both failing
    // calls, and it is why the log reports a top that is not zero.
    lua_pushinteger(engine.get_vm(), 42);

    EXPECT_EQ(engine.call_method("hero", "fall", 1), LUA_ERRRUN);
    int number = 0;
    EXPECT_FALSE(engine.get_int(1, number));
    EXPECT_FALSE(engine.clear_call(false));
    EXPECT_EQ(engine.get_last_error(), "ouch");
    EXPECT_THAT(log.take(),
                MatchesRegex("\\[dat\\]object:hero  method fall, err 2, result ouch, state .*, status 0, top 3 "
                             "\\[dat\\]top not zero , object :hero mthod: fall, state .*, status 0, top 2 "));

    // A C++ exception thrown inside a native function ends at the engine and becomes the code -5,
    // instead of unwinding into the caller.
    EXPECT_EQ(engine.call_func("throws", 2), -5);
    engine.clear_call(true);
    EXPECT_THAT(log.take(), HasSubstr("[dat]lua_pcall exception, func throws, state "));
    EXPECT_EQ(lua_tointeger(engine.get_vm(), 1), 42);
    lua_pop(engine.get_vm(), 1);

    // This engine was never initialised, so the call must report an error code before it touches a
    // Lua state.
    clib::script_engine stateless;
    EXPECT_EQ(stateless.call_func("print", 0), -1);
    EXPECT_EQ(stateless.get_last_error(), "invalid lua state");
}

TEST_F(script, a_method_with_self_may_yield_or_fail_without_harming_the_state)
{
    // The method reads self.hp, so 3 arrives only if hero itself was passed. The yielded value is
    // left on the main stack for the caller to pop. The second method is Lua's own error function,
    // which raises hero as the error value.
    lua.run("hero = {hp = 3, rest = function(self) coroutine.yield(self.hp) end, fall = error}");
    ASSERT_EQ(engine.call_head_pre("hero", "rest"), 0);
    EXPECT_EQ(engine.call_tail_end("hero", "rest", 0), LUA_YIELD);
    EXPECT_EQ(lua_tointeger(engine.get_vm(), -1), 3);
    lua_pop(engine.get_vm(), 1);

    ASSERT_EQ(engine.call_head_pre("hero", "fall"), 0);
    EXPECT_EQ(engine.call_tail_end("hero", "fall", 0), LUA_ERRRUN);
    // Lua will not resume a thread whose status is an error, so a failed method has to leave the
    // status at 0 for later calls.
    EXPECT_EQ(lua_status(engine.get_vm()), 0);
}

TEST_F(script, hostile_globals_and_finalisers_abort_nothing)
{
    // Reading an absent global now raises an error, which would abort the process if it happened
    // outside a protected call. The proxy's finaliser raises as well, during the collection below.
    lua.run("setmetatable(_G, {__index = function() error('strict') end}) number = 5 "
            "getmetatable(newproxy(true)).__gc = function() error('late', 0) end");
    engine.collect_garbage(LUA_GCCOLLECT);
    EXPECT_EQ(log.take(), "[dat]dat error : late");

    EXPECT_FALSE(engine.has_fun("absent") || engine.has_method("absent", "f"));
    // The names cover an empty path, a missing global, a field of the number 5, a missing middle
    // table and an empty last part. None may succeed, and none may be logged.
    for (const char* name : {"", "absent", "number.field", "math.absent.field", "math."})
        EXPECT_FALSE(clib::call_by_name(name, message_form::plain).succeeded) << name;
    EXPECT_EQ(log.take(), "");

    // Unlike the lookups above, a direct call of a missing function does report the failure.
    EXPECT_EQ(engine.call_func("absent", 0), LUA_ERRRUN);
    engine.clear_call(true);
}

TEST_F(script, calls_that_nest_through_coroutines_end_before_the_native_stack_does)
{
    define("raise_again", [](lua_State*) { return clib::call_by_name("dive", message_form::plain), 0; });
    // Each dive starts a coroutine, nests 90 gsub callbacks in it and then enters native code,
    // which calls dive again. The recursion has no end of its own, so the engine must refuse at
    // some depth. raise_again ignores that refusal, which lets the outermost call succeed.
    lua.run(R"(
        local function sink(levels) string.gsub("x", ".", levels == 0 and raise_again or function() sink(levels - 1) end) end
        function dive() coroutine.wrap(sink)(90) end
    )");
    EXPECT_TRUE(clib::call_by_name("dive", message_form::plain).succeeded);
}

TEST_F(script, events_carry_their_arguments_and_only_true_takes_them)
{
    lua.run("ui = {main = {on = function(event, result) seen = event return result end}}");
    const auto event = [](clib::lua_table& table)
    {
        // A null string leaves the field nil rather than raising an error.
        table.set("type", "begin").set("name", static_cast<const char*>(nullptr));
        table.set(1, [](clib::lua_table& touch) { touch.set("cur_x", 1.5f); });
    };

    EXPECT_TRUE(clib::call_by_name("ui.main.on", message_form::error_fed_not_exits_spaced, event, true).taken);
    EXPECT_EQ(lua.eval("seen.type, seen.name, seen[1].cur_x"), "begin,nil,1.5");
    // The string "true" counts as true in Lua, yet it does not take the event; a boolean is
    // required.
    const clib::callback_result truthy =
        clib::call_by_name("ui.main.on", message_form::error_fed_not_exits_spaced, event, "true");
    EXPECT_TRUE(truthy.succeeded && !truthy.taken);
}

TEST_F(script, each_message_form_has_its_own_line_ends)
{
    // The error text contains a format specifier and must be logged literally. f.text is a string,
    // so calling it gives the message about a missing function.
    lua.run("f = {bad = function() error('100%s', 0) end, text = ''}");
    const std::string failed = "[DAT ERROR]:CALL DAT M FUNCTION f.bad error";
    const std::string error = "[DAT ERROR]:100%s";
    const std::string no_function = "[DAT ERROR]:f.text function is not exits";
    const std::pair<message_form, std::string> expected[]{
        {message_form::plain, failed + error + no_function},
        {message_form::error_fed_not_exits_spaced, failed + error + "\n" + no_function + " "},
        {message_form::not_exits_spaced, failed + error + no_function + " "},
        {message_form::call_and_not_exits_spaced, failed + " " + error + no_function + " "},
        {message_form::call_spaced, failed + " " + error + no_function},
        {message_form::call_and_not_exits_spaced_error_fed, failed + " " + error + "\n" + no_function + " "},
        {message_form::lines_fed_not_exits_quiet, failed + " \n" + error + "\n"},
        {message_form::lines_fed, failed + " \n" + error + "\n" + no_function + " \n"},
        {message_form::one_line, failed + " ,  100%s\n" + no_function + " \n"},
    };
    for (const auto& [form, lines] : expected)
    {
        EXPECT_FALSE(clib::call_by_name("f.bad", form).succeeded);
        EXPECT_FALSE(clib::call_by_name("f.text", form).succeeded);
        EXPECT_EQ(log.take(), lines) << "form " << static_cast<int>(form);
    }
}

TEST_F(script, listed_functions_change_their_lists_only_between_passes)
{
    static clib::script_manager lists;
    define("leave", [](lua_State*) { return lists.remove(clib::FUNCTION_UPDATE, "tick"), lists.create(), 0; });
    lua.run("calls = '' function tick(seconds) calls = calls .. seconds leave() end function born() calls = calls .. "
            "'b' end");

    // The entry with type 7 is run by update like the FUNCTION_UPDATE one, so tick is listed
    // twice.
    lists.add(clib::SCRIPT_FUNCTION_TYPE_{7}, "tick");
    lists.add(clib::FUNCTION_UPDATE, "tick");
    lists.add(clib::FUNCTION_ONCREATE, "born");
    lists.add(clib::FUNCTION_EVENT, "born");
    // Additions wait for the next update, which takes in all four even though it has no engine to
    // run them on.
    EXPECT_EQ(lists.get_all_count(), 0u);
    lists.update(1); // no engine is named yet
    EXPECT_EQ(lists.get_all_count(), 4u);

    lists.set_engine_name("appclient_script");
    lists.update(2);
    lists.update(3);
    // In update(2) both entries of tick run, each appending 2 and then b through create. The
    // removal waits until the pass is over, so the second entry still runs, and update(3) finds no
    // tick left to append a 3.
    EXPECT_EQ(lua.eval("calls"), "2b2b");
}

} // namespace
