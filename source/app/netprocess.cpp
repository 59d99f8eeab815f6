#include "app/netprocess.h"

#include "bind/handle.h"
#include "clib/memory/optional_text.h"
#include "clib/script/callback.h"
#include "snet/message_decoder.h"
#include "snet/message_encoder.h"
#include "snet/nmodule_manager.h"

namespace app
{
namespace
{

constexpr int first_message_argument = 3; // after the session and the id
constexpr auto message_form = clib::message_form::plain;

bool raise_event(std::string_view name, clib::session* peer, auto... details)
{
    const auto push_session = [peer](lua_State* L) { bind::push_object(L, peer); };
    return peer && clib::call_by_name(name, message_form, peer->get_id(), push_session, details...).succeeded;
}

} // namespace

void netprocess::set_event(const char* on_connection, const char* on_error, const char* on_close,
                           const char* on_time_out)
{
    clib::assign_unless_null(connection_function_, on_connection);
    clib::assign_unless_null(error_function_, on_error);
    clib::assign_unless_null(close_function_, on_close);
    clib::assign_unless_null(time_out_function_, on_time_out);
}

bool netprocess::send(clib::session* peer, std::uint32_t id, lua_State* L)
{
    const clib::ref<clib::session> connection{peer}; // encoding may run a finaliser that lets go of the handle
    const auto module = clib::snet::nmodule_manager::get_instance().find_module(id);
    const auto function = module ? module->get_function(id) : nullptr;
    if (!connection || !function)
        return false;

    const clib::ref<clib::npackage> package = connection->create_message(id);
    return clib::snet::message_encoder{L}.format_package(*package, *function, first_message_argument) &&
           connection->send(package.get());
}

bool netprocess::process(clib::session* peer, clib::npackage* package, std::uint32_t id,
                         const clib::snet::nmodule* module, const clib::snet::nfunction* function)
{
    if (upfile::nupdatefile::owns(id))
        return uploads_.dispatch(peer, package);
    if (!peer || !package || !module || !function)
        return false;

    bool found = false;
    clib::call_by_name_with(module->name + '.' + function->name, message_form,
                            [&](lua_State* L)
                            {
                                found = true;
                                clib::snet::push_arguments(*function, *package, L);
                            });
    return found;
}

bool netprocess::connection(clib::session* peer)
{
    return raise_event(connection_function_, peer);
}

bool netprocess::close(clib::session* peer)
{
    return raise_event(close_function_, peer);
}

bool netprocess::error(clib::session* peer, std::int32_t flags)
{
    return raise_event(error_function_, peer, flags);
}

bool netprocess::time_out(clib::session* peer)
{
    return raise_event(time_out_function_, peer);
}

} // namespace app
