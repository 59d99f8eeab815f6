// Raising an event: calling the client engine's Lua function that a stored dotted name ("ui.main.on_touch") leads to.
// Main thread only.
#pragma once

#include "clib/memory/function_ref.h"
#include "clib/script/lua_stack.h"

namespace clib
{

/// How an event reports a failure to the log. The forms differ only in how their lines end, and tools that read the
/// log know each event's. A failed call logs the call line ("... FUNCTION name error") and then the error line; a value
/// that is no function logs the "not exits" line.
enum class message_form
{
    plain,                               ///< no line ends in a blank or a line feed
    error_fed_not_exits_spaced,          ///< the error line ends in a line feed, the "not exits" line in a blank
    not_exits_spaced,                    ///< the "not exits" line ends in a blank
    call_and_not_exits_spaced,           ///< the call line and the "not exits" line end in a blank
    call_spaced,                         ///< the call line ends in a blank
    call_and_not_exits_spaced_error_fed, ///< as `call_and_not_exits_spaced`, and the error line ends in a line feed
    lines_fed_not_exits_quiet,           ///< the call line ends in a blank and a line feed, the error line in a line
                                         ///< feed; a value that is no function is not logged
    lines_fed,                           ///< as `lines_fed_not_exits_quiet`, and the "not exits" line ends in a blank
                                         ///< and a line feed
    one_line ///< the error follows the name on the call line, which ends in a line feed; the "not exits" line ends in
             ///< a blank and a line feed
};

struct callback_result
{
    bool succeeded = false; ///< there was a function, and it raised no error
    bool taken = false;     ///< and its first result was the boolean true
};

enum class callback_outcome
{
    missing, ///< an empty name, no Lua state, nothing under the name, or a lookup that raised an error
    not_a_function,
    failed,
    returned,
    returned_true
};

/// Finds the function and calls it, all protected, with what `push_arguments` pushes. It logs nothing: on a failure
/// `on_error` gets the error's text. `name` must stay as it is until the lookup is over.
callback_outcome try_call_by_name(std::string_view name, function_ref<void(lua_State*)> push_arguments,
                                  function_ref<void(const char*)> on_error);

/// `call_by_name` with the arguments pushed by a function.
callback_result call_by_name_with(std::string_view name, message_form form,
                                  function_ref<void(lua_State*)> push_arguments);

/// Calls the function with `arguments`, which are whatever `push_value` takes. A missing function is silent; a value
/// that is no function and an error in the function are logged. The function may change or free the stored name.
///
///     call_by_name(name, message_form::plain, [&](lua_table& event) { event.set("id", id).set("frame", frame); });
template <class... Arguments>
callback_result call_by_name(std::string_view name, message_form form, const Arguments&... arguments)
{
    return call_by_name_with(name, form, [&]([[maybe_unused]] lua_State* L) { (push_value(L, arguments), ...); });
}

} // namespace clib
