/*
 * Hands connections to the roster and events to the inbox for a later update; a null event is
 * refused, not queued.
 */
#include "clib/net/client_lists.h"

#include "clib/net/session.h"

namespace clib
{

void client_lists::add_client(session* connection)
{
    clients_.add(connection);
}

void client_lists::remove_client(std::uint32_t id)
{
    clients_.remove(id);
}

bool client_lists::add_event(nevent* event)
{
    if (event)
        events_.add(event);
    return event != nullptr;
}

} // namespace clib
