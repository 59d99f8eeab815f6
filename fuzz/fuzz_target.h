// What a fuzz target defines; including this header makes the file a libFuzzer program.
#pragma once

#include "platform/log_sink.h"
#include "support/temp_folder.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <vector>

namespace fuzz
{

/// Well-formed inputs for the fuzzer to start from, made with the tests' format writers.
std::vector<std::string> seeds();

/// Hands one input to the code under test.
void run(std::span<const std::uint8_t> input);

} // namespace fuzz

// NOLINTBEGIN(misc-definitions-in-headers)

/// Silences the log, and writes the seeds into the corpus folder that FENRA_FUZZ_CORPUS names.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Some targets never destroy their fixtures, so all temporary files go into one folder that is removed at exit.
    static const test::temp_folder scratch;
    setenv("TMPDIR", scratch.path().c_str(), 1);

    platform::set_log_sink([](platform::log_priority, std::string_view, std::string_view) {});
    if (const char* corpus = std::getenv("FENRA_FUZZ_CORPUS"))
    {
        int number = 0;
        for (const std::string& seed : fuzz::seeds())
            std::ofstream(std::filesystem::path(corpus) / ("seed-" + std::to_string(++number)), std::ios::binary)
                << seed;
    }
    return 0;
}

/// Fontconfig links its blocks by offsets, which the leak checker cannot follow while the fonts are still in use.
extern "C" const char* __lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier)
{
    return "leak:libfontconfig.so";
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::run({data, size});
    return 0;
}

// NOLINTEND(misc-definitions-in-headers)
