#include "play/TargetBallPuzzle.h"

#include "engine/storage/Settings.h"
#include "play/GameScene.h"
#include "services/SoundGame.h"
#include "state/ManagerGame.h"
#include "state/SettingKeys.h"
#include "ui/PopupLayer.h"

namespace zelvor {
namespace {

constexpr float kStepDownSeconds = 0.6f;
/// Before the win panel appears, so none of its buttons can get in first.
constexpr float kSaveDelay = 0.55f;

}  // namespace

TargetBallPuzzle::TargetBallPuzzle() : DescendingField(kRowsPerFamily, kCeilingRowY) {}

TargetBallPuzzle* TargetBallPuzzle::createEntity() {
    auto* field = make<TargetBallPuzzle>();
    field->initEntity();
    return field;
}

void TargetBallPuzzle::initEntity() {
    initInFoWithLevel();
    stepDownAction =
        sequence(easeSineInOut(moveBy(kStepDownSeconds, {0, -rowStep})), call([this] { checkGameOver(); }));
    addFlash();
    addCeilingLine();
}

void TargetBallPuzzle::initInFoWithLevel() {
    starGoals = ManagerGame::loadGoalStarWithLevel(ManagerGame::mLevelGamePlay);
    savedStars = ManagerGame::loadCountStarWithLevel(ManagerGame::mLevelGamePlay);
    starsOfAllLevels = ManagerGame::loadArrCountStarLevel();
}

void TargetBallPuzzle::MoveDownTotalTargetBall() {
    ++shotsTaken;
    if (++shotsSinceStep == kShotsPerStep) {
        shotsSinceStep = 0;
        HandleMoveDownTargetBall();
    }
    GameScene::getInstance()->setTextCountShootBall(kShotsPerStep - shotsSinceStep);
}

bool TargetBallPuzzle::onGroupRemoved() {
    const bool won = IsWinGame();
    if (won) HandleGameWin();
    return won;
}

void TargetBallPuzzle::HandleGameWin() {
    if (!endPlay()) return;
    GameScene::getInstance()->handleFinishedGame();
    starsThisPlay = starsEarned();
    GameScene::getInstance()->setCountStarPuzzleGame(starsThisPlay);
    ShownPopupWinGame();
    scheduleOnce(kSaveDelay, [this] { saveInfoLevel(); });
}

/// The winning shot has not been counted yet.
int TargetBallPuzzle::starsEarned() const {
    const auto [forThree, forTwo] = starGoals;
    if (shotsTaken <= forThree) return 3;
    return shotsTaken <= forTwo ? 2 : 1;
}

void TargetBallPuzzle::ShownPopupWinGame() {
    SoundGame::playSoundWinGame();
    GameScene::getInstance()->addChild(PopupLayer::createPopup(kTypePopupWinGamePuzzle));
}

void TargetBallPuzzle::saveInfoLevel() {
    const int level = ManagerGame::mLevelGamePlay;
    if (level >= ManagerGame::loadFurthestPuzzleLevel()) {
        settings().setInt(setting::kFurthestPuzzleLevel, level + 1);
        settings().flush();
    }
    if (starsThisPlay > savedStars)
        ManagerGame::saveCountStarWithLevel(starsOfAllLevels, level, starsThisPlay);
}

void TargetBallPuzzle::HandleGameOver() {
    if (!endPlay()) return;
    GameScene::getInstance()->handleFinishedGame();
    SoundGame::playSoundLoseGame();
    GameScene::getInstance()->addChild(PopupLayer::createPopup(kTypePopupGameOverPuzzle));
}

}  // namespace zelvor
