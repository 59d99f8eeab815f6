// Owns the connections, the servers and the I/O threads, and hands their events to the main thread once a frame.
// `lazy_stop`, `stop_run` and the additions and removals are for any thread, the rest for the main thread.
#pragma once

#include "clib/net/client.h"
#include "clib/net/client_lists.h"
#include "clib/time/process.h"

namespace clib
{

class server;
class service_pool;

class net_manager : public client_lists, public process, public refobject
{
public:
    net_manager();
    ~net_manager() override;

    /// Makes the pool, in place of an earlier one and its connections. No thread runs yet.
    bool init(std::uint32_t service_count, std::uint32_t threads_per_service);

    /// Cancels a lazy stop, and starts the threads. False without a pool, or when they were started before.
    bool start_run();
    void run();

    /// Runs `stop_run` after that many milliseconds, even if no frame runs meanwhile, unless `start_run` comes first.
    void lazy_stop(std::int32_t milliseconds);

    /// Closes and drops every connection and server. The handlers still get their events, and the threads run on.
    bool stop_run();

    /// Joins the threads and drops everything, without events.
    void dispose();

    /// Applies the removals, then the additions, then calls the handlers.
    void update(std::uint32_t elapsed) override;

    /// Null without a pool. `factory` stands in for the manager's.
    ref<client> create_client(ihandle* handler, ifactory* factory = nullptr);

    /// Listens on every IPv4 address when `address` is empty. Null without a port or a pool. Throws a
    /// `std::system_error` when the address does not resolve or cannot be listened on.
    ref<server> create_server(const char* address, const char* port, ihandle* handler, ifactory* factory = nullptr);

    void add_server(server* listener);
    void remove_server(std::uint32_t id);

    /// Null keeps the present factory.
    void set_factory(ifactory* factory);
    service_pool* get_service_pool() const { return pool_.get(); }

private:
    void check_deadline(std::uint64_t wait);
    void close_all();
    void release_pool();

    ref<service_pool> pool_;
    std::uint32_t threads_per_service_ = 0;
    roster<server> servers_;

    std::mutex mutex_; // for what follows, which only the main thread replaces
    bool running_ = false;
    ref<ifactory> factory_;
    std::optional<io_timer> stop_timer_;
};

} // namespace clib
