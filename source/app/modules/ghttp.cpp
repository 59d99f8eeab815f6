#include "app/modules/modules.h"
#include "bind/module.h"
#include "clib/log/log.h"
#include "http_wrap2/http_request.h"
#include "http_wrap2/url_text.h"

#include <algorithm>

namespace
{

using clib::http_request;
using clib::http_request_mode;
using clib::http_response;

int create_request(lua_State* L)
{
    bind::push(L, http_request::create());
    return 1;
}

int url_encode(lua_State* L)
{
    bind::check_count(L, "url_encode", 1, 1);
    if (!bind::argument<const char*>::described.passes(L, 1))
        bind::raise_type_error(L, "url_encode", 1, "char *");
    const char* const text = lua_tostring(L, 1);
    text ? bind::push(L, clib::url_encode(text)) : lua_pushnil(L);
    return 1;
}

std::optional<clib::string> url_decode(const char* text)
{
    return text ? std::optional{clib::url_decode(text)} : std::nullopt;
}

int get_sbuff(lua_State* L)
{
    if (lua_gettop(L) == 0)
        return 0;
    const std::optional<http_response*> response = bind::to_object<http_response>(L, 1);
    if (!response)
        clib::log::print_error("convert to phttp_response error ");
    if (!response || !*response || !(*response)->get_sbuff())
        return 0;
    bind::push(L, (*response)->get_sbuff());
    return 1;
}

template <clib::string* Identifier>
int get_identifier(lua_State* L)
{
    bind::push(L, clib::string{*Identifier});
    return 1;
}

template <clib::string* Identifier>
int set_identifier(lua_State* L)
{
    if (lua_gettop(L) == 1 && lua_isstring(L, 1))
        *Identifier = lua_tostring(L, 1);
    return 0;
}

/// Scripts get a method as a handle without a class, which they can only hand back.
http_request_mode* get_method(const http_request& request)
{
    using enum http_request_mode;
    static http_request_mode methods[]{get, post, head, len};
    return std::ranges::find(methods, request.get_method());
}

int set_method(lua_State* L)
{
    const std::optional<http_request_mode*> method = bind::to_object<http_request_mode>(L, 2);
    if (lua_gettop(L) != 2 || !bind::to_object<http_request>(L, 1) || !(method || lua_isstring(L, 2)))
    {
        bind::raise(L, "Wrong arguments for overloaded function 'http_request_set_method'\n"
                       "  Possible C/C++ prototypes are:\n"
                       "    clib::http_request::set_method(char const *)\n"
                       "    clib::http_request::set_method(http_request_mode)\n");
    }

    const char* const name = lua_tostring(L, 2);
    http_request& request = bind::check<http_request&>(L, 1, "http_request_set_method");
    method&&* method ? request.set_method(**method) : request.set_method(name);
    return 0;
}

void declare_request(bind::module& module)
{
    module.name_type<http_request_mode>("http_request_mode");
    module.type<http_request>("http_request")
        .method<&http_request::get_pid>("get_pid")
        .method<&http_request::asyc_request>("asyc_request")
        .method<&http_request::sync_request>("sync_request")
        .method<&http_request::terminate>("terminate")
        .method<&http_request::set_url>("set_url")
        .method<&http_request::get_url>("get_url")
        .method<&get_method>("get_method")
        .native<&set_method>("set_method")
        .method<&http_request::set_attr>("set_attr")
        .method<&http_request::get_attr>("get_attr")
        .method<&http_request::del_attr>("del_attr")
        .method<&http_request::use_default_attr>("use_default_attr")
        .method<&http_request::set_default_attr>("set_default_attr")
        .method<&http_request::set_call_back>("set_call_back")
        .method<&http_request::set_call_back_code>("set_call_back_code")
        .method<&http_request::set_call_back_attr>("set_call_back_attr")
        .method<&http_request::set_call_back_body>("set_call_back_body")
        .method<&http_request::set_call_back_finish>("set_call_back_finish")
        .method<&http_request::set_extend>("set_extend")
        .method<&http_request::set_priority>("set_priority")
        .method<&http_request::get_priority>("get_priority")
        .method<&http_request::set_connection_time_out>("set_connection_time_out")
        .method<&http_request::set_low_speed_time_out>("set_low_speed_time_out")
        .method<&http_request::get_connection_time_out>("get_connection_time_out")
        .method<&http_request::get_low_speed_time_out>("get_low_speed_time_out")
        .method<&http_request::set_send_body>("set_send_body")
        .method<&http_request::set_send_data>("set_send_data")
        .collector();
}

} // namespace

int luaopen_ghttp(lua_State* L)
{
    bind::module module{L, "ghttp"};
    module.native<&create_request>("create_request");
    module.native<&url_encode>("url_encode");
    module.function<&url_decode>("url_decode");
    module.native<&get_sbuff>("get_sbuff");
    module.native<&get_identifier<&http_response::gid_>>("get_response_gid");
    module.native<&get_identifier<&http_response::xid_>>("get_response_xid");
    module.native<&get_identifier<&http_response::sid_>>("get_response_sid");
    module.native<&set_identifier<&http_response::gid_>>("set_response_gid");
    module.native<&set_identifier<&http_response::xid_>>("set_response_xid");
    module.native<&set_identifier<&http_response::sid_>>("set_response_sid");
    declare_request(module);
    module.type<http_response>("http_response")
        .method<&http_response::get_down_size>("get_down_size")
        .method<&http_response::get_down_time>("get_down_time")
        .method<&http_response::get_down_speed>("get_down_speed")
        .method<&http_response::get_content_type>("get_content_type")
        .method<&http_response::get_text>("get_text")
        .collector();
    return module.open();
}
