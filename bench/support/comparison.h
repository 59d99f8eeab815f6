// Speed is stated as a ratio between two benchmarks of the same run, which means the same on any machine.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace bench
{

/// Declared at namespace scope; the ratio is printed after the benchmarks have run.
///
///     const bench::comparison pools{"small block, unlocked pools", "unlocked_pools", "malloc_and_free", 1.0};
struct comparison
{
    /// `subject` and `baseline` are benchmark names, with their arguments ("decode/1000"). The aim is that an
    /// iteration of the subject takes at most `limit` times the wall-clock time of one of the baseline.
    comparison(std::string title, std::string subject, std::string baseline, double limit);

    static std::vector<const comparison*>& all();

    std::string title;
    std::string subject;
    std::string baseline;
    double limit;
};

} // namespace bench
