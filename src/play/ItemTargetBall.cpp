/*
 * Readies a pooled ball for use and takes it out again, popped or tossed; both exits mark it dead
 * and stop its actions before the way out begins.
 */
#include "play/ItemTargetBall.h"

namespace zelvor {

void ItemTargetBall::ResetItemTargetBall() {
    setScale(kScale);
    setVisible(true);
}

void ItemTargetBall::HandleBallDie() {
    setIsDie(true);
    stopAllActions();
    leaveWith(pop());
}

void ItemTargetBall::HandleBallDieFollow() {
    setIsDie(true);
    stopAllActions();
    fallWith(sequence(delay(kHangSeconds), drawToss({.arc = 800, .pace = 800})));
}

void ItemTargetBall::returnToPool() {
    PoolItemTarget::getInstance()->poolObject(this);
}

}  // namespace zelvor
