#include "clib/net/net_manager.h"

#include "clib/net/factory.h"
#include "clib/net/server.h"
#include "clib/net/service_pool.h"

#include <charconv>

namespace clib
{
namespace
{

tcp_endpoint listening_endpoint(service_wrap& service, std::string_view address, std::string_view port)
{
    if (address.empty())
    {
        tcp_endpoint any{"0.0.0.0"};
        std::from_chars(port.data(), port.data() + port.size(), any.port);
        return any;
    }
    std::error_code error;
    const vector<tcp_endpoint> endpoints = tcp_endpoint::resolve(service, address, port, error);
    if (endpoints.empty())
        throw std::system_error{error, "resolve"};
    return endpoints.front();
}

} // namespace

net_manager::net_manager() = default;

net_manager::~net_manager()
{
    get_link()->cut();
    dispose();
}

bool net_manager::init(std::uint32_t service_count, std::uint32_t threads_per_service)
{
    release_pool();
    pool_ = make_ref<service_pool>(service_count);
    threads_per_service_ = threads_per_service;

    const std::lock_guard lock{mutex_};
    factory_ = factory_or_default(factory_.get());
    stop_timer_.emplace(*pool_->get_service());
    return true;
}

bool net_manager::start_run()
{
    const std::lock_guard lock{mutex_};
    if (stop_timer_)
        stop_timer_->cancel();
    if (!pool_ || std::exchange(running_, true))
        return false;
    run();
    return true;
}

void net_manager::run()
{
    if (pool_)
        pool_->run(threads_per_service_);
}

void net_manager::lazy_stop(std::int32_t milliseconds)
{
    // The wait cannot outlive the manager, which joins the threads before it goes.
    const std::lock_guard lock{mutex_};
    if (stop_timer_)
        stop_timer_->start(std::chrono::milliseconds{milliseconds},
                           [this](std::uint64_t wait) { check_deadline(wait); });
}

void net_manager::check_deadline(std::uint64_t wait)
{
    const std::lock_guard lock{mutex_};
    if (running_ && stop_timer_->is_current(wait))
        close_all();
}

bool net_manager::stop_run()
{
    const std::lock_guard lock{mutex_};
    close_all();
    return true;
}

void net_manager::close_all()
{
    for (ref<session>& connection : clients_.take_all())
    {
        connection->clear_send_package();
        connection->close();
        if (factory_)
            factory_->remove_client(std::move(connection));
    }
    for (ref<server>& listener : servers_.take_all())
    {
        listener->close_all_client();
        if (factory_)
            factory_->remove_server(std::move(listener));
    }
}

void net_manager::dispose()
{
    release_pool();
    const std::lock_guard lock{mutex_};
    running_ = false;
    factory_ = nullptr;
}

void net_manager::release_pool()
{
    if (pool_)
        pool_->stop();

    const std::lock_guard lock{mutex_};
    stop_timer_.reset();
    for (ref<session>& connection : clients_.take_all())
    {
        connection->dispose();
        if (factory_)
            factory_->remove_client(std::move(connection));
    }
    for (ref<server>& listener : servers_.take_all())
    {
        listener->clear();
        if (factory_)
            factory_->remove_server(std::move(listener));
    }
    events_.take();
    if (pool_)
        std::exchange(pool_, nullptr)->dispose();
}

void net_manager::update(std::uint32_t /*elapsed*/)
{
    clients_.apply_removals();
    for (const ref<server>& listener : servers_.apply_removals())
        listener->close_all_client();
    clients_.apply_additions();
    servers_.apply_additions();

    for (const ref<session>& connection : clients_.snapshot())
        connection->nupdate();
    for (const ref<server>& listener : servers_.snapshot())
        listener->update();
    for (const ref<nevent>& event : events_.take())
        event->nupdate();
}

ref<client> net_manager::create_client(ihandle* handler, ifactory* factory)
{
    ifactory* const maker = factory ? factory : factory_.get();
    service_wrap* const service = pool_ && maker ? pool_->get_service() : nullptr;
    if (!service)
        return nullptr;
    ref<client> connection = maker->create_client(*service, this, handler, maker);
    add_client(connection.get());
    return connection;
}

ref<server> net_manager::create_server(const char* address, const char* port, ihandle* handler, ifactory* factory)
{
    ifactory* const maker = factory ? factory : factory_.get();
    service_wrap* const service = pool_ && maker && !text_or_empty(port).empty() ? pool_->get_service() : nullptr;
    if (!service)
        return nullptr;
    const tcp_endpoint endpoint = listening_endpoint(*service, text_or_empty(address), port);
    ref<server> listener = maker->create_server(*service, endpoint, pool_.get(), handler, maker);
    add_server(listener.get());
    return listener;
}

void net_manager::add_server(server* listener)
{
    servers_.add(listener);
}

void net_manager::remove_server(std::uint32_t id)
{
    servers_.remove(id);
}

void net_manager::set_factory(ifactory* factory)
{
    const std::lock_guard lock{mutex_};
    if (factory)
        factory_ = factory;
}

} // namespace clib
