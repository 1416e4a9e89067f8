#pragma once

#include "play/DescendingField.h"

namespace zelvor {

/// The endless field of the arcade mode: it sinks without pause, random rows arrive at the top, and more
/// colours come as it goes.
class TargetBallArcade : public DescendingField {
public:
    static constexpr float kCeilingRowY = 813;

    static TargetBallArcade* createEntity();
    TargetBallArcade();

    /// Deals the first rows and starts the descent. The pool must be ready.
    void initTargetBallsArcadeGame();

    int GetScoreGame() const override { return score; }

private:
    void initEntity() { addFlash(); }

    // Dealing
    void InitInitialTargetBallsArcade();
    template <class Place>
    void dealRow(typeArrContainerBall family, Place place);
    void supportRow(typeArrContainerBall family, int row);
    void CheckRuleAddBall(Cell cell);
    void HandleCheckRule(Cell cell);
    void AddBallTargetRow0(Cell cell, int colourIndex) { store(seatPooledBall(cell, colourIndex)); }
    int RandomTypeBallTarget() const;

    // Descending
    void MoveXTargetBallArcade();
    void growColours();
    void HandleFinishedMoveRow();
    void shiftDownOneRow(typeArrContainerBall family);
    void fillTopRow(typeArrContainerBall family);
    void rebase();
    void ResetPosTotalBalls();

    // Scoring
    void onBallFell() override { addScore(pointsPerFallingBall); }
    void onBallPopped() override { addScore(++comboCounter); }
    bool onGroupRemoved() override;
    void addScore(int points);
    void keepLoss() override;

    static constexpr float stepDuration = 8.5f;
    static constexpr int pointsPerFallingBall = 1;

    int colourCount = 4;
    int stepsSinceMoreColours = 1;
    int score = 0;
    /// Each ball of a group is worth one more than the last.
    int comboCounter = 1;
};

}  // namespace zelvor
