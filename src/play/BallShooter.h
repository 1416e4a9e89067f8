#pragma once

#include "play/BaseBall.h"

namespace zelvor {

/// The flying ball: one object for every shot of a play. It is a child of the field, and lives in its space.
class BallShooter : public BaseBall {
public:
    /// Points a step, whatever the step took.
    static constexpr float kSpeed = 22;

    /// The lines that the edge of the ball bounces off.
    struct Walls {
        float left;
        float right;
        float ballRadius;
    };

    static BallShooter* createEntity() { return create<BallShooter>(); }
    explicit BallShooter(Walls bounds = {22, 458, 17}) : walls(bounds) {}

    void setBoundTopCheckCollission(float y) { boundTop = y; }
    void enableMoveBall(Vec2 start, float gunAngle);
    /// One step of the flight. A step that meets a wall ends there, so every step is a straight line.
    void handleUpdate(float fieldShift = 0);
    void resetBallShooter();

    bool isMovingBall() const { return isMoving; }
    bool isCollissionTopBound() const { return reachedTop; }
    const Walls& getWalls() const { return walls; }

    // The last step, for whoever retraces it
    Vec2 getPrePosition() const { return prePosition; }
    int getIndexMoveX() const { return indexMoveX; }
    /// Radians above the horizontal.
    float getAngleMove() const { return angleMove; }

private:
    Vec2 bounce(float centreX, int newDirection);

    Walls walls;
    bool isMoving = false;
    bool reachedTop = false;
    int dirX = 1;
    int indexMoveX = 1;
    float angleMove = 0;
    Vec2 prePosition;
    float boundTop = 0;
};

}  // namespace zelvor
