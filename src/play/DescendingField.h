#pragma once

#include "play/BallField.h"

namespace zelvor {

/// The field engine of the puzzle and arcade modes: a grid of fixed size that comes down towards the death
/// line. The modes differ in what brings it down, and at four hooks: `afterShotPlaced`, `onBallFell`,
/// `onBallPopped` and `onGroupRemoved`.
class DescendingField : public BallField {
public:
    /// How far below its centre a ball meets the death line.
    static constexpr float kBallRadius = 17;

    /// Lays out the cells with this family on top. No ball moves.
    void InitBallWithTypeArr(typeArrContainerBall top);
    /// Puts a new ball into a cell of a starting layout. Nothing is checked, matched or dropped.
    void InitInitialBallTarget(int row, int column, typeArrContainerBall family, int colourIndex);

    bool checkCollissionWithBallBullet(Vec2 point, const BaseBall* shot) override;
    void InitBallWithBoundTop(const BaseBall* shot) override;

protected:
    DescendingField(int rowsPerFamily, float ceilingRowY);

    /// Seats a ball from the pool.
    FieldBall* seatPooledBall(Cell cell, int colourIndex) const;
    /// Loses the play, and says so, if any ball lies below the death line.
    bool checkGameOver();

    virtual void afterShotPlaced() {}
    /// Returns whether the removal has won the play.
    virtual bool onGroupRemoved() = 0;

private:
    bool CollissionInitBallTarget(const FieldBall* touched, const BaseBall* shot);
    bool AddBallTarget(Cell cell, int colourIndex) override;
    bool HandleBallTargetDie(FieldBall* ball);
    bool checkGameOverWithPos(Vec2 ballPosition);
};

}  // namespace zelvor
