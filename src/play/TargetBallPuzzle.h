#pragma once

#include "play/DescendingField.h"

namespace zelvor {

/// The field of the puzzle mode: it steps down every fifth shot and is won when empty, with stars for few
/// shots.
class TargetBallPuzzle : public DescendingField {
public:
    static constexpr float kCeilingRowY = 685;
    static constexpr int kRowsPerFamily = 6;
    static constexpr int kShotsPerStep = 5;

    static TargetBallPuzzle* createEntity();
    TargetBallPuzzle();

private:
    void initEntity();
    void initInFoWithLevel();

    void afterShotPlaced() override { MoveDownTotalTargetBall(); }
    void MoveDownTotalTargetBall();
    void HandleMoveDownTargetBall() { run(stepDownAction); }

    bool onGroupRemoved() override;
    int keepWin() override;
    int starsEarned() const;
    void saveInfoLevel();

    int shotsSinceStep = 0;
    int shotsTaken = 0;
    int starsThisPlay = 0;
    /// The most shots before the winning one that earn three stars, and two.
    std::array<int, 2> starGoals{};
    Action stepDownAction;
    std::vector<int> starsOfAllLevels;
    int savedStars = 0;
};

}  // namespace zelvor
