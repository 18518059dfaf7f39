#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

// Each position is timed in batches of at least this long, so that the
// clock's resolution does not matter; the fastest of the batches counts.
inline constexpr double kBatchSeconds = 2e-4;
inline constexpr int kBatches = 3;

template <class Work>
double SecondsOfRuns(Work& work, int runs) {
    const auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < runs; ++n) work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The time of one run of the work, the best of kBatches batches.
template <class Work>
double SecondsOfOne(Work&& work) {
    const double first = SecondsOfRuns(work, 1);
    const int runs = std::clamp(static_cast<int>(kBatchSeconds / std::max(first, 1e-9)), 1, 10000);
    double best = first;
    for (int batch = 0; batch < kBatches; ++batch) best = std::min(best, SecondsOfRuns(work, runs) / runs);
    return best;
}

inline double Percentile(std::vector<double> values, double share) {
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}
