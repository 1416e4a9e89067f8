/*
 * Plays a short flash at a given point and then hides. One sprite and one action serve again and
 * again: the action's last step calls finishedAnimation, which parks the sprite until the next
 * flash.
 */
#include "play/AnimationBall.h"

#include "engine/scene/FrameCache.h"

namespace zelvor {
namespace {

constexpr const char* kRestFrame = "fixed_1.png";
constexpr float kFrameSeconds = 0.02f;
constexpr float kShownWidth = 41.5f;

}  // namespace

AnimationBall* AnimationBall::createEntity() {
    auto* flash = make<AnimationBall>();
    flash->initEntity();
    return flash;
}

void AnimationBall::initEntity() {
    auto frames = frameCache().numberedFrames("fixed_", 1, 6);
    frames.push_back(frameCache().frame(kRestFrame));
    flashAction = sequence(animate(std::move(frames), kFrameSeconds), call([this] { finishedAnimation(); }));
    // Sets the rest frame before the scale below is worked out from the content's width.
    finishedAnimation();
    setScale(kShownWidth / contentSize().width);
}

void AnimationBall::animateBallCollission(Vec2 point) {
    // Without this, a flash still running would reach its closing call and hide the new one early.
    stopAllActions();
    setPosition(point);
    setVisible(true);
    run(flashAction);
}

void AnimationBall::finishedAnimation() {
    stopAllActions();
    setFrame(kRestFrame);
    setPosition(kParkingPoint);
    setVisible(false);
}

}  // namespace zelvor
