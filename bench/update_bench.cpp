/*
 * Fetches the same 64 files of 1 MiB from one test server in two ways: through the client's Lua
 * updater, and through a single curl handle whose files are written and synced one after another.
 * The second is the yardstick for the first. Server and client are function-local statics that
 * outlive a single benchmark run, so their setup is not repeated. Lua counts finished files in the
 * global `arrived`, which the C++ side polls between frames.
 */
#include "support/client.h"
#include "support/comparison.h"
#include "support/formats/update_files.h"
#include "support/http_server.h"

#include <curl/curl.h>
#include <lua.hpp>
#include <unistd.h>

#include <chrono>
#include <random>

namespace
{

constexpr int file_count = 64;
constexpr std::size_t file_size = 1 << 20;

std::string name_of(int index)
{
    return "file" + std::to_string(index);
}

test::http_server& server()
{
    static test::http_server instance;
    // The initialiser of a static runs once, so the files are generated and registered on the
    // first call alone.
    [[maybe_unused]] static const bool filled = []
    {
        std::string content(file_size, '\0');
        // A default-constructed generator has a fixed seed: every run serves the same bytes.
        std::ranges::generate(content, [random = std::mt19937{}]() mutable { return static_cast<char>(random()); });
        for (int index = 0; index < file_count; ++index)
            instance.serve("/1/" + name_of(index), test::update_container(name_of(index), content));
        return true;
    }();
    return instance;
}

test::client& client()
{
    static auto* const instance = new test::client; // a process has one, and every repetition needs it
    return *instance;
}

bool all_arrived()
{
    lua_getglobal(client().state(), "arrived");
    const bool all = lua_tointeger(client().state(), -1) == file_count;
    // Takes the value pushed by `lua_getglobal` off again; this runs once per frame and would
    // otherwise grow the Lua stack.
    lua_pop(client().state(), 1);
    return all;
}

void updater(benchmark::State& state)
{
    using clock = std::chrono::steady_clock;
    client().run("gupdate.set_device_id(1) gupdate.set_default_url('" + server().url() + "')");
    clock::duration longest_frame{};
    for ([[maybe_unused]] auto _ : state)
    {
        // The 64 here must equal `file_count`, or the loop below would never see the count it
        // waits for. The names run from `file0` to `file63`, and `arrived` is reset before the
        // request so that an earlier iteration's count cannot end the wait.
        client().run(R"(
            local names = {}
            for index = 1, 64 do names[index] = "file" .. index - 1 end
            function on_file(path, ok) arrived = arrived + 1 assert(ok) end
            arrived = 0
            gupdate.http_add_group(1, nil, "on_file", names)
        )");
        while (!all_arrived())
        {
            const clock::time_point start = clock::now();
            client().step();
            longest_frame = std::max(longest_frame, clock::now() - start);
        }
    }
    state.counters["longest_frame_ms"] = std::chrono::duration<double, std::milli>{longest_frame}.count();
}

void bare_curl(benchmark::State& state)
{
    const test::temp_folder folder;
    const std::string base = server().url("/1/");
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer{curl_easy_init(), curl_easy_cleanup};
    for ([[maybe_unused]] auto _ : state)
    {
        for (int index = 0; index < file_count; ++index)
        {
            std::FILE* const file = std::fopen(folder.path(name_of(index)).c_str(), "wb");
            curl_easy_setopt(transfer.get(), CURLOPT_URL, (base + name_of(index)).c_str());
            curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, file);
            if (curl_easy_perform(transfer.get()) != CURLE_OK)
                state.SkipWithError("a transfer failed");
            // Flushing hands stdio's buffer to the kernel, and only then can `fsync` bring all of
            // it to the disk.
            std::fflush(file);
            fsync(fileno(file));
            std::fclose(file);
        }
    }
}

// Wall-clock time, because waiting for the network and the disk uses hardly any CPU time.
BENCHMARK(updater)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(bare_curl)->UseRealTime()->Unit(benchmark::kMillisecond);

const bench::comparison download{"64 MiB in 64 files fetched, verified and written", "updater", "bare_curl", 2.0};

} // namespace
