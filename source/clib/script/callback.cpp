/*
 * Leads from a stored dotted name to a call of the client engine's Lua function. The lookup, the
 * pushing of arguments and the call run inside one script_engine::protect, and the outcome is kept
 * in a local that outlives a Lua error. call_by_name_with builds on this: it words the log lines
 * by the chosen form and reduces the outcome to two flags.
 */
#include "clib/script/callback.h"

#include "clib/log/log.h"
#include "clib/script/script_engine_manager.h"

namespace clib
{
namespace
{

/// What follows the fixed words of each line of a report, in the order of `message_form`.
struct line_ends
{
    const char* failed;
    const char* error_text;     // null: the text follows on the first line
    const char* not_a_function; // null: not reported
};

// Indexed by the number of the message_form, so the rows must stay in the order of its
// enumerators.
constexpr line_ends forms[]{
    {"", "", ""},           // plain
    {"", "\n", " "},        // error_fed_not_exits_spaced
    {"", "", " "},          // not_exits_spaced
    {" ", "", " "},         // call_and_not_exits_spaced
    {" ", "", ""},          // call_spaced
    {" ", "\n", " "},       // call_and_not_exits_spaced_error_fed
    {" \n", "\n", nullptr}, // lines_fed_not_exits_quiet
    {" \n", "\n", " \n"},   // lines_fed
    {"\n", nullptr, " \n"}, // one_line
};

void report_failure(const line_ends& ends, const char* name, const char* error)
{
    if (!ends.error_text)
    {
        log::print_error("[DAT ERROR]:CALL DAT M FUNCTION %s error ,  %s%s", name, error, ends.failed);
        return;
    }
    log::print_error("[DAT ERROR]:CALL DAT M FUNCTION %s error%s", name, ends.failed);
    log::print_error("[DAT ERROR]:%s%s", error, ends.error_text);
}

/// Leaves the value that the path leads to, or nil, on an empty stack.
void push_named_value(lua_State* L, std::string_view path)
{
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    // Slot 1 holds the value reached so far. For "ui.main.on_touch" start goes 0, 3, 8, 17, and 17
    // is past the size of 16. A nil ends the walk early, while a value that cannot be indexed
    // raises an error, so this must run protected.
    for (std::size_t start = 0; start <= path.size() && !lua_isnil(L, 1);)
    {
        const std::string_view field = path.substr(start, path.find('.', start) - start);
        push_value(L, field);
        lua_gettable(L, 1);
        lua_replace(L, 1);
        start += field.size() + 1;
    }
}

} // namespace

callback_outcome try_call_by_name(std::string_view name, function_ref<void(lua_State*)> push_arguments,
                                  function_ref<void(const char*)> on_error)
{
    script_engine* const engine =
        name.empty() ? nullptr : script_engine_manager::get_instance().find(client_engine_name);
    if (!engine || !engine->get_vm())
        return callback_outcome::missing;

    auto outcome = callback_outcome::missing;
    const auto call = [&](lua_State* L)
    {
        push_named_value(L, name);
        if (lua_isfunction(L, 1))
        {
            // Set before the arguments are pushed, so an error there counts as a failed call too,
            // while one in the lookup leaves the outcome at missing.
            outcome = callback_outcome::failed;
            push_arguments(L);
            lua_call(L, lua_gettop(L) - 1, 1);
            const bool is_true = lua_isboolean(L, 1) && lua_toboolean(L, 1);
            outcome = is_true ? callback_outcome::returned_true : callback_outcome::returned;
        }
        else if (!lua_isnil(L, 1))
        {
            outcome = callback_outcome::not_a_function;
        }
        // Whatever stayed here would be handed back by the protected runner and pile up on the
        // engine's stack.
        lua_settop(L, 0);
    };

    string error;
    engine->protect(call, &error);
    if (outcome == callback_outcome::failed)
        on_error(error.c_str());
    return outcome;
}

callback_result call_by_name_with(std::string_view name, message_form form,
                                  function_ref<void(lua_State*)> push_arguments)
{
    // The report needs the name after the call, when the view may no longer point at the same
    // text.
    const string kept_name{name};
    const line_ends& ends = forms[static_cast<std::size_t>(form)];
    const callback_outcome outcome = try_call_by_name(
        kept_name, push_arguments, [&](const char* error) { report_failure(ends, kept_name.c_str(), error); });

    if (outcome == callback_outcome::not_a_function && ends.not_a_function)
        log::print_error("[DAT ERROR]:%s function is not exits%s", kept_name.c_str(), ends.not_a_function);
    const bool taken = outcome == callback_outcome::returned_true;
    return {taken || outcome == callback_outcome::returned, taken};
}

} // namespace clib
