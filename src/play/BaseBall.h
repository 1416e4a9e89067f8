#pragma once

#include "engine/scene/Action.h"
#include "engine/scene/Sprite.h"
#include "play/PlayConstants.h"

namespace zelvor {

/// A coloured ball: its picture, the animation it dies with, and how near a shot must come to touch it.
class BaseBall : public Sprite {
public:
    /// What a ball has until it is given a colour; special items never are.
    static constexpr int kNoColour = -1;
    static constexpr float kContactRadius = 34;

    static BaseBall* createEntity() { return create<BaseBall>(); }

    int getIndexBallSprite() const { return indexBallSprite; }
    /// Changes what the rules see, and nothing on screen.
    void setIndexBallSprite(int index) { indexBallSprite = index; }
    /// Gives the ball a colour. The rules see it at once; if `delayed`, the player sees it a moment later.
    void setImageSpriteRender(int index, bool delayed);

    /// The point is in the space of the ball's parent.
    bool checkCollissionWithBall(Vec2 point) const {
        return (point - position()).lengthSquared() <= contactRadiusSq;
    }
    /// No point below this height touches the ball. The margin keeps it so whatever the rounding.
    float lowestReach() const {
        constexpr float kMargin = 1;
        return position().y - std::sqrt(contactRadiusSq) - kMargin;
    }

    /// Hides the ball at the parking point.
    void park();

protected:
    static constexpr float kScale = 0.54375f;
    static constexpr float kPictureDelay = 0.2f;

    template <class Ball>
    static Ball* create() {
        auto* ball = make<Ball>();
        static_cast<BaseBall*>(ball)->initEntity();
        return ball;
    }

    virtual void initEntity();

    Action dieAnimation;
    float contactRadiusSq = kContactRadius * kContactRadius;

private:
    void setImageBall();
    void initAnimBallDieWithId(int index);

    int indexBallSprite = kNoColour;
    /// The colour that is shown, or about to be.
    int imageSpriteRender = 0;
};

}  // namespace zelvor
