#pragma once

#include "Geometry.h"

#include <algorithm>

namespace resources {

// How far the time has come through one stage of an animation, from 0 to 1.
inline double during(double time, double start, double end) {
    return std::clamp((time - start) / (end - start), 0.0, 1.0);
}

inline double easeIn(double progress) {
    return progress * progress;
}
inline double easeInLate(double progress) {
    return std::pow(progress, 3);
}
inline double easeOut(double progress) {
    return 1 - std::pow(1 - progress, 3);
}

// Up from 0 to 1 and down again.
inline double arch(double progress) {
    return std::sin(progress * kFullTurn / 2);
}

}  // namespace resources
