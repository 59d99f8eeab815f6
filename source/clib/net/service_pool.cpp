#include "clib/net/service_pool.h"

#include "clib/log/log.h"

#include <stdexcept>

namespace clib
{

void service_run::run() const
{
    try
    {
        if (service_)
            service_->run();
    }
    catch (const std::exception& failure)
    {
        log::print_error("a network thread has ended: %s", failure.what());
    }
    catch (...)
    {
        log::print_error("a network thread has ended");
    }
}

service_pool::service_pool(std::uint32_t service_count)
{
    if (service_count == 0)
        throw std::runtime_error{"service_pool size is 0"};
    while (services_.size() < service_count)
        services_.push_back(make_ref<service_wrap>());
}

service_pool::~service_pool()
{
    dispose();
}

service_wrap* service_pool::get_service()
{
    const std::lock_guard lock{mutex_};
    if (services_.empty())
        return nullptr;
    turn_ = (turn_ + 1) % services_.size();
    return services_[turn_].get();
}

void service_pool::run(std::uint32_t threads_per_service)
{
    if (!threads_.empty())
        return;
    for (const ref<service_wrap>& service : services_)
    {
        service->restart();
        for (std::uint32_t started = 0; started < threads_per_service; ++started)
            threads_.emplace_back(service_run{service.get()});
    }
}

void service_pool::stop()
{
    for (const ref<service_wrap>& service : services_)
        service->stop();
    for (std::thread& thread : threads_)
        thread.join();
    threads_.clear();
}

void service_pool::dispose()
{
    stop();
    // Waiting completions hold their connections, which hold their services.
    for (const ref<service_wrap>& service : services_)
        service->shut_down();
    const std::lock_guard lock{mutex_};
    services_.clear();
}

} // namespace clib
