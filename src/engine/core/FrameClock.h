#pragma once

#include <algorithm>
#include <chrono>

namespace engine {

/// Turns real time into steps, so that the game runs at one speed on any display.
class FrameClock {
public:
    using Clock = std::chrono::steady_clock;

    /// After a stall the game catches up this many steps and lets the rest go.
    static constexpr int kMaxCatchUp = 4;

    void setInterval(std::chrono::duration<double> interval) {
        interval_ = std::chrono::duration_cast<Clock::duration>(interval);
    }

    /// Forgets the time that has passed: the next step is the only one due.
    void restart() { next_ = {}; }

    /// The number of steps that have fallen due; they count as taken.
    int takeDueSteps(Clock::time_point now) {
        if (next_ == Clock::time_point()) next_ = now;
        if (now < next_) return 0;
        const auto due = (now - next_) / interval_ + 1;
        next_ += due * interval_;
        return static_cast<int>(std::min<Clock::rep>(due, kMaxCatchUp));
    }

    std::chrono::milliseconds timeToNextStep(Clock::time_point now) const {
        return std::chrono::ceil<std::chrono::milliseconds>(std::max(next_, now) - now);
    }

private:
    Clock::duration interval_ = std::chrono::seconds(1);
    Clock::time_point next_;
};

}  // namespace engine
