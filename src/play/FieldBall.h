#pragma once

#include "play/BaseBall.h"
#include "play/Cell.h"

namespace zelvor {

/// A ball that sits in a cell of a field, until it pops or falls and goes back to its pool.
class FieldBall : public BaseBall {
public:
    /// Out of play: pooled, leaving the field, or still in a cell that it is about to leave.
    bool getIsDie() const { return isDie; }
    void setIsDie(bool die) { isDie = die; }

    typeArrContainerBall getTypeArrContainer() const { return indexBallInArr.family; }
    /// The cell that the ball was last put in.
    Cell getIndexBallInArr() const { return indexBallInArr; }
    void setIndexBallInArr(Cell cell) { indexBallInArr = cell; }

    /// An ordinary coloured ball, which matches and has to be cleared.
    virtual bool isPlain() const { return true; }

    /// Makes a ball from the pool fresh.
    virtual void ResetItemTargetBall() = 0;
    /// Pops. The field has taken the ball off its cell.
    virtual void HandleBallDie() = 0;
    /// Falls. The field has taken the ball off its cell.
    virtual void HandleBallDieFollow() = 0;

protected:
    /// A detached ball hangs for a moment before it drops.
    static constexpr float kHangSeconds = 0.1f;

    /// The shape of a toss: a random hop and drift, then a drop to well below the screen.
    struct Toss {
        int hopRange = 15;
        int driftRange = 15;
        float arc;   ///< the larger, the higher the ball rises first
        float pace;  ///< the larger, the longer the toss takes
    };

    /// Takes three random draws.
    static Action drawToss(const Toss& toss);

    /// Swells, settles and bursts.
    Action pop() const;
    /// Runs the action, and returns to the pool at its end.
    void leaveWith(const Action& action);
    /// Like `leaveWith`, but `endFall` takes over as the ball passes the gun.
    void fallWith(const Action& action);

    virtual void endFall() { leaveWith(dieAnimation); }
    virtual void returnToPool() = 0;

private:
    void update() override;
    void handleFinishedAction();

    bool isDie = true;
    Cell indexBallInArr;
};

}  // namespace zelvor
