// Makes connections, servers and packets, so that a protocol can bring classes of its own. Called on any thread.
#pragma once

#include "clib/memory/refobject.h"

namespace clib
{

class client;
class iclient_manager;
class ihandle;
class npackage;
class npackage_header;
class server;
class service_pool;
class service_wrap;
class session;
struct tcp_endpoint;

class ifactory : public refobject
{
public:
    virtual ref<server> create_server(service_wrap& service, const tcp_endpoint& endpoint, service_pool* pool,
                                      ihandle* handler, ifactory* factory) = 0;
    virtual ref<client> create_client(service_wrap& service, iclient_manager* manager, ihandle* handler,
                                      ifactory* factory) = 0;

    /// Take back what a manager no longer holds.
    virtual void remove_client(ref<session> connection) = 0;
    virtual void remove_server(ref<server> listener) = 0;

    virtual ref<npackage_header> create_header(client* connection) = 0;
    virtual ref<npackage> create_package(client* connection) = 0;
};

/// Makes the plain classes.
class sample_factory : public ifactory
{
public:
    /// Null without a pool. The server listens on the pool's next service.
    ref<server> create_server(service_wrap& service, const tcp_endpoint& endpoint, service_pool* pool, ihandle* handler,
                              ifactory* factory) override;

    /// Null without a manager.
    ref<client> create_client(service_wrap& service, iclient_manager* manager, ihandle* handler,
                              ifactory* factory) override;

    void remove_client(ref<session> connection) override;
    void remove_server(ref<server> listener) override;

    ref<npackage_header> create_header(client* connection) override;
    ref<npackage> create_package(client* connection) override;
};

/// `factory`, or a `sample_factory` in place of null.
ref<ifactory> factory_or_default(ifactory* factory);

} // namespace clib
