#pragma once
// Runs the registered benchmarks and prints, for each (subject, baseline) pair of names, the
// ratio of their real time per iteration as measured in this run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace noxbench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // The median over repetitions when there are several, else the single run.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median") times[r.run_name.function_name] = r.GetAdjustedRealTime();
            else if (r.run_type == Run::RT_Iteration && !times.count(r.run_name.function_name))
                times[r.run_name.function_name] = r.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

// pairs: {subject, baseline}; prints subject/baseline (time ratio: below 1 is faster).
// Runs 7 repetitions, interleaved in random order so that a load change on the machine hits
// subject and baseline alike, and reports their medians, unless the command line says
// otherwise.
inline int RunWithRatios(int argc, char** argv, const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::vector<char*> args(argv, argv + argc);
    static char repetitions[] = "--benchmark_repetitions=7";
    static char aggregates[] = "--benchmark_report_aggregates_only=true";
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    bool given = false;
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind("--benchmark_repetitions", 0) == 0) given = true;
    if (!given) {
        args.push_back(repetitions);
        args.push_back(aggregates);
        args.push_back(interleave);
    }
    argc = static_cast<int>(args.size());
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nratios (time of subject / time of baseline, same run):\n");
    for (const auto& [subject, baseline] : pairs) {
        auto s = reporter.times.find(subject), b = reporter.times.find(baseline);
        if (s == reporter.times.end() || b == reporter.times.end() || b->second <= 0) continue;
        std::printf("  %-40s / %-40s = %.2f\n", subject.c_str(), baseline.c_str(), s->second / b->second);
    }
    benchmark::Shutdown();
    return 0;
}

}  // namespace noxbench
