#pragma once

#include <array>

#include "actionpuzzle/TargetBallActionPuzzle.h"
#include "engine/widgets/ProgressBar.h"
#include "play/PlayScene.h"

namespace zelvor {

/// The play scene of the action-puzzle mode: it shows the shots and the birds that its field counts, and the
/// field's score as stars on its bar, and after a win fires the unused shots as a bonus.
class ActionPuzzleScene : public PlaySceneSingleton<ActionPuzzleScene, PoolItemActionPuzzle> {
public:
    /// A new play of the chosen level, or the level map if its file is refused.
    static Scene* createScene();

    /// The stars that the bar shows.
    int getStarLevelPlay() const { return shownStars; }

private:
    bool initScene();
    void addSurroundings();
    void modifyZOderGlobalUI(int delta);
    void finishedDelayStartLevel();

    void flyShot() override { shot->handleUpdate(actionField->getDistanceYTargetBall()); }
    void onShotFired() override { actionField->spendShot(); }
    void onShotEnded() override { handleProgressStarGamePlay(); }
    void onStepFlown() override;

    // What the field tells
    void showWin() override;
    void tallyChanged() override { updateTextCountBird(); }
    ccTypePopup lossPopup() const override { return kTypePopupGameOverActionPuzzle; }
    ccTypePopup winPopup() const override { return kTypePopupWinGameActionPuzzle; }
    /// Shows the birds freed out of the birds in all.
    void updateTextCountBird();

    void initProgressTabStar();
    /// Shows the field's score on the bar, and a star for each third of the three-star score.
    void handleProgressStarGamePlay();

    /// The stars that the bar will show once the bonus is over.
    int starsAfterBonus() const;
    void initBallWithCountBallWinGame();
    void initBallShooterWinGame();
    void finishedActionMoveBallWinGame();

    TargetBallActionPuzzle* actionField = nullptr;
    Label* birdsLabel = nullptr;
    /// The stars of the score as the bar last showed it.
    int shownStars = 0;
    /// The play has been won by the shot of this step, whose stars are to be kept once it is over.
    bool isWonInStep = false;
    std::array<Sprite*, 3> stars{};
    ProgressBar* starBar = nullptr;
};

}  // namespace zelvor
