#include "app/application.h"
#include "app/modules/modules.h"
#include "app/netprocess.h"
#include "app/services/device_records.h"
#include "bind/module.h"
#include "clib/net/net_manager.h"
#include "snet/nmodule_manager.h"

namespace
{

using clib::session;

clib::snet::nmodule_manager& protocols()
{
    return clib::snet::nmodule_manager::get_instance();
}

template <bool (session::*Connect)(const char*, const char*)>
clib::ref<session> open_session(const char* host, const char* port)
{
    clib::net_manager* const manager = app::application::get_instance().get_net_manager();
    if (!manager || clib::text_or_empty(host).empty() || clib::text_or_empty(port).empty())
        return nullptr;
    const clib::ref<session> connection = manager->create_client(&protocols());
    return connection && (*connection.*Connect)(host, port) ? connection : nullptr;
}

bool close_session(session* connection)
{
    if (connection)
        connection->close();
    return connection != nullptr;
}

bool set_four_events(const char* on_connection, const char* on_error, const char* on_close, const char* on_time_out)
{
    auto* const processor = dynamic_cast<app::netprocess*>(protocols().get_process());
    if (processor)
        processor->set_event(on_connection, on_error, on_close, on_time_out);
    return processor != nullptr;
}

bool set_three_events(const char* on_connection, const char* on_error, const char* on_close)
{
    return set_four_events(on_connection, on_error, on_close, nullptr);
}

int send_message(lua_State* L)
{
    constexpr const char* name = "send";
    if (lua_isuserdata(L, 1) && !lua_isnumber(L, 2)) // a wrong Lua type is reported before a handle's wrong class
        bind::raise_type_error(L, name, 2, "unsigned int");
    session* const connection = bind::check<session*>(L, 1, name);
    const unsigned int id = bind::check<unsigned int>(L, 2, name);
    lua_pushboolean(L, app::netprocess::send(connection, id, L));
    return 1;
}

} // namespace

int luaopen_gnet(lua_State* L)
{
    bind::module module{L, "gnet"};
    module.function<&app::get_mac>("get_mac");
    module.function<&open_session<&session::connect>>("connect");
    module.function<&open_session<&session::asyc_connect>>("async_connect");
    module.function<&close_session>("close");
    module.overloads<&set_three_events, &set_four_events>("set_net_event", {1, 0});
    module.function<[](std::string_view path, bool binary) { return protocols().load(path, binary); }>("load_des");
    module.function<[](std::string_view path, bool binary) { return protocols().load_asyc(path, binary); }>(
        "asyc_load_des");
    module.type<session>("session")
        .method<&session::get_id>("get_id")
        .method<&session::set_time_out>("set_time_out")
        .method<&session::get_time_out>("get_time_out")
        .method<&session::close_delay>("close_delay")
        .collector();
    module.native<&send_message>("send");
    return module.open();
}
