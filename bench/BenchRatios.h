#pragma once
// Runs the registered benchmarks and prints, for each kind of work, how the game's way
// compares with the bare one it is measured against.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> ns;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Iteration) ns[r.benchmark_name()] = r.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

// Each work W is timed as W + gameSuffix and W + bareSuffix.
inline int runAndPrintRatios(int& argc, char** argv, std::initializer_list<const char*> works,
                             const char* gameSuffix, const char* bareSuffix, const char* title, double limit) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\n%s (should stay within %.0fx):\n", title, limit);
    bool within = true;
    for (const char* work : works) {
        const auto v = reporter.ns.find(std::string(work) + gameSuffix);
        const auto b = reporter.ns.find(std::string(work) + bareSuffix);
        if (v == reporter.ns.end() || b == reporter.ns.end() || b->second <= 0) continue;
        const double ratio = v->second / b->second;
        within = within && ratio <= limit;
        std::printf("  %-8s %6.2fx\n", work, ratio);
    }
    std::printf(within ? "all within %.0fx\n" : "SOME ABOVE %.0fx\n", limit);
    benchmark::Shutdown();
    return 0;
}

}  // namespace bench
