#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/Sprite.h"
#include "play/PlayConstants.h"

namespace zelvor {

/// The glint over a shot that has stuck without a match. Each field has one.
class AnimationBall : public Sprite {
public:
    static AnimationBall* createEntity();

    /// Plays the flash at a point of the field, from its start.
    void animateBallCollission(Vec2 point);

private:
    void initEntity();
    void finishedAnimation();

    Action flashAction;
};

}  // namespace zelvor
