/*
 * Makes the plain server, connection and packet classes. A missing pool or manager gives null
 * instead of an object, so callers must test the result.
 */
#include "clib/net/factory.h"

#include "clib/net/client.h"
#include "clib/net/server.h"
#include "clib/net/service_pool.h"

namespace clib
{

ref<server> sample_factory::create_server(service_wrap& /*service*/, const tcp_endpoint& endpoint, service_pool* pool,
                                          ihandle* handler, ifactory* factory)
{
    // The service argument goes unused. A pool that gives null also ends in a null server.
    service_wrap* const service = pool ? pool->get_service() : nullptr;
    return service ? make_ref<server>(*service, endpoint, *pool, handler, factory) : nullptr;
}

ref<client> sample_factory::create_client(service_wrap& service, iclient_manager* manager, ihandle* handler,
                                          ifactory* factory)
{
    return manager ? make_ref<client>(service, manager, handler, factory) : nullptr;
}

// This factory keeps no record of what it made, so nothing needs taking back.
void sample_factory::remove_client(ref<session> /*connection*/) {}

void sample_factory::remove_server(ref<server> /*listener*/) {}

ref<npackage_header> sample_factory::create_header(client* /*connection*/)
{
    return make_ref<npackage_header>();
}

ref<npackage> sample_factory::create_package(client* /*connection*/)
{
    return make_ref<npackage>();
}

ref<ifactory> factory_or_default(ifactory* factory)
{
    // Callers must keep the result, since nothing else here holds a new default factory.
    return factory ? ref<ifactory>{factory} : make_ref<sample_factory>();
}

} // namespace clib
