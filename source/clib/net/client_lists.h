// What a manager or a server keeps of its connections: the roster and the events that they leave for the main
// thread. Any thread may add; the holder applies them in its update.
#pragma once

#include "clib/net/iclient_manager.h"
#include "clib/net/roster.h"

namespace clib
{

class client_lists : public iclient_manager
{
public:
    void add_client(session* connection) final;
    void remove_client(std::uint32_t id) final;
    bool add_event(nevent* event) final;

protected:
    roster<session> clients_;
    inbox<ref<nevent>> events_;
};

} // namespace clib
