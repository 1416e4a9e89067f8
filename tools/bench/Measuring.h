#pragma once

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>
#include <vector>

namespace zelvor {

inline constexpr double kKilobytesPerMegabyte = 1024;
inline constexpr double kMillisecondsPerSecond = 1000;

template <class Work>
double secondsFor(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// The value of the line "name value" in a child's output; 0 if there is none.
inline double figureIn(const std::string& output, const std::string& name) {
    std::istringstream lines(output);
    for (std::string word; lines >> word;) {
        if (word == name && lines >> word) return std::stod(word);
    }
    return 0;
}

/// Unlike the mean, it shrugs off the moments when the machine was busy with something else.
inline double median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

}  // namespace zelvor
