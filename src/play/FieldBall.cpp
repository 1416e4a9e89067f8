/*
 * Sends a ball off the field by popping or falling, and back to its pool afterwards. The fall is a
 * random curve watched by update, which stops it at a set height and hands over to endFall.
 */
#include "play/FieldBall.h"

#include "engine/core/Random.h"

namespace zelvor {
namespace {

constexpr float kSwell = 0.075f;
constexpr float kSwellSeconds = 0.1f;
constexpr float kEndOfFallY = 170;

constexpr int kLeastHop = 5;
constexpr int kLeastDrift = 15;
constexpr float kDrop = 800;

}  // namespace

Action FieldBall::drawToss(const Toss& toss) {
    const int side = chance().below(2) == 1 ? 1 : -1;
    const auto hop = static_cast<float>(chance().below(toss.hopRange) + kLeastHop);
    const auto drift = static_cast<float>(side * (chance().below(toss.driftRange) + kLeastDrift));
    // With hop 10, drift 20, arc 100 and pace 990, the toss lasts 1.1 seconds and its middle
    // control point is 45 high.
    const float seconds = (hop + toss.pace) / 1000 * 1.1f;
    return bezierBy(seconds, {{0, hop}, {drift, (hop + toss.arc) / 2 - hop}, {2 * drift, -kDrop}});
}

Action FieldBall::pop() const {
    const float rest = scale().x;
    return sequence(scaleTo(kSwellSeconds, rest + kSwell), scaleTo(kSwellSeconds, rest), dieAnimation);
}

void FieldBall::leaveWith(const Action& action) {
    run(sequence(action, call([this] { handleFinishedAction(); })));
}

void FieldBall::fallWith(const Action& action) {
    leaveWith(action);
    setUpdating(true);
}

void FieldBall::update() {
    if (position().y >= kEndOfFallY) return;
    // This also cancels the fall's closing call, so endFall has to bring the ball back to the pool
    // itself.
    stopAllActions();
    setUpdating(false);
    endFall();
}

void FieldBall::handleFinishedAction() {
    stopEverything();
    returnToPool();
}

}  // namespace zelvor
