/*
 * Runs the chosen benchmarks with a reporter that also keeps the lowest time per iteration under
 * each name, then prints the registered ratios. ReportRuns() fills the map that print() reads, so
 * the ratios have to come after the run. The exit code is 2 for unknown arguments and 1 if a run
 * reported an error; a missed aim doesn't change it.
 */
#include "support/comparison.h"

#include <cstdio>
#include <map>

namespace
{

/// Prints as usual, and keeps each benchmark's best time: noise only ever adds.
class comparing_reporter : public benchmark::ConsoleReporter
{
public:
    comparing_reporter() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
        {
            failed_ |= run.error_occurred;
            // Repetitions also yield aggregates such as the mean, which are not measurements of
            // their own.
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            const std::string& arguments = run.run_name.args;
            // Put together from two parts only, without the suffixes that settings such as
            // UseRealTime add. A comparison can therefore say "socket_to_lua" or
            // "playing/usual/500".
            const std::string name = run.run_name.function_name + (arguments.empty() ? "" : "/" + arguments);
            // The time is the sum over all iterations in seconds: 0.5 s over 1,000 iterations
            // gives 500,000 ns.
            const double nanoseconds = run.real_accumulated_time * 1e9 / static_cast<double>(run.iterations);
            // try_emplace keeps an earlier entry, so the first run sets the value and later ones
            // can only lower it.
            double& best = best_times_.try_emplace(name, nanoseconds).first->second;
            best = std::min(best, nanoseconds);
        }
    }

    void print(const bench::comparison& pair) const
    {
        const auto subject = best_times_.find(pair.subject);
        const auto baseline = best_times_.find(pair.baseline);
        // A filter on the command line can leave out either side, and then there is no ratio to
        // print.
        if (subject == best_times_.end() || baseline == best_times_.end())
            return;
        const double ratio = subject->second / baseline->second;
        std::printf("=> %s: %.1f ns beside %.1f ns (%s), %.2f times; the aim is at most %.2f%s\n", pair.title.c_str(),
                    subject->second, baseline->second, pair.baseline.c_str(), ratio, pair.limit,
                    ratio > pair.limit ? "  MISSED" : "");
    }

    bool failed() const { return failed_; }

private:
    std::map<std::string, double> best_times_;
    bool failed_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 2;

    comparing_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const bench::comparison* pair : bench::comparison::all())
        reporter.print(*pair);
    benchmark::Shutdown();
    return reporter.failed() ? 1 : 0;
}
