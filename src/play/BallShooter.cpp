/*
 * Flies the shot in steps of fixed length between two walls. A launch fixes its line, each step
 * follows that line or ends early at a wall, and a reset parks the ball until the next launch.
 */
#include "play/BallShooter.h"

namespace zelvor {

void BallShooter::enableMoveBall(Vec2 start, float gunAngle) {
    setPosition(start);
    setVisible(true);
    isMoving = true;
    dirX = gunAngle > 0 ? 1 : -1;
    angleMove = (90 - std::abs(gunAngle)) * kRadiansPerDegree;
}

void BallShooter::handleUpdate(float fieldShift) {
    if (!isMoving) return;
    prePosition = position();
    // Saved before a bounce can turn dirX, so a retrace gets the direction of the step just flown.
    indexMoveX = dirX;

    Vec2 newPosition =
        prePosition + Vec2{std::cos(angleMove) * static_cast<float>(dirX), std::sin(angleMove)} * kSpeed;
    if (newPosition.x + walls.ballRadius >= walls.right) {
        newPosition = bounce(walls.right - walls.ballRadius, -1);
    } else if (newPosition.x - walls.ballRadius <= walls.left) {
        newPosition = bounce(walls.left + walls.ballRadius, 1);
    }

    if (newPosition.y >= boundTop + fieldShift) reachedTop = true;
    setPosition(newPosition);
}

/// Turns the shot, and returns where its line brought its centre to `centreX`.
Vec2 BallShooter::bounce(float centreX, int newDirection) {
    dirX = newDirection;
    // At 45 degrees from x 430 to a limit of 441, the distance is about 15.6 and the rise 11.
    const float distance = std::abs((centreX - prePosition.x) / std::cos(angleMove));
    return {centreX, prePosition.y + std::sin(angleMove) * distance};
}

void BallShooter::resetBallShooter() {
    isMoving = false;
    reachedTop = false;
    park();
}

}  // namespace zelvor
