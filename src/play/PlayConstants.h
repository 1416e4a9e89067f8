#pragma once

#include "Common.h"

namespace zelvor {

/// Idle balls, the idle shot and the idle flash wait here, hidden.
inline constexpr Vec2 kParkingPoint{-1000, -1000};

/// On screen. The action-puzzle mode only draws it.
inline constexpr float kDeathLineY = 237.4f;

// Global z orders within a play; popups start at 50.
inline constexpr int kZFieldBall = 3;
inline constexpr int kZDeathLine = 4;
inline constexpr int kZGunTop = 4;
inline constexpr int kZShot = 5;
inline constexpr int kZFlash = 6;
inline constexpr int kZCeilingLine = 6;
inline constexpr int kZGunBody = 9;
inline constexpr int kZLabel = 11;
inline constexpr int kZWaitingBall = 11;

}  // namespace zelvor
