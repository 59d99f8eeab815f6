// The I/O services and the threads that run them. `get_service` is for any thread, the rest for the pool's owner.
#pragma once

#include "clib/net/io_service.h"

#include <mutex>
#include <thread>

namespace clib
{

/// The body of an I/O thread.
class service_run
{
public:
    explicit service_run(service_wrap* service) : service_(service) {}

    /// Runs the service until it is stopped, or until a completion throws.
    void run() const;
    void operator()() const { run(); }

private:
    ref<service_wrap> service_;
};

class service_pool : public refobject
{
public:
    /// Throws a `std::runtime_error` for no services.
    explicit service_pool(std::uint32_t service_count);
    ~service_pool() override;

    /// The services in turn, starting with the second; null after `dispose`.
    service_wrap* get_service();

    /// Starts that many threads for each service, unless the pool is running.
    void run(std::uint32_t threads_per_service);

    /// Joins the threads. Work that is waiting stays for the next `run`.
    void stop();

    /// Stops, and lets go of the services and of their waiting work.
    void dispose();

    /// A pool never ends by itself.
    bool is_exit() const { return false; }

private:
    std::mutex mutex_; // for the turn; the services change only while no thread runs
    std::size_t turn_ = 0;
    vector<ref<service_wrap>> services_;
    vector<std::thread> threads_;
};

} // namespace clib
