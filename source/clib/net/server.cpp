#include "clib/net/server.h"

#include "clib/net/client.h"
#include "clib/net/factory.h"
#include "clib/net/ihandle.h"
#include "clib/net/service_pool.h"

namespace clib
{

server::server(service_wrap& service, const tcp_endpoint& endpoint, service_pool& pool, ihandle* handler,
               ifactory* factory)
    : pool_(pool),
      handler_(handler),
      factory_(factory_or_default(factory)),
      acceptor_(service, endpoint),
      endpoint_(acceptor_.get_endpoint())
{
    get_link()->visit([this](iclient_manager&) { start_accept(); });
}

server::~server()
{
    get_link()->cut();
    clear();
}

void server::update()
{
    // Taken first, so that a connection accepted during this step has no event before its `connection`.
    const vector<ref<nevent>> events = events_.take();
    for (const ref<session>& connection : clients_.apply_additions())
    {
        if (handler_)
            handler_->connection(connection.get());
    }
    for (ref<session>& connection : clients_.apply_removals())
        factory_->remove_client(std::move(connection));
    for (const ref<nevent>& event : events)
        event->nupdate();
}

void server::close_all_client()
{
    for (const ref<session>& connection : clients_.take_all())
    {
        connection->clear_send_package();
        connection->close();
    }
}

void server::clear()
{
    for (const ref<session>& connection : clients_.take_all())
        connection->dispose();
    events_.take();
}

/// Runs inside a visit of the link, whose lock so guards the acceptor. The accept does not keep the server alive.
void server::start_accept()
{
    service_wrap* const service = pool_.get_service();
    const ref<client> waiting = service ? factory_->create_client(*service, this, handler_, factory_.get()) : nullptr;
    if (!waiting)
        return;
    acceptor_.async_accept(waiting->socket(), [this, link = get_link(), waiting](bool ok)
                           { link->visit([&](iclient_manager&) { accept_handle(*waiting, ok); }); });
}

void server::accept_handle(client& connection, bool ok)
{
    if (ok)
    {
        connection.start_read();
        clients_.add(&connection);
    }
    start_accept();
}

} // namespace clib
