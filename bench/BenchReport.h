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
            const double each = run.real_accumulated_time / double(run.iterations);
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                seconds_[name] = each;
            else if (run.run_type == Run::RT_Iteration && run.repetitions <= 1)
                seconds_[name] = each;
            if (run.run_type == Run::RT_Iteration)
                repetitions_[name].push_back(each);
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
    // Each repetition's time, in the order they ran: with random interleaving the i-th of two
    // benchmarks ran in the same round, so their ratio is that round's.
    std::vector<double> repetitions(const std::string& name) const {
        auto found = repetitions_.find(name);
        return found == repetitions_.end() ? std::vector<double>{} : found->second;
    }

private:
    std::map<std::string, double> seconds_;
    std::map<std::string, std::vector<double>> repetitions_;
};

// argv with the defaults before the caller's own flags (a later flag wins): five repetitions
// in random interleaving, each shown (the spread of a figure is read from them).
inline std::vector<char*> withDefaultFlags(int argc, char** argv) {
    static std::string repetitions = "--benchmark_repetitions=5";
    static std::string interleaving = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> args{argv[0], repetitions.data(), interleaving.data()};
    args.insert(args.end(), argv + 1, argv + argc);
    args.push_back(nullptr);
    return args;
}

} // namespace bench
