// One Lua state, the modules opened into it, and calls of its plain global functions. Main thread only.
// Events that name their function by a dotted path go through callback.h.
#pragma once

#include "clib/memory/containers.h"
#include "clib/memory/function_ref.h"
#include "clib/script/lua_stack.h"

#include <cstdint>
#include <set>

namespace clib
{

class script_engine
{
public:
    /// Results of a call, beside 0 for success and Lua's own error statuses.
    static constexpr int not_callable = -1;
    static constexpr int native_exception = -5;

    script_engine() = default;
    script_engine(const script_engine&) = delete;
    script_engine& operator=(const script_engine&) = delete;
    ~script_engine() { close(); }

    /// Appends a module's opener for the next `init`; one that is listed already moves to the end.
    void add_init(lua_CFunction opener);

    /// Makes the state, with the base, table, string, math and os libraries and the listed modules, unless it exists.
    bool init();
    bool close();
    bool re_start() { return close() && init(); }
    lua_State* get_vm() const { return state_; }

    /// Runs `work` on an empty stack frame of the state, which must exist, and catches what it raises. Gives 0, with
    /// whatever `work` pushed on the stack, or an error status with the stack as it was and the text in `error`.
    int protect(function_ref<void(lua_State*)> work, string* error = nullptr);

    /// Runs `lua_gc` with LUA_GCSTEP or LUA_GCCOLLECT; a failing finaliser is logged. Nothing without a state.
    void collect_garbage(int what, int step_size = 0);

    /// `path` is a logical name that lies on disk. Loading leaves the compiled chunk on the stack; running leaves
    /// nothing.
    bool load_file(const char* path);
    bool run_file(const char* path);
    bool load_data(const char* bytes, int length);
    bool run_data(const char* bytes, int length);

    /// These refuse a `name` that has succeeded before on this state, unless forced. A file's name defaults to its
    /// path.
    bool load_file(const char* path, const char* name, bool force);
    bool run_file(const char* path, const char* name, bool force);
    bool load_data(const char* bytes, int length, const char* name, bool force);
    bool run_data(const char* bytes, int length, const char* name, bool force);
    bool check_key(const char* name) const { return name && run_once_names_.contains(name); }

    bool has_fun(std::string_view name);
    bool has_method(std::string_view object, std::string_view method);

    /// Calls a global function, or a function in a global table (without self). Read the results with the getters, then
    /// always `clear_call`; calls may nest. Integers are passed as signed 32 bits, and pointers as "not null".
    template <class... Arguments>
    int call_func(std::string_view name, int results, Arguments... arguments)
    {
        const string kept_name{name}; // the function may replace the stored name that the caller passed
        const int status = begin_call(results) ? CallLuaFunc_HEAD(kept_name) : not_callable;
        if (status != 0)
            return status;
        (push_argument(arguments), ...);
        return end_call(call_func_tail(kept_name, sizeof...(arguments), results));
    }

    template <class... Arguments>
    int call_method(std::string_view object, std::string_view method, int results, Arguments... arguments)
    {
        const string kept_object{object};
        const string kept_method{method};
        const int status = begin_call(results) ? call_method_head(kept_object, kept_method) : not_callable;
        if (status != 0)
            return status;
        (push_argument(arguments), ...);
        return end_call(call_method_tail(kept_object, kept_method, sizeof...(arguments), results));
    }

    /// Results count from 1. A getter that fails leaves `value` alone.
    bool get_int(int result, int& value);
    bool get_double(int result, double& value);
    bool get_bool(int result, bool& value);
    const char* get_string(int result);

    /// The stack index of a result, or 0 when there is no such result.
    int check_index(int result);

    /// Puts the stack back as it was before the latest call, of either kind; false if that owed results and had none.
    bool clear_call(bool is_function = true);

    const string& get_last_error() const { return last_error_; }

    /// The steps of a call, for callers that push the arguments and clear the stack themselves.
    int CallLuaFunc_HEAD(const string& name);
    int CallLuaFunc_TAIL(const string& name, int arguments);
    int call_func_tail(const string& name, int arguments, int results);
    int call_method_head(const string& object, const string& method);
    int call_method_tail(const string& object, const string& method, int arguments, int results);
    int HelpPCall(int arguments, int results, int handler);

    /// A method call with self, run as a coroutine: the tail gives LUA_YIELD when the method yielded.
    int call_head_pre(const string& object, const string& method);
    int call_tail_end(const string& object, const string& method, int arguments);

    /// Calls the value on top of the stack, without arguments or results.
    int script_call();

private:
    struct open_call
    {
        int height;
        int expected_results;
        bool succeeded = false;
    };

    template <class T>
    void push_argument(T value)
    {
        if constexpr (std::is_pointer_v<T>)
            push_value(state_, value != nullptr);
        else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>)
            push_value(state_, static_cast<std::int32_t>(value));
        else
            push_value(state_, value);
    }

    bool begin_call(int results);
    int end_call(int status);
    int function_tail(const string& name, int arguments, int results, const char* line_end);
    bool push_method(std::string_view object, std::string_view method);
    bool once(const char* name, bool force, function_ref<bool()> operation);
    bool has_room(int slots);
    bool has_state(const char* operation) const;

    lua_State* state_ = nullptr;
    int protected_runner_ = LUA_NOREF;
    std::uintptr_t outermost_frame_ = 0; // where the native stack stood when Lua was entered
    vector<lua_CFunction> openers_;
    vector<open_call> calls_;
    string last_error_;
    std::set<string, std::less<>> run_once_names_;
};

} // namespace clib
