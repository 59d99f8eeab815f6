// Plays the example game hard for a long time, outside CTest; scripts/soak runs it.
#include "clib/file/file_db_manager.h"
#include "engine/render/texture.h"
#include "support/client.h"
#include "support/loopback.h"
#include "support/village.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

namespace
{

using std::chrono::steady_clock;

/// The most that was seen of each over some rounds.
struct footprint
{
    std::size_t resident_kib = 0;
    std::size_t textures = 0;
    std::size_t descriptors = 0;
    std::size_t threads = 0;

    void sample()
    {
        // Counts the entries of a folder. In /proc/self/fd that includes the descriptor which the
        // iteration itself holds open, the same one extra in each sample.
        const auto entries = [](const char* folder) -> std::size_t
        { return std::distance(std::filesystem::directory_iterator{folder}, {}); };
        std::size_t pages = 0;
        // The first number in statm is the whole address space and the second the resident part,
        // both in pages. Reading twice into one variable leaves the second; 1000 pages of 4096
        // bytes then make 4000 KiB.
        std::ifstream{"/proc/self/statm"} >> pages >> pages;
        resident_kib = std::max(resident_kib, pages * sysconf(_SC_PAGESIZE) / 1024);
        textures = std::max(textures, engine::texture::list().size());
        descriptors = std::max(descriptors, entries("/proc/self/fd"));
        threads = std::max(threads, entries("/proc/self/task"));
    }
};

// Begins with a line break, which ends the assignment to round that the test puts in front. Lua
// counts from 1, hence the + 1: with 3 places, rounds 0 to 3 go to places 1, 2, 3 and 1.
const char* const one_round = R"(
    local spot = world.places[round % #world.places + 1]
    map_mgr.change_map("map/village.smd", spot.x, spot.y, true)
    hero.arrive("Lin " .. round % 10, spot.x, spot.y)
    hero.walk_to(world.start.x, world.start.y)

    local screen = smanager.load_lib("ui/village:panel")
    screen:show()
    local session, events = gnet.async_connect("127.0.0.1", port), record("on_net")
    gnet.set_net_event("on_net", nil, "on_net")
    wait_until(function() return events[1] end)
    wait_frames(20)

    gnet.close(session)
    screen:hide()
    wait_until(function() return events[2] end)
    collectgarbage()
)";

TEST(soak, nothing_grows_after_the_warm_up)
{
    const char* const setting = std::getenv("FENRA_SOAK_SECONDS");
    // Four quarters of whole seconds: 600 gives 150 each, 10 gives 2, and a value below 4 gives
    // quarters in which no round is played.
    const std::chrono::seconds stretch{(setting ? std::stoi(setting) : 600) / 4};
    const test::listener server;
    test::client client{960, 640};
    for (const auto& [name, content] : test::village_files())
        client.roots().ship(name == "d.jpg" ? "d.res" : name, content);
    const auto pack = clib::file_read_db::create();
    ASSERT_TRUE(pack->load("d.res") && clib::file_db_manager::get_instance().add(pack.get()));
    client.run("expect(gscript.run('logic/e.sd')) port = " + server.port());

    std::array<footprint, 4> quarters;
    int round = 0;
    for (footprint& quarter : quarters)
    {
        // The clock is looked at between rounds only, so a round once begun is finished. After a
        // failure the remaining quarters play nothing.
        for (const auto end = steady_clock::now() + stretch; steady_clock::now() < end && !HasFailure(); ++round)
        {
            client.run("round = " + std::to_string(round) + one_round);
            server.accept();
            if (round % 5 == 0)
                client.lose_context();
            quarter.sample();
        }
        std::printf("after %d rounds: %zu KiB resident, %zu textures, %zu descriptors, %zu threads\n", round,
                    quarter.resident_kib, quarter.textures, quarter.descriptors, quarter.threads);
    }

    const footprint& warm = quarters[1];
    const footprint& last = quarters.back();
    // A twentieth more may be used: 200000 KiB may become 210000. The tenth for textures is
    // rounded down, so 35 may become 38, but fewer than 10 may not grow.
    EXPECT_LE(last.resident_kib, warm.resident_kib + warm.resident_kib / 20);
    EXPECT_LE(last.textures, warm.textures + warm.textures / 10);
    EXPECT_LE(last.descriptors, warm.descriptors + 2);
    EXPECT_LE(last.threads, warm.threads);
}

} // namespace
