// A running network manager, and a handler that writes down what it is told.
#pragma once

#include "clib/net/ihandle.h"
#include "clib/net/net_manager.h"
#include "support/loopback.h"
#include "support/wait.h"

#include <gmock/gmock.h>

namespace test
{

class recording_handler : public clib::ihandle
{
public:
    void connection(clib::session* peer) override { note(peer, "connection"); }
    void close(clib::session* peer) override { note(peer, "close"); }
    void error(clib::session* peer, std::int32_t flags) override { note(peer, "error " + std::to_string(flags)); }
    void send_empty(clib::session* peer) override { note(peer, "send_empty"); }
    void time_out(clib::session* peer) override { note(peer, "time_out"); }

    bool receive(clib::session* peer, clib::npackage* package) override
    {
        note(peer, std::to_string(package->get_id()) + ":" + std::string{clib::as_text(package->written())});
        return true;
    }

    std::vector<std::string> events;
    std::function<void(clib::session&)> after_each;

private:
    void note(clib::session* peer, std::string event)
    {
        events.push_back(std::move(event));
        if (after_each)
            after_each(*peer);
    }
};

inline bool send(clib::session& connection, std::uint32_t id, std::string_view body = "")
{
    const auto package = connection.create_message(id);
    package->write_bytes(body.data(), body.size());
    return connection.send(package.get());
}

class net_fixture : public testing::Test
{
public:
    explicit net_fixture(std::uint32_t services = 1, std::uint32_t threads = 1)
    {
        manager->init(services, threads);
        manager->start_run();
    }

    bool run_until(const std::function<bool()>& condition)
    {
        return eventually(
            [&]
            {
                manager->update(0);
                return condition();
            });
    }

    /// Runs frames until the handler has heard `last`, and takes all that it has heard.
    std::vector<std::string> events_until(std::string_view last)
    {
        run_until([&] { return std::ranges::count(handler.events, last) > 0; });
        return std::exchange(handler.events, {});
    }

    /// Runs frames until only the test holds the connection, and takes what the handler has heard.
    std::vector<std::string> events_until_dropped(const clib::session& connection)
    {
        EXPECT_TRUE(run_until([&] { return connection.get_ref_count() == 1; }));
        return std::exchange(handler.events, {});
    }

    std::pair<clib::ref<clib::client>, peer> connect()
    {
        auto connection = manager->create_client(&handler);
        EXPECT_TRUE(connection->connect("127.0.0.1", far_side.port().c_str()));
        return {std::move(connection), far_side.accept()};
    }

    recording_handler handler;
    listener far_side;
    clib::ref<clib::net_manager> manager = clib::make_ref<clib::net_manager>();
};

} // namespace test
