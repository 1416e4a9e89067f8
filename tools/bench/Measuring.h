#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace zelvor {

inline constexpr double kKilobytesPerMegabyte = 1024;

template <class Work>
double secondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Unlike the mean, it shrugs off the moments when the machine was busy with something else.
inline double median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

}  // namespace zelvor
