#include "clib/file/file_content.h"
#include "support/comparison.h"
#include "support/file_roots.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <random>

namespace
{

constexpr std::size_t entry_count = 10000;
constexpr std::size_t entry_size = 4096;

using entry_buffer = std::vector<std::uint8_t>;

/// The same contents twice: as entries of the pack, and as files of their own.
struct resources
{
    resources()
    {
        test::named_files entries;
        for (std::size_t index = 0; index < entry_count; ++index)
        {
            const std::string name = "images/" + std::to_string(index) + ".png";
            entries.emplace_back(name, std::string(entry_size, static_cast<char>(index)));
            names.push_back(name);
            paths.push_back(roots.write("loose/" + name, entries.back().second));
        }
        roots.pack(entries);
    }

    test::file_roots roots;
    std::vector<std::string> names;
    std::vector<std::string> paths;
};

/// Each entry is read once before the timing starts, so both sides find the system's caches warm.
void read_at_random(benchmark::State& state, std::vector<std::string> resources::*which,
                    void (*read)(const std::string&, entry_buffer&))
{
    static const resources shared;
    entry_buffer buffer(entry_size);
    for (const std::string& name : shared.*which)
        read(name, buffer);

    std::minstd_rand random;
    for ([[maybe_unused]] auto _ : state)
    {
        read((shared.*which)[random() % entry_count], buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
}

void read_own_file(const std::string& path, entry_buffer& buffer)
{
    const int file = open(path.c_str(), O_RDONLY);
    benchmark::DoNotOptimize(read(file, buffer.data(), buffer.size()));
    close(file);
}

/// Through the whole lookup, and with a copy that most callers don't need.
void read_pack_entry(const std::string& name, entry_buffer& buffer)
{
    const auto entry = clib::file_util::file_content::load(name);
    std::memcpy(buffer.data(), entry.bytes().data(), entry.bytes().size());
}

BENCHMARK_CAPTURE(read_at_random, own_file, &resources::paths, read_own_file);
BENCHMARK_CAPTURE(read_at_random, pack, &resources::names, read_pack_entry);

const bench::comparison pack{"a 4 KiB entry of a pack of 10,000", "read_at_random/pack", "read_at_random/own_file",
                             1.0 / 3};

} // namespace
