#pragma once

#include "play/ItemTargetBall.h"
#include "play/PlayScene.h"

namespace zelvor {

/// The play scene of the puzzle and arcade modes.
class GameScene : public PlaySceneSingleton<GameScene, PoolItemTarget> {
public:
    /// A new play of the chosen mode and level.
    static Scene* createScene();

    // For the fields
    void handleFinishedGame() { shot->setVisible(false); }
    void setScoreGame(int score);
    void setTextCountShootBall(int shots) { shotsLabel->setText(std::to_string(shots)); }

    int getScoreGame() const { return field->GetScoreGame(); }

private:
    void initScene();
    void addSurroundings();
    void initPuzzle();
    void initArcade();

    Label* scoreCaption = nullptr;
    Label* scoreLabel = nullptr;
};

}  // namespace zelvor
