#pragma once

#include "play/BallPool.h"
#include "play/FieldBall.h"

namespace zelvor {

/// A ball of the puzzle or the arcade field.
class ItemTargetBall : public FieldBall {
public:
    static ItemTargetBall* createEntity() { return create<ItemTargetBall>(); }

    void ResetItemTargetBall() override;
    void HandleBallDie() override;
    void HandleBallDieFollow() override;

private:
    void returnToPool() override;
};

using PoolItemTarget = BallPool<ItemTargetBall, 50>;

}  // namespace zelvor
