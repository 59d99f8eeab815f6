/*
 * Turns what happens to a request into calls of Lua functions by name, each with one table as its
 * argument. Header, body and finish events first compare the name with a reserved one, and on a
 * match go to the installed native listener instead; the status event goes to Lua whatever its
 * name.
 */
#include "http_wrap2/http_events.h"

#include "bind/result.h"
#include "clib/script/callback.h"
#include "http_wrap2/http_request.h"

namespace clib
{
namespace
{

// Not owned: whoever installs a listener must install null or another before it dies.
http_native_listener* native_listener = nullptr;

/// Every event's table has the request and its extend value; `fill` adds the rest.
bool raise_event(http_request& request, std::string_view name, function_ref<void(lua_table&)> fill)
{
    const auto event = [&](lua_table& table)
    {
        fill(table);
        table.set("extend", request.get_extend()).set("request", [&](lua_State* L) { bind::push(L, &request); });
    };
    // Tells only whether the call went through; what the function returns is not looked at.
    return call_by_name(name, message_form::one_line, event).succeeded;
}

} // namespace

void http_native_listener::install(http_native_listener* listener)
{
    native_listener = listener;
}

bool http_code_process(http_request& request, std::string_view name, std::string_view status_text, int status)
{
    return raise_event(request, name, [&](lua_table& event) { event.set("strcode", status_text).set("code", status); });
}

bool http_attr_process(http_request& request, std::string_view name, std::string_view key, std::string_view value)
{
    // A reserved name never reaches Lua: without a listener the result is simply false.
    if (name == http_native_listener::attr_name)
        return native_listener && native_listener->code_process(request, key, value);
    return raise_event(request, name, [&](lua_table& event) { event.set("key", key).set("value", value); });
}

bool http_body_process(http_request& request, std::string_view name)
{
    if (name == http_native_listener::body_name)
        return native_listener && native_listener->body_process(request);
    return raise_event(request, name, [](lua_table&) {});
}

bool http_finish_process(http_request& request, std::string_view name)
{
    if (name == http_native_listener::finish_name)
        return native_listener && native_listener->finish_process(request);

    // Held for the whole call, since the function may start the request again, which replaces its
    // response.
    const ref<http_response> response = request.get_response();
    return raise_event(
        request, name,
        [&](lua_table& event)
        {
            event.set("code", request.get_result());
            // Without a response the table still carries the code, but none of the fields below.
            if (!response)
                return;
            event.set("down_size", response->get_down_size()).set("down_time", response->get_down_time());
            event.set("down_speed", response->get_down_speed()).set("content_type", response->get_content_type());
            event.set("response", [&](lua_State* L) { bind::push(L, response); });
        });
}

} // namespace clib
