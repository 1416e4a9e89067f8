#pragma once

#include <array>

#include "actionpuzzle/TargetBallActionPuzzle.h"
#include "engine/widgets/ProgressBar.h"
#include "play/PlayScene.h"

namespace zelvor {

/// The play scene of the action-puzzle mode: it counts the shots and the birds, turns the score into stars on
/// its bar, and after a win fires the unused shots as a bonus.
class ActionPuzzleScene : public PlaySceneSingleton<ActionPuzzleScene, PoolItemActionPuzzle> {
public:
    /// A new play of the chosen level, or the level map if its file is refused.
    static Scene* createScene();

    int getCountShootBall() const { return countShootBall; }
    void setCountShootBall(int shots) { countShootBall = shots; }
    void setCountBird(int birds) { countBird = birds; }
    /// Shows the birds freed out of the birds in all.
    void updateTextCountBird(int birdsLeft);

    /// The stars that the bar shows.
    int getStarLevelPlay() const;

    void handleFinishedGameOver() { shot->setVisible(false); }
    void handleFinishedGameWin();

private:
    bool initScene();
    void addSurroundings();
    void modifyZOderGlobalUI(int delta);
    void finishedDelayStartLevel();

    void flyShot() override { shot->handleUpdate(actionField->getDistanceYTargetBall()); }
    void onShotFired() override { spendShot(); }
    void onShotEnded() override { handleProgressStarGamePlay(); }
    void spendShot();
    void setTextCountShootBall() { shotsLabel->setText(std::to_string(countShootBall)); }

    void initProgressTabStar();
    void handleProgressStarGamePlay();

    void initBallWithCountBallWinGame();
    void initBallShooterWinGame();
    void finishedActionMoveBallWinGame();

    TargetBallActionPuzzle* actionField = nullptr;
    int countShootBall = 0;
    Label* birdsLabel = nullptr;
    int countBird = 0;
    int score3Star = 0;
    std::array<Sprite*, 3> stars{};
    ProgressBar* starBar = nullptr;
};

}  // namespace zelvor
