// Listens on an endpoint and holds the connections that it accepts. It accepts on an I/O thread; `update` calls the
// handler on the main thread.
#pragma once

#include "clib/net/client_lists.h"
#include "clib/net/io_service.h"

namespace clib
{

class client;
class ifactory;
class ihandle;
class service_pool;

class server : public client_lists, public refobject
{
public:
    /// Accepted connections run on the services of `pool`. Throws as `tcp_acceptor` does when it cannot listen.
    server(service_wrap& service, const tcp_endpoint& endpoint, service_pool& pool, ihandle* handler,
           ifactory* factory);
    ~server() override;

    std::uint32_t get_id() const { return static_cast<std::uint32_t>(get_pid()); }

    /// Where it listens, with the port that the system chose for port 0.
    const tcp_endpoint& get_endpoint() const { return endpoint_; }

    /// Reports the new connections in the order they were accepted, then delivers the events.
    void update();

    /// Closes every connection, without what it had queued, and lets go of it. Any thread.
    void close_all_client();

    /// Lets go of every connection without events; for a teardown.
    void clear();

private:
    void start_accept();
    void accept_handle(client& connection, bool ok);

    service_pool& pool_;
    ihandle* const handler_;
    const ref<ifactory> factory_;
    tcp_acceptor acceptor_;
    const tcp_endpoint endpoint_;
};

} // namespace clib
