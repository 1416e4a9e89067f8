/*
 * Runs a play from touch to reload. A touch turns the gun, lifting the finger launches the shot,
 * and each update flies it one step and retraces that step in small pieces until the field takes
 * it. The waiting ball's colour is then loaded and a new one drawn. The shot is a single reused
 * ball; whether it is moving, together with ManagerGame::isFinishedGame, decides if the player may
 * fire or swap. The field and the gun must exist before the shooter balls are added, since these
 * take colours from the one and hang on the other.
 */
#include "play/PlayScene.h"

#include "actionpuzzle/ActionPuzzleScene.h"
#include "engine/input/Input.h"
#include "play/GameScene.h"
#include "services/CallBackNativeAd.h"
#include "services/SoundGame.h"
#include "state/ManagerGame.h"

namespace zelvor {
namespace {

constexpr Picture kBottomPanels[] = {
    {"bottom_bg.png", {0, 35}, 7, {1, 1}, kLowerLeft},
    {"bottom_bg.png", {0, 0}, 6, {1, 1.35f}, kLowerLeft},
    {"bg_bottom_bound.png", {0, 0}, 8, {1, 1}, kLowerLeft},
};
constexpr Picture kGunBase{"bg_gun.png", {220, 100}, 8};
constexpr Picture kGunBaseWithoutCount{"bg_gun_arcade.png", kGunBase.position, kGunBase.z};
constexpr Picture kDeathLine{"bound_line.png", {240, kDeathLineY}, kZDeathLine};
constexpr Button kSwapButton{
    "button_replaceBall.png", PlayScene::kSwapPlace, kPriorityPlayButton, 0.75f, 0.85f, kZButton};
constexpr Text kShotsText{25, {361, 128}, kZLabel};
constexpr Vec2 kWaitingPlace{80, 133};

constexpr float kSwapTurnSeconds = 2;
constexpr float kJumpSeconds = 0.25f;
constexpr float kJumpHeight = 35;
/// The distance between the points of the shot's way at which the field is asked for contact.
constexpr float kSweepStep = 0.2f;

BaseBall* addBall(Node& parent, Vec2 place, int colourIndex, int z) {
    BaseBall* ball = parent.addChild(BaseBall::createEntity());
    ball->setPosition(place);
    ball->setImageSpriteRender(colourIndex, false);
    ball->setGlobalZ(z);
    return ball;
}

}  // namespace

PlayScene* PlayScene::ofChosenMode() {
    if (ManagerGame::isPuzzleGame || ManagerGame::isArcadeGame) return GameScene::getInstance();
    return ManagerGame::isActionPuzzle ? ActionPuzzleScene::getInstance() : nullptr;
}

void PlayScene::showOpeningAd() {
    // Reading the flag also clears it, so the request goes out once for each time the flag is set.
    if (std::exchange(ManagerGame::isStartGamePuzzleFromLevel, false)) {
        CallBackNativeAd::getInstance()->showAdFullScreen();
    }
}

// Building

void PlayScene::addBottomPanels(bool countsShots) {
    addPictures(*this, kBottomPanels);
    addChild(makePicture(countsShots ? kGunBase : kGunBaseWithoutCount));
}

void PlayScene::addDeathLine() {
    addChild(makePicture(kDeathLine));
}

MButton* PlayScene::addPauseButton(Vec2 place, float restScale, float pressedScale) {
    return addChild(
        makeButton({"button_pause_new.png", place, kPriorityPlayButton, restScale, pressedScale, kZButton},
                   [this] { handlePauseGame(); }));
}

void PlayScene::addSwapButton() {
    addChild(makeButton(kSwapButton, [this] {
        replaceBallShooter();
    }))->run(repeatForever(rotateBy(kSwapTurnSeconds, 360)));
}

void PlayScene::addShotsLabel() {
    shotsLabel = addChild(makeLabel(kShotsText, ""));
}

void PlayScene::addGun(Vec2 place) {
    gun = addChild(ControlPlayer::createEntity());
    gun->setPosition(place);
}

void PlayScene::addShooterBalls(BallShooter* flyingBall, float boundTop) {
    nextBall = addBall(*this, kWaitingPlace, field->RandomIndexTypeBall(), kZWaitingBall);
    // One draw colours three nodes, the chamber ball, the muzzle ball and the shot, because they
    // stand for the same loaded ball at different moments.
    const int loaded = field->RandomIndexTypeBall();
    chamberBall = addBall(*gun, ControlPlayer::kChamber, loaded, kZWaitingBall);
    muzzleBall = addBall(*gun, ControlPlayer::kMuzzle, loaded, kZShot);

    // As a child of the field, the shot has its position in the field's space and can be tested
    // there unconverted; a point from the gun has to be converted first.
    shot = field->addChild(flyingBall);
    shot->setBoundTopCheckCollission(boundTop);
    shot->resetBallShooter();
    shot->setImageSpriteRender(loaded, false);
    shot->setGlobalZ(kZShot);
}

// Input

void PlayScene::onEnter() {
    input().listen(*this, TouchListener{
                              .priority = kPriorityPlayTouch,
                              .began = [this](Vec2 point) { return onTouchBegan(point); },
                              .moved = [this](Vec2 point) { onTouchMoved(point); },
                              .ended = [this](Vec2) { onTouchEnded(); },
                              .cancelled = [this](Vec2) { onTouchCancelled(); },
                          });
    input().listen(*this, KeyListener{kPriorityKeyboard, [this] { handlePauseGame(); }});
}

bool PlayScene::isReadyToShoot() const {
    return !shot->isMovingBall() && !ManagerGame::isFinishedGame;
}

void PlayScene::showAiming(bool aiming) {
    chamberBall->setVisible(!aiming);
    muzzleBall->setVisible(aiming);
}

bool PlayScene::onTouchBegan(Vec2 point) {
    // Readiness is tested first, so a touch during a flight or after the end never reaches the
    // gun.
    if (!isReadyToShoot() || !gun->rotatePlayerShoot(fromWorld(point))) return false;
    showAiming(true);
    return true;
}

void PlayScene::onTouchMoved(Vec2 point) {
    // Only the end of the play stops the gun from following: a finger still down after another one
    // has fired goes on turning it.
    if (!ManagerGame::isFinishedGame) gun->followPoint(fromWorld(point));
}

void PlayScene::onTouchEnded() {
    if (!isReadyToShoot()) return;  // another finger may have fired since this one came down
    shot->enableMoveBall(field->fromWorld(gun->getPosBallShooter()), gun->getAngleRotation());
    muzzleBall->setVisible(false);
    onShotFired();
}

void PlayScene::onTouchCancelled() {
    // While a shot flies, the gun must look empty; loadGun brings the chamber ball back at the
    // reload.
    if (!shot->isMovingBall()) showAiming(false);
}

void PlayScene::handlePauseGame() {
    if (ManagerGame::isFinishedGame || childByTag(kTagPopup)) return;
    field->PauseGamePlay();
    addChild(PopupLayer::createPopup(kTypePopupPauseGame));
}

// The shot

void PlayScene::update() {
    if (ManagerGame::isFinishedGame || !shot->isMovingBall()) return;
    flyShot();
    // The sweep comes before the test of the top bound, so balls on the way get the shot first.
    checkCollissionWithItemTargetBall(shot->getPrePosition(), shot->position(), shot->getIndexMoveX(),
                                      shot->getAngleMove());
    if (shot->isCollissionTopBound()) {
        field->InitBallWithBoundTop(shot);
        endShot();
    }
    onStepFlown();
}

/// Retraces the step just flown until the field takes the shot. Every step rises, so its end is a height.
void PlayScene::checkCollissionWithItemTargetBall(Vec2 start, Vec2 end, int direction, float angle) {
    // The angle is in radians, and direction gives the sideways sign: at 60 degrees with direction
    // 1 a sweep step is about (0.1, 0.17), with -1 about (-0.1, 0.17). The sine must be positive,
    // as the loop below ends by height alone.
    const Vec2 sweepStep =
        Vec2{static_cast<float>(direction) * std::cos(angle), std::sin(angle)} * kSweepStep;
    // Most of the way lies below every ball, where asking the field would only cost time.
    const float lowest = field->lowestReach();
    const auto touches = [&](Vec2 point) {
        return point.y >= lowest && field->checkCollissionWithBallBullet(point, shot);
    };
    bool placed = false;
    for (Vec2 point = start + sweepStep; !placed && point.y < end.y; point += sweepStep)
        placed = touches(point);
    // The loop stops short of the end point, so that is asked about separately. A straight step 10
    // long is thus asked about at some 50 points. Once the shot is placed, the field is not asked
    // again, which would place it twice.
    if (placed || touches(end)) endShot();
}

void PlayScene::endShot() {
    onShotEnded();
    initBallShoot();
}

// What the field tells

void PlayScene::handleFinishedGame() {
    shot->setVisible(false);
    if (Node* pausePopup = childByTag(kTagPopup)) pausePopup->removeFromParent();
}

void PlayScene::handleFinishedGameWin(int stars) {
    handleFinishedGame();
    // Set before showWin, so that whatever this opens can already read the count.
    setCountStarPuzzleGame(stars);
    showWin();
}

void PlayScene::handleFinishedGameOver() {
    handleFinishedGame();
    SoundGame::playSoundLoseGame();
    addChild(PopupLayer::createPopup(lossPopup()));
}

void PlayScene::ShownPopupWinGame() {
    SoundGame::playSoundWinGame();
    addChild(PopupLayer::createPopup(winPopup()));
}

// The gun's balls

void PlayScene::initBallShoot() {
    loadGun(field->RandomIndexTypeBall());
}

void PlayScene::replaceBallShooter() {
    // A swap is a reload whose next colour is the one now loaded: with colour 2 loaded and 0
    // waiting, the gun gets 0 and the waiting ball 2.
    if (isReadyToShoot()) loadGun(shot->getIndexBallSprite());
}

void PlayScene::loadGun(int nextColour) {
    // This must come before nextBall is repainted, or the new colour would go straight into the
    // gun and the waiting one would be lost.
    for (BaseBall* ball : std::initializer_list<BaseBall*>{chamberBall, shot, muzzleBall}) {
        ball->setImageSpriteRender(nextBall->getIndexBallSprite(), false);
    }
    shot->resetBallShooter();
    showAiming(false);
    nextBall->setImageSpriteRender(nextColour, false);
    // Hidden while the chamber ball starts its jump from the same place, so the waiting ball
    // itself seems to leap into the gun; finishedMoveBallForward shows it again in its new colour.
    nextBall->setVisible(false);

    // A swap can come while the last jump is still running. Left alone, that jump would pull
    // against the new one, and its closing call would show the waiting ball too early.
    chamberBall->stopAllActions();
    // The two balls have different parents, so the place goes through world space into that of the
    // gun, which may be turned.
    chamberBall->setPosition(gun->fromWorld(toWorld(nextBall->position())));
    chamberBall->run(sequence(jumpTo(kJumpSeconds, ControlPlayer::kChamber, kJumpHeight),
                              call([this] { finishedMoveBallForward(); })));
}

}  // namespace zelvor
