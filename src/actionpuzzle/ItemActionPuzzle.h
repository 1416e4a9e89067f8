#pragma once

#include "actionpuzzle/ItemKind.h"
#include "play/BallPool.h"
#include "play/FieldBall.h"

namespace zelvor {

/// Freed birds fly here.
inline constexpr Vec2 kBirdIconPlace{31, 770.5f};
inline constexpr float kBirdIconScale = 0.85f;
/// The star bar, and a bird on its way past it.
inline constexpr int kZStarBar = 12;

/// A ball or special item of the action-puzzle field: how each kind looks, pops and falls. What a kind does
/// to its neighbours, and what it scores, is the field's business.
class ItemActionPuzzle : public FieldBall {
public:
    static constexpr float kContactRadius = 33;
    static constexpr int kLastMeal = 3;

    static ItemActionPuzzle* createEntity() { return create<ItemActionPuzzle>(); }

    ccTypeItemBall getTypeItemActionBall() const { return typeItemBall; }
    /// A plain ball gets its look from its colour instead.
    void setTypeItemBall(ccTypeItemBall kind);
    bool isPlain() const override { return typeItemBall == kTypeItemBallNormal; }

    void ResetItemTargetBall() override;
    void HandleBallDie() override;
    void HandleBallDieFollow() override;

    /// Moves the ball with its field, in place of any earlier move.
    void glideTo(Vec2 target, float seconds);

    /// Feeds an eater; true if this meal is its last.
    bool handleCollideBallEater();
    int getCountEaten() const { return countEaten; }

    /// Throws the ball up from a point as the reward for a shot that was not needed.
    void handleActionBallWinGame(float wait, Vec2 start);

private:
    void initEntity() override;
    void resetTypeItemBall() { typeItemBall = kTypeItemBallNormal; }
    void setFrameDelayTime() { setFrame(delayedFrameName); }

    Action prepareToLeave();
    void handleBallDieWithType();
    void handleBallDieFollowWithType();
    void endFall() override;
    void flyToBirdIcon();
    void blastRow();
    void finishedActionBallEater();
    void returnToPool() override;

    ccTypeItemBall typeItemBall = kTypeItemBallNormal;
    int countEaten = 0;
    const char* delayedFrameName = nullptr;
    TaskHandle glide;
    TaskHandle pulse;
};

using PoolItemActionPuzzle = BallPool<ItemActionPuzzle, 25>;

}  // namespace zelvor
