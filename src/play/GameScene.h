#pragma once

#include "play/ItemTargetBall.h"
#include "play/PlayScene.h"

namespace zelvor {

/// The play scene of the puzzle and arcade modes.
class GameScene : public PlaySceneSingleton<GameScene, PoolItemTarget> {
public:
    /// A new play of the chosen mode and level.
    static Scene* createScene();

    int getScoreGame() const { return field->GetScoreGame(); }
    void setScoreGame(int score);

private:
    void initScene();
    void addSurroundings();
    void initPuzzle();
    void initArcade();

    // What the field tells
    void showWin() override { ShownPopupWinGame(); }
    void tallyChanged() override { setScoreGame(getScoreGame()); }
    ccTypePopup lossPopup() const override;
    ccTypePopup winPopup() const override { return kTypePopupWinGamePuzzle; }

    Label* scoreCaption = nullptr;
    Label* scoreLabel = nullptr;
};

}  // namespace zelvor
