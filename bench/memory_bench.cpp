#include "clib/memory/memory_manager.h"
#include "support/comparison.h"

#include <array>
#include <cstdlib>
#include <thread>

namespace
{

/// One iteration takes and gives back a handful of blocks of the sizes that scripts and strings ask for.
void churn(benchmark::State& state, auto get, auto release)
{
    std::thread{[] {}}.join(); // the C library skips its locking until a process has had a second thread

    constexpr std::array<std::size_t, 8> sizes{16, 24, 40, 56, 32, 64, 120, 200};
    std::array<void*, sizes.size()> blocks{};
    for ([[maybe_unused]] auto _ : state)
    {
        for (std::size_t index = 0; index < sizes.size(); ++index)
            blocks[index] = get(sizes[index]);
        benchmark::DoNotOptimize(blocks);
        for (void* block : blocks)
            release(block);
    }
}

void malloc_and_free(benchmark::State& state)
{
    churn(
        state, [](std::size_t size) { return std::malloc(size); }, [](void* block) { std::free(block); });
}

void pools(benchmark::State& state, bool locked)
{
    clib::memory_manager manager{clib::memory_manager::default_class_count, locked};
    churn(
        state, [&](std::size_t size) { return manager.get_memory(size); },
        [&](void* block) { manager.release_memory(block); });
}

BENCHMARK(malloc_and_free);
BENCHMARK_CAPTURE(pools, unlocked, false);
BENCHMARK_CAPTURE(pools, locked, true);

const bench::comparison unlocked{"small blocks from Lua's pools", "pools/unlocked", "malloc_and_free", 1.0};
const bench::comparison locked{"small blocks from the shared pools", "pools/locked", "malloc_and_free", 5.0};

} // namespace
