#pragma once

#include "play/BallShooter.h"

namespace zelvor {

/// The shot of the action-puzzle mode, whose field reaches from one edge of the screen to the other.
class BallShooterActionPuzzle : public BallShooter {
public:
    static BallShooterActionPuzzle* createEntity() { return create<BallShooterActionPuzzle>(); }
    BallShooterActionPuzzle() : BallShooter({.left = 2, .right = 478, .ballRadius = 16.5f}) {}
};

}  // namespace zelvor
