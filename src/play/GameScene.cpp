/*
 * Builds the play scene for the puzzle or the arcade mode, as ManagerGame::isPuzzleGame says. The
 * surroundings come first, then the mode's labels, gun, field, ball pool and flying ball. The flag
 * is read again at each point where the modes differ, up to the choice of the loss popup, so it
 * must not change during a play.
 */
#include "play/GameScene.h"

#include "engine/scene/FrameCache.h"
#include "levels/LevelGamePuzzle.h"
#include "play/TargetBallArcade.h"
#include "play/TargetBallPuzzle.h"
#include "state/ManagerGame.h"

namespace zelvor {
namespace {

constexpr Vec2 kGunPlace{240, 100};
constexpr Picture kTopBar{"bar_level.png", {0, 800}, 8, {1, 1.45f}, kUpperLeft};
constexpr Picture kLevelBox{"container_text.png", {83, 772}, 10, {1, 1.05f}};
constexpr Picture kScoreBox{"container_text.png", {92, 772}, 10, {1.15f, 1.05f}};

constexpr Text hudText(float x) {
    return {22, {x, 761.7f}, kZLabel, {41, 50, 33}};
}

}  // namespace

void GameScene::setScoreGame(int score) {
    scoreLabel->setText(std::to_string(score));
    // The number's width changes with its digits, so caption and number are placed again at each
    // new score.
    centrePhrase({scoreCaption, scoreLabel}, kScoreBox.position.x);
}

Scene* GameScene::createScene() {
    // Cleared before anything is built, so that the new play does not start with the finished mark
    // of the one before.
    ManagerGame::isFinishedGame = false;
    GameScene* layer = getInstance();
    layer->initScene();
    layer->setUpdating(true);
    if (ManagerGame::isPuzzleGame) showOpeningAd();
    return Scene::holding(layer);
}

void GameScene::initScene() {
    addSurroundings();
    if (ManagerGame::isPuzzleGame) {
        initPuzzle();
    } else {
        initArcade();
    }
}

void GameScene::addSurroundings() {
    addBackground(*this, "Bg_GamePlay.jpg");
    Sprite* fieldFrame = addChild(make<Sprite>(frameCache().wholeImage("bound_bg.png")));
    fieldFrame->setPosition({240, 425});
    fieldFrame->setScale({1.035f, 1.35f});
    addBottomPanels(ManagerGame::isPuzzleGame);
    addChild(makePicture(kTopBar));
    addDeathLine();
    addPauseButton({440, 764}, 0.61f, 0.63f);
    addSwapButton();
}

void GameScene::initPuzzle() {
    addChild(makePicture(kLevelBox));
    // Levels are stored from 0 and shown from 1, so level 0 reads as 1.
    centrePhrase({addChild(makeLabel(hudText(55), "Level")),
                  addChild(makeLabel(hudText(111.7f), std::to_string(ManagerGame::mLevelGamePlay + 1)))},
                 kLevelBox.position.x);
    addShotsLabel();
    setTextCountShootBall(TargetBallPuzzle::kShotsPerStep);
    addGun(kGunPlace);

    field = addChild(TargetBallPuzzle::createEntity());
    field->setPlayEvents(*this);
    // The pool makes its idle balls as children of this field, so the field must exist first. A
    // ball made before this call would have no parent.
    PoolItemTarget::getInstance()->initPool(field);
    LevelGamePuzzle().initLevelGamePuzzle(field);
    addShooterBalls(BallShooter::createEntity(), TargetBallPuzzle::kCeilingRowY);
}

void GameScene::initArcade() {
    addChild(makePicture(kScoreBox));
    scoreCaption = addChild(makeLabel(hudText(55), "Score"));
    scoreLabel = addChild(makeLabel(hudText(121), ""));
    // Writes to both labels, so they have to be made first.
    setScoreGame(0);
    addGun(kGunPlace);

    // Held by its own type as well, for the call that fills the arcade field; the rest of the
    // scene uses the shared pointer.
    TargetBallArcade* arcade = addChild(TargetBallArcade::createEntity());
    arcade->setPlayEvents(*this);
    field = arcade;
    PoolItemTarget::getInstance()->initPool(field);
    arcade->initTargetBallsArcadeGame();
    // The flying ball gets the ceiling height of this mode's own field, as the puzzle does with
    // its own.
    addShooterBalls(BallShooter::createEntity(), TargetBallArcade::kCeilingRowY);
}

// What the field tells

ccTypePopup GameScene::lossPopup() const {
    return ManagerGame::isPuzzleGame ? kTypePopupGameOverPuzzle : kTypePopupGameOverArcade;
}

}  // namespace zelvor
