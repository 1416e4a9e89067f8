#pragma once

#include "engine/core/Geometry.h"

/// The few things that every part of the game agrees on.
namespace zelvor {

using namespace engine;

/// Everything is laid out in this space, which is stretched to the screen.
inline constexpr Size kDesignSize{480, 800};
inline constexpr Vec2 kScreenCentre{240, 400};

inline constexpr int kColourCount = 8;
inline constexpr int kPuzzleLevelCount = 510;
inline constexpr int kActionPuzzleLevelCount = 300;

/// Who hears a touch or a key first: the lowest number.
inline constexpr int kPriorityPopupButton = -2000;
inline constexpr int kPriorityPopupLayer = kPriorityPopupButton + 1;
inline constexpr int kPriorityPlayButton = -500;
inline constexpr int kPriorityMenuSideButton = -101;
inline constexpr int kPriorityScreenButton = -100;
inline constexpr int kPriorityKeyboard = -20;
inline constexpr int kPriorityPlayTouch = -10;

/// The fade that leads from the menu or a level screen to another screen.
inline constexpr float kScreenFadeSeconds = 0.5f;

}  // namespace zelvor
