#pragma once

// Google Benchmark's console output, plus each benchmark's real time kept by name, so that a
// program can print its figures beside their floors once all have run. With repetitions in
// random interleaving (the programs' default), a busy machine slows a figure and its floor
// alike, and the median is kept.

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                seconds_[name] = run.real_accumulated_time / double(run.iterations);
            else if (run.run_type == Run::RT_Iteration && run.repetitions <= 1)
                seconds_[name] = run.real_accumulated_time / double(run.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Real time per iteration by the name the benchmark was registered with; 0 when it did not
    // run (filtered out or failed).
    double seconds(const std::string& name) const {
        auto found = seconds_.find(name);
        return found == seconds_.end() ? 0 : found->second;
    }
    double milliseconds(const std::string& name) const { return seconds(name) * 1e3; }
    double microseconds(const std::string& name) const { return seconds(name) * 1e6; }

private:
    std::map<std::string, double> seconds_;
};

// argv with the defaults before the caller's own flags (a later flag wins): five repetitions
// in random interleaving, aggregates shown.
inline std::vector<char*> withDefaultFlags(int argc, char** argv) {
    static std::string repetitions = "--benchmark_repetitions=5";
    static std::string interleaving = "--benchmark_enable_random_interleaving=true";
    static std::string aggregates = "--benchmark_display_aggregates_only=true";
    std::vector<char*> args{argv[0], repetitions.data(), interleaving.data(), aggregates.data()};
    args.insert(args.end(), argv + 1, argv + argc);
    args.push_back(nullptr);
    return args;
}

} // namespace bench
