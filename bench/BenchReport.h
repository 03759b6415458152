#pragma once

// Google Benchmark's console output, plus each benchmark's mean real time kept by name, so a
// program can print its figures beside their floors once all have run.

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace bench {

class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                seconds_[run.run_name.function_name] =
                    run.real_accumulated_time / double(run.iterations);
        ConsoleReporter::ReportRuns(runs);
    }

    // Mean real time per iteration, by the name it was registered with; 0 when the benchmark did
    // not run (filtered out or failed).
    double seconds(const std::string& name) const {
        auto found = seconds_.find(name);
        return found == seconds_.end() ? 0 : found->second;
    }
    double milliseconds(const std::string& name) const { return seconds(name) * 1e3; }
    double microseconds(const std::string& name) const { return seconds(name) * 1e6; }

private:
    std::map<std::string, double> seconds_;
};

} // namespace bench
