#pragma once

namespace engine {

/// Game time moves in whole steps, whatever the display's rate.
inline constexpr int kStepsPerSecond = 60;
inline constexpr float kStepSeconds = 1.0f / kStepsPerSecond;

/// Whether `seconds` have gone by after this many steps. The slack absorbs the rounding of durations such
/// as 0.1f, which would otherwise take a step too many.
constexpr bool hasElapsed(double seconds, long steps) {
    constexpr double kSlackInSteps = 0.01;
    return static_cast<double>(steps) + kSlackInSteps >= seconds * kStepsPerSecond;
}

}  // namespace engine
