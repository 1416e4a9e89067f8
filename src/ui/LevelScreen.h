#pragma once

#include <cmath>

#include "Common.h"
#include "engine/widgets/Scroller.h"

namespace zelvor {

/// What the two level screens share: telling a tap on a cell from a drag that happens to end on one.
class LevelScreen : public Layer {
public:
    bool isEnableTouchButton() const { return enableTouchButton; }

protected:
    /// The scrolling view lies over the rest of the screen.
    static constexpr int kScrollerLocalZ = 100;

    /// Follows a touch on the scrolling view; `place` is whatever a drag changes. Cells hear a finger lift
    /// before the view does, so they still find the guard closed.
    void guardTaps(TouchPhase phase, float place) {
        constexpr float kSlop = 5;
        if (phase == TouchPhase::Began) {
            placeAtTouchStart = place;
        } else if (phase != TouchPhase::Moved) {
            enableTouchButton = true;
        } else if (std::abs(place - placeAtTouchStart) > kSlop) {
            enableTouchButton = false;
        }
    }

private:
    bool enableTouchButton = true;
    float placeAtTouchStart = 0;
};

}  // namespace zelvor
