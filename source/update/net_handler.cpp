#include "update/net_handler.h"

#include "clib/net/net_manager.h"
#include "update/nupdate.h"
#include "update/update_manager.h"

namespace supdate
{
namespace
{

constexpr std::uint32_t idle_time_out_ms = 5000;

} // namespace

net_handler& net_handler::instance()
{
    static net_handler handler;
    return handler;
}

bool net_handler::init()
{
    return _add(clib::make_ref<net_update>());
}

void net_handler::asyc_connect(clib::net_manager* manager, std::string_view host, std::string_view port)
{
    manager_ = manager;
    host_ = host;
    port_ = port;
    connect();
}

void net_handler::connect()
{
    if (!manager_ || session_)
        return;
    session_ = manager_->create_client(this);
    if (!session_)
        return;
    session_->set_time_out(idle_time_out_ms);
    if (!session_->asyc_connect(host_.c_str(), port_.c_str()))
        session_.reset();
}

void net_handler::disconnect()
{
    if (session_)
        std::exchange(session_, nullptr)->close();
}

void net_handler::dispose()
{
    session_.reset();
    manager_ = nullptr;
}

void net_handler::connection(clib::session* peer)
{
    if (peer != session_)
        return;
    peer->close_delay(true);
    update_manager::get_instance().stop();
    script_file_net_state(state_script_, net_state::connected);
    update_manager::get_instance().start();
}

bool net_handler::receive(clib::session* peer, clib::npackage* package)
{
    return peer == session_ && sample_handle::receive(peer, package);
}

void net_handler::close(clib::session* peer)
{
    if (peer != session_)
        return;
    update_manager::get_instance().stop();
    session_.reset();
    script_file_net_state(state_script_, net_state::closed);
}

void net_handler::error(clib::session* peer, std::int32_t flags)
{
    if (peer != session_)
        return;
    session_.reset();
    script_file_net_state(state_script_,
                          flags & clib::session::connect_error ? net_state::connect_failed : net_state::failed);
}

} // namespace supdate
