#pragma once

#include <ctime>

#include <algorithm>
#include <chrono>
#include <sstream>
#include <string>
#include <vector>

namespace zelvor {

inline constexpr double kKilobytesPerMegabyte = 1024;
inline constexpr double kMillisecondsPerSecond = 1000;

enum class Clock {
    /// What a player waits, whoever does the work meanwhile.
    Wall,
    /// Only the processor time of the thread that measures. It stands still while that thread waits for
    /// another thread or process, or for the processor itself on a busy machine.
    Thread,
};

inline double secondsOn(Clock clock) {
    if (clock == Clock::Wall) {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    timespec spent{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
    return static_cast<double>(spent.tv_sec) + static_cast<double>(spent.tv_nsec) * 1e-9;
}

template <class Work>
double secondsFor(Work work, Clock clock = Clock::Wall) {
    const double start = secondsOn(clock);
    work();
    return secondsOn(clock) - start;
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
