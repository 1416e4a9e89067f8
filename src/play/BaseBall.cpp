/*
 * Gives a ball its colour, picture and dying animation. The colour index changes at once, while
 * the picture and the animation follow together, either immediately or after a short delay.
 */
#include "play/BaseBall.h"

#include "engine/scene/FrameCache.h"

namespace zelvor {
namespace {

constexpr const char* kDiePrefixes[kColourCount] = {
    "red_anim_",  "blue_anim_",  "yellow_anim_", "purple_anim_",
    "pink_anim_", "green_anim_", "cyan_anim_",   "lightGreen_anim_",
};
constexpr int kLastDieFrame = 16;
constexpr float kDieFrameSeconds = 0.025f;

}  // namespace

void BaseBall::initEntity() {
    setFrame("ball_0.png");
    setScale(kScale);
}

void BaseBall::setImageSpriteRender(int index, bool delayed) {
    setIndexBallSprite(index);
    imageSpriteRender = index;
    if (delayed) {
        // The callback reads the colour when it runs, so a newer colour set during the wait is the
        // one shown.
        scheduleOnce(kPictureDelay, [this] { setImageBall(); });
    } else {
        setImageBall();
    }
}

void BaseBall::setImageBall() {
    setFrame("ball_" + std::to_string(imageSpriteRender) + ".png");
    initAnimBallDieWithId(imageSpriteRender);
}

// The index must name a row of the prefix table, so kNoColour cannot be passed.
void BaseBall::initAnimBallDieWithId(int index) {
    dieAnimation =
        animate(frameCache().numberedFrames(kDiePrefixes[index], 0, kLastDieFrame), kDieFrameSeconds);
}

void BaseBall::park() {
    setPosition(kParkingPoint);
    setVisible(false);
}

}  // namespace zelvor
