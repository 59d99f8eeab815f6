/*
 * Owns a Lua state and carries every entry into it from native code. Work that may raise goes
 * through protect, which runs it on an empty frame and turns an error into a status and a text. A
 * counted call records the stack height in begin_call, pushes the function in a head step, calls
 * it in a tail step and marks the outcome in end_call; the getters then read results relative to
 * the top until clear_call restores the height. Open calls form a stack of their own, so nested
 * calls must be cleared innermost first.
 */
#include "clib/script/script_engine.h"

#include "clib/file/file_util.h"
#include "clib/log/log.h"
#include "clib/math/saturate.h"
#include "clib/memory/memory_manager.h"

#include <cstdio>
#include <utility>

namespace clib
{
namespace
{

/// The stack room that a call may use for its function, arguments and results.
constexpr int call_slots = LUA_MINSTACK;

/// Lua bounds the native stack of each coroutine, but not of calls that go from one back to the main state and on into
/// the next. Such calls are refused below this depth, which leaves a whole coroutine's worth to spare.
constexpr std::uintptr_t deepest_native_stack = 2 << 20;

using protected_work = function_ref<void(lua_State*)>;

// Serves as Lua's allocate, resize and free in one: size 0 frees, a null block allocates, the rest
// resizes. The manager is shared by all states and never destroyed, so a state closed late in the
// shutdown can still free its blocks.
void* allocate_for_lua(void*, void* block, std::size_t old_size, std::size_t size)
{
    static auto* const memory = new memory_manager(memory_manager::default_class_count, false);
    if (size == 0)
    {
        memory->release_memory(block);
        return nullptr;
    }
    if (!block)
        return memory->get_memory(size);

    void* const moved = memory->realloc_memory(block, size);
    return moved || size > old_size ? moved : block; // Lua relies on shrinking never failing
}

// The C function behind protect. The work is passed by address, which holds because protect does
// not return before this does. The address is read before the stack is emptied, and whatever the
// work leaves becomes the results.
int run_protected_work(lua_State* L)
{
    const protected_work& work = *static_cast<const protected_work*>(lua_touserdata(L, 1));
    lua_settop(L, 0);
    work(L);
    return lua_gettop(L);
}

/// Takes an error value off the stack, as text. It allocates nothing in Lua, so it cannot raise another.
string pop_error(lua_State* L)
{
    // lua_tostring would convert a number in place and allocate, so numbers are formatted here
    // instead. The text is copied before the pop, after which Lua may collect the string.
    char described[64];
    if (lua_type(L, -1) == LUA_TNUMBER)
        std::snprintf(described, sizeof described, LUA_NUMBER_FMT, lua_tonumber(L, -1));
    else
        std::snprintf(described, sizeof described, "(error object is a %s value)", luaL_typename(L, -1));
    string text = lua_type(L, -1) == LUA_TSTRING ? lua_tostring(L, -1) : described;
    lua_pop(L, 1);
    return text;
}

void log_lua_error(const string& text)
{
    log::print_error("[dat]dat error : %s", text.c_str());
}

// The table index must be absolute or a pseudo-index, since the name is pushed before it is used;
// -1 would then mean the name itself. The lookup honours metamethods and can raise, so it belongs
// inside protect.
void push_field(lua_State* L, int table, std::string_view name)
{
    push_value(L, name);
    lua_gettable(L, table);
}

/// How the log lines of a failed call describe the state.
string describe(lua_State* L)
{
    // A null state is allowed, because the heads log a missing state through this.
    char text[80];
    std::snprintf(text, sizeof text, "state %p, status %d, top %d", static_cast<void*>(L), L ? lua_status(L) : 0,
                  L ? lua_gettop(L) : 0);
    return text;
}

} // namespace

void script_engine::add_init(lua_CFunction opener)
{
    // With A and B listed, adding A again gives B, A, so each opener runs once per state.
    std::erase(openers_, opener);
    openers_.push_back(opener);
}

bool script_engine::init()
{
    if (state_)
        return true;
    // The names tell what has run on a state, and a new state has run nothing.
    run_once_names_.clear();
    state_ = lua_newstate(allocate_for_lua, nullptr);
    if (!state_)
        return false;

    // Made once, so that entering a protected call allocates nothing.
    lua_pushcfunction(state_, run_protected_work);
    protected_runner_ = luaL_ref(state_, LUA_REGISTRYINDEX);

    const auto open_all = [&](lua_State* L)
    {
        for (const lua_CFunction library : {luaopen_base, luaopen_table, luaopen_string, luaopen_math, luaopen_os})
        {
            lua_pushcfunction(L, library);
            lua_call(L, 0, 0);
        }
        // Openers are called directly and share one stack frame, so each finds what the earlier
        // ones left. An error in one ends the loop, and the later ones are not opened.
        for (const lua_CFunction opener : openers_)
            opener(L);
        lua_settop(L, 0);
    };

    string error;
    if (protect(open_all, &error) == 0)
        return true;
    log::print_error("[dat]Lua Init Faild....");
    log_lua_error(error);
    return false;
}

bool script_engine::close()
{
    // Finalisers may raise events, which must find no state.
    if (lua_State* const closing = std::exchange(state_, nullptr))
        lua_close(closing);
    // The recorded heights belong to the closed state's stack and mean nothing on the next one.
    calls_.clear();
    return true;
}

int script_engine::protect(protected_work work, string* error)
{
    // Checked before anything is pushed, so a refusal leaves the stack untouched.
    if (!has_room(call_slots))
    {
        if (error)
            *error = "stack overflow";
        return LUA_ERRMEM;
    }
    lua_rawgeti(state_, LUA_REGISTRYINDEX, protected_runner_);
    lua_pushlightuserdata(state_, &work);
    const int status = lua_pcall(state_, 1, LUA_MULTRET, 0);
    if (status == 0)
        return 0;

    // Popped even when the caller wants no text. The failed call has replaced the runner and its
    // argument by this one value, so the pop restores the old height.
    string text = pop_error(state_);
    if (error)
        *error = std::move(text);
    return status < 0 ? native_exception : status;
}

void script_engine::collect_garbage(int what, int step_size)
{
    string error;
    if (state_ && protect([=](lua_State* L) { lua_gc(L, what, step_size); }, &error) != 0)
        log_lua_error(error);
}

bool script_engine::load_file(const char* path)
{
    string real_path;
    if (!state_ || !path || !file_util::fexist(path, real_path) || real_path.empty())
        return false;

    string error;
    // luaL_loadfile returns a syntax or read error as a status with the message on top; raising it
    // again lets protect deliver the text. On success the chunk stays behind as the result of
    // protect.
    const auto load = [&](lua_State* L)
    {
        if (luaL_loadfile(L, real_path.c_str()) != 0)
            lua_error(L);
    };
    if (protect(load, &error) == 0)
        return true;
    log::print_error("[dat]load lua %s error : %s", path, error.c_str());
    return false;
}

bool script_engine::run_file(const char* path)
{
    if (!load_file(path))
        return false;
    // Takes the chunk that load_file left on top, and drops its results.
    if (lua_pcall(state_, 0, 0, 0) == 0)
        return true;
    log::print_error("[dat]Error running File %s", path);
    log_lua_error(pop_error(state_));
    return false;
}

bool script_engine::load_data(const char* bytes, int length)
{
    // The length is checked while still signed, since a negative one would turn into a huge size.
    // The room is for the chunk or the error message.
    if (!state_ || !bytes || length <= 0 || !has_room(call_slots))
        return false;
    if (luaL_loadbuffer(state_, bytes, length, "line") == 0)
        return true;
    log::print_error("[dat]Load Data error point:%p length:%d", static_cast<const void*>(bytes), length);
    log_lua_error(pop_error(state_));
    return false;
}

bool script_engine::run_data(const char* bytes, int length)
{
    if (!load_data(bytes, length))
        return false;
    if (lua_pcall(state_, 0, 0, 0) == 0)
        return true;
    log::print_error("[dat]Error running Data point:%p length:%d", static_cast<const void*>(bytes), length);
    log_lua_error(pop_error(state_));
    return false;
}

bool script_engine::load_file(const char* path, const char* name, bool force)
{
    return once(name ? name : path, force, [&] { return load_file(path); });
}

bool script_engine::run_file(const char* path, const char* name, bool force)
{
    return once(name ? name : path, force, [&] { return run_file(path); });
}

bool script_engine::load_data(const char* bytes, int length, const char* name, bool force)
{
    // Data has no path to fall back on: with a null name it is neither refused nor remembered.
    return once(name, force, [&] { return load_data(bytes, length); });
}

bool script_engine::run_data(const char* bytes, int length, const char* name, bool force)
{
    return once(name, force, [&] { return run_data(bytes, length); });
}

bool script_engine::once(const char* name, bool force, function_ref<bool()> operation)
{
    // False stands for a refusal as well as for a failure. The name is recorded only after a
    // success, so a failed operation may be tried again, and one that asks for its own name while
    // running is not refused.
    if ((check_key(name) && !force) || !operation())
        return false;
    if (name)
        run_once_names_.emplace(name);
    return true;
}

bool script_engine::has_fun(std::string_view name)
{
    if (!state_)
        return false;
    const lua_stack_scope scope{state_};
    // The name is one key of the globals, so dots in it are not followed. The top is looked at
    // only after a success, as otherwise it would be some older value.
    return protect([&](lua_State* L) { push_field(L, LUA_GLOBALSINDEX, name); }) == 0 && lua_isfunction(state_, -1);
}

bool script_engine::has_method(std::string_view object, std::string_view method)
{
    if (!state_)
        return false;
    const lua_stack_scope scope{state_};
    return push_method(object, method);
}

/// Pushes the table and its function, or nothing.
bool script_engine::push_method(std::string_view object, std::string_view method)
{
    bool found = false;
    // On success two values stay, the table below its function. If the object is no table, slot 2
    // does not exist and counts as no function; if a lookup raises, found stays false and protect
    // has restored the stack.
    protect(
        [&](lua_State* L)
        {
            push_field(L, LUA_GLOBALSINDEX, object);
            if (lua_istable(L, 1))
                push_field(L, 1, method);
            found = lua_isfunction(L, 2);
            if (!found)
                lua_settop(L, 0);
        });
    return found;
}

bool script_engine::begin_call(int results)
{
    if (!state_)
        return true; // the head reports it
    // Recorded before the checks, so that clear_call has an entry to drop even when the call is
    // refused. A negative count, such as LUA_MULTRET, is refused because the getters need to know
    // how many results there are.
    calls_.push_back({lua_gettop(state_), results});
    return results >= 0 && results < LUAI_MAXCSTACK && has_room(call_slots + results);
}

int script_engine::end_call(int status)
{
    // The last entry is this call only if every call nested in it has been cleared.
    calls_.back().succeeded = status == 0;
    return status;
}

bool script_engine::get_int(int result, int& value)
{
    double number = 0;
    if (!get_double(result, number))
        return false;
    // A plain cast of a number outside the range of int would be undefined.
    value = saturate<int>(number);
    return true;
}

bool script_engine::get_double(int result, double& value)
{
    const int index = check_index(result);
    // Also accepts a string that reads as a number, as Lua does.
    if (index == 0 || !lua_isnumber(state_, index))
        return false;
    value = lua_tonumber(state_, index);
    return true;
}

bool script_engine::get_bool(int result, bool& value)
{
    const int index = check_index(result);
    if (index == 0 || !lua_isboolean(state_, index))
        return false;
    value = lua_toboolean(state_, index) != 0;
    return true;
}

const char* script_engine::get_string(int result)
{
    const int index = check_index(result);
    if (index == 0)
        return nullptr;
    // Converting a number allocates and may raise, so it is done under protect. The string takes
    // the number's place on the stack, which keeps it alive: the pointer holds until clear_call.
    // Values that are neither string nor number give null.
    if (lua_type(state_, index) == LUA_TNUMBER)
    {
        const lua_Number number = lua_tonumber(state_, index);
        if (protect([&](lua_State* L) { lua_pushfstring(L, "%f", number); }) != 0)
            return nullptr;
        // The new string on top has shifted the result down by one, from -1 to -2 for instance.
        lua_replace(state_, index - 1);
    }
    return lua_tostring(state_, index);
}

int script_engine::check_index(int result)
{
    if (!has_state("check_index") || calls_.empty())
        return 0;
    const open_call& call = calls_.back();
    // Counts from the top: of three results the first is at -3 and the third at -1. This holds
    // only while nothing else has been pushed since the call.
    return call.succeeded && result >= 1 && result <= call.expected_results ? result - call.expected_results - 1 : 0;
}

bool script_engine::clear_call(bool)
{
    if (!has_state("clear_call"))
        return false;
    if (calls_.empty())
        return true;

    const open_call call = calls_.back();
    calls_.pop_back();
    // Drops the results together with the table that a method call leaves below them.
    lua_settop(state_, call.height);
    return call.succeeded || call.expected_results == 0;
}

bool script_engine::has_room(int slots)
{
    const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    lua_Debug running;
    // No active function means that Lua is being entered from outside, so the depth is measured
    // from here. The native stack grows downwards: the sum stays above the outermost frame until 2
    // << 20 = 2097152 bytes are in use.
    if (lua_getstack(state_, 0, &running) == 0)
        outermost_frame_ = here;
    return here + deepest_native_stack > outermost_frame_ && lua_checkstack(state_, slots);
}

bool script_engine::has_state(const char* operation) const
{
    if (!state_)
        log::print_error("assert %s", operation);
    return state_ != nullptr;
}

int script_engine::CallLuaFunc_HEAD(const string& name)
{
    last_error_.clear();
    if (!state_)
    {
        log::print_error("[dat]func %s, %s", name.c_str(), describe(state_).c_str());
        last_error_ = "invalid lua state";
        return not_callable;
    }
    // A missing function is no failure here: nil is pushed in its place, and calling it in the
    // tail produces the error.
    if (protect([&](lua_State* L) { push_field(L, LUA_GLOBALSINDEX, name); }) != 0)
        lua_pushnil(state_); // a lookup that raises finds nothing, which the tail reports
    return 0;
}

int script_engine::CallLuaFunc_TAIL(const string& name, int arguments)
{
    return function_tail(name, arguments, 0, " ");
}

int script_engine::call_func_tail(const string& name, int arguments, int results)
{
    return function_tail(name, arguments, results, "");
}

int script_engine::function_tail(const string& name, int arguments, int results, const char* line_end)
{
    const int status = HelpPCall(arguments, results, 0);
    // HelpPCall has already popped and logged the error, so this only adds the function's name,
    // and last_error_ stays as it was.
    if (status == native_exception)
    {
        log::print_error("[dat]lua_pcall exception, func %s, %s", name.c_str(), describe(state_).c_str());
    }
    else if (status >= LUA_ERRRUN)
    {
        // Taken before the pop, so the logged top still counts the error value.
        const string state_at_error = describe(state_);
        last_error_ = pop_error(state_);
        log::print_error("[dat]func %s, err %d, result %s, %s", name.c_str(), status, last_error_.c_str(),
                         state_at_error.c_str());
        if (lua_gettop(state_) != 0)
            log::print_error("[dat]top not zero, function %s, %s%s", name.c_str(), describe(state_).c_str(), line_end);
    }
    return status;
}

int script_engine::call_method_head(const string& object, const string& method)
{
    last_error_.clear();
    if (!state_)
    {
        log::print_error("[dat]assert %s", "call_method_head");
        last_error_ = "invalid lua state";
        return not_callable;
    }
    // Unlike the function head, this refuses a missing method at once, with nothing pushed,
    // nothing logged and an empty last error.
    return push_method(object, method) ? 0 : not_callable;
}

int script_engine::call_method_tail(const string& object, const string& method, int arguments, int results)
{
    const int status = HelpPCall(arguments, results, 0);
    if (status == native_exception)
    {
        log::print_error("[dat]lua_pcall exception,object :%s method %s, %s", object.c_str(), method.c_str(),
                         describe(state_).c_str());
    }
    else if (status >= LUA_ERRRUN)
    {
        const string state_at_error = describe(state_);
        last_error_ = pop_error(state_);
        log::print_error("[dat]object:%s  method %s, err %d, result %s, %s ", object.c_str(), method.c_str(), status,
                         last_error_.c_str(), state_at_error.c_str());
        // The table that call_method_head pushed is still below, so a failed call that began there
        // logs this line as well.
        if (lua_gettop(state_) != 0)
            log::print_error("[dat]top not zero , object :%s mthod: %s, %s ", object.c_str(), method.c_str(),
                             describe(state_).c_str());
    }
    return status;
}

int script_engine::HelpPCall(int arguments, int results, int handler)
{
    if (!state_)
        return not_callable;

    // Lua catches a native exception itself, and reports it by a negative status.
    const int status = lua_pcall(state_, arguments, results, handler);
    // An ordinary error value stays on the stack for the caller to pop; that of a native exception
    // is popped below, and the caller must not pop again.
    if (status >= 0)
        return status;
    log::print_error("[dat]lua pcall error .....");
    log_lua_error(pop_error(state_));
    return native_exception;
}

int script_engine::call_head_pre(const string& object, const string& method)
{
    last_error_.clear();
    if (!state_)
    {
        log::print_error("[dat]object %s, method %s, %s", object.c_str(), method.c_str(), describe(state_).c_str());
        last_error_ = "invalid lua state";
        return not_callable;
    }
    if (!push_method(object, method))
        return not_callable;
    // Turns table, function into function, table, which makes the table the first argument, self.
    lua_insert(state_, -2);
    return 0;
}

int script_engine::call_tail_end(const string& object, const string& method, int arguments)
{
    // On a thread of its own: resuming the main state would leave that dead after an error, or suspended.
    const int moved = arguments + 2;
    if (!state_ || protect([](lua_State* L) { lua_newthread(L); }) != 0)
        return not_callable;
    lua_State* const thread = lua_tothread(state_, -1);
    // Puts the thread below the values to be moved: with one argument, function, self, argument,
    // thread becomes thread, function, self, argument. It stays on this stack while it runs, which
    // keeps it from being collected.
    lua_insert(state_, -moved - 1);
    lua_checkstack(thread, moved);
    lua_xmove(state_, thread, moved);

    // Hands on the count of nested C calls, so that Lua's limit also covers calls that pass
    // through coroutines.
    lua_setlevel(state_, thread);
    const int status = lua_resume(thread, arguments + 1);
    if (status >= LUA_ERRRUN)
    {
        const string state_at_error = describe(thread);
        last_error_ = pop_error(thread);
        log::print_error("[dat]object %s, method %s, err %d, result %s, %s ", object.c_str(), method.c_str(), status,
                         last_error_.c_str(), state_at_error.c_str());
    }

    // After an error nothing is moved, and what is left on the thread goes with it.
    const int results = status == 0 || status == LUA_YIELD ? lua_gettop(thread) : 0;
    const int thread_index = lua_gettop(state_);
    if (lua_checkstack(state_, results))
        lua_xmove(thread, state_, results);
    // The results slide down into the thread's place. The caller gets the yielded values but no
    // handle to resume the coroutine with.
    lua_remove(state_, thread_index);
    return status < 0 ? native_exception : status;
}

int script_engine::script_call()
{
    // The value is consumed either way; a failure shows only in the log, as the return value is 0
    // regardless.
    if (state_ && lua_pcall(state_, 0, 0, 0) != 0)
    {
        log::print_error("[dat]Lua Pcall Error.....");
        log_lua_error(pop_error(state_));
    }
    return 0;
}

} // namespace clib
