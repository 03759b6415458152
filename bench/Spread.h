#pragma once

// The spread of repeated runs: on a busy machine one figure says little, so the benchmarks
// report the median with the least and the greatest, and ratios taken run against run.

#include <algorithm>
#include <vector>

namespace bench {

struct Spread {
    double median = 0, minimum = 0, maximum = 0;
};

inline Spread spread(std::vector<double> values) {
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return {n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2, values.front(),
            values.back()};
}

// The ratios of runs taken side by side, i against i.
inline std::vector<double> ratios(const std::vector<double>& a, const std::vector<double>& b) {
    std::vector<double> each;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        each.push_back(a[i] / b[i]);
    return each;
}

} // namespace bench
