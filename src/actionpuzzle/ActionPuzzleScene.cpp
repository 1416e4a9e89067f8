#include "actionpuzzle/ActionPuzzleScene.h"

#include <algorithm>
#include <span>
#include <utility>

#include "actionpuzzle/BallShooterActionPuzzle.h"
#include "actionpuzzle/LevelSceneActionPuzzle.h"
#include "engine/core/Random.h"
#include "engine/scene/FrameCache.h"
#include "state/ManagerGame.h"

namespace zelvor {
namespace {

constexpr Vec2 kGunPlace{240, 110};
constexpr Picture kTopBar[] = {
    {"top_bg.png", {0, 800}, 7, {1, 1.15f}, kUpperLeft},
    {"Tab_Top_Game.png", {0, 808}, 8, {1, 1}, kUpperLeft},
    {"chick_anim_15.png", kBirdIconPlace, kZLabel, uniform(kBirdIconScale)},
};

constexpr Text hudText(float x) {
    return {20, {x, 763.5f}, kZLabel};
}

/// The middles of the top bar's plates, on which their labels are centred: the medallion of the bird icon
/// takes the left end of its plate.
constexpr float kBirdPlateMiddle = 107;
constexpr float kLevelPlateMiddle = 358.5f;

constexpr float kWaitAfterPan = 0.15f;
/// During the pan the gun's balls and the shot count sink this far in global z, behind the panels.
constexpr int kSinkDuringPan = 5;

constexpr std::array<Vec2, 3> kBarStars{{{210, 781.5f}, {238.4f, 781.5f}, {266.1f, 781.6f}}};

/// A bonus shorter than the first is stretched to the second, so that the last balls have begun to fall.
constexpr float kShortBonus = 0.35f;
constexpr float kLeastBonusSeconds = 0.38f;

float bonusSeconds(int bonusShots) {
    return static_cast<float>(bonusShots) * TargetBallActionPuzzle::kBonusSeconds;
}

}  // namespace

// Building

Scene* ActionPuzzleScene::createScene() {
    ManagerGame::isFinishedGame = true;  // until the pan is over
    ActionPuzzleScene* layer = getInstance();
    if (!layer->initScene()) {
        clearInstance();
        return LevelSceneActionPuzzle::scene();
    }
    layer->setUpdating(true);
    showOpeningAd();
    return Scene::holding(layer);
}

bool ActionPuzzleScene::initScene() {
    addSurroundings();
    addGun(kGunPlace);
    actionField = TargetBallActionPuzzle::createEntity();
    if (!actionField) return false;

    actionField->setPlayEvents(*this);
    field = addChild(actionField);
    PoolItemActionPuzzle::getInstance()->initPool(field);
    scheduleOnce(actionField->getTimeDelayStartLevel() + kWaitAfterPan,
                 [this] { finishedDelayStartLevel(); });
    addShooterBalls(BallShooterActionPuzzle::createEntity(), TargetBallActionPuzzle::kCeilingRowY);
    addShotsLabel();
    setTextCountShootBall(actionField->getCountShootBall());
    updateTextCountBird();
    showAiming(false);
    initProgressTabStar();
    modifyZOderGlobalUI(-kSinkDuringPan);
    return true;
}

void ActionPuzzleScene::addSurroundings() {
    addBackground(*this, "Bg_GamePlay.jpg");
    addBottomPanels(/*countsShots=*/true);
    addDeathLine();
    addPauseButton({450, 770}, 0.68f, 0.7f)->setScale(0.75f);
    addSwapButton();
    addPictures(*this, kTopBar);
    centrePhrase({addChild(makeLabel(hudText(339), "Level")),
                  addChild(makeLabel(hudText(395.7f), std::to_string(ManagerGame::mLevelActionPuzzle + 1)))},
                 kLevelPlateMiddle);
    birdsLabel = addChild(makeLabel(hudText(112), ""));
}

void ActionPuzzleScene::modifyZOderGlobalUI(int delta) {
    for (Node* node : std::initializer_list<Node*>{shot, chamberBall, muzzleBall, shotsLabel}) {
        node->setGlobalZ(node->globalZ() + delta);
    }
}

void ActionPuzzleScene::finishedDelayStartLevel() {
    modifyZOderGlobalUI(kSinkDuringPan);
    ManagerGame::isFinishedGame = false;
    initBallShoot();
}

// What the field tells

void ActionPuzzleScene::updateTextCountBird() {
    const int birds = actionField->getBirdsInAll();
    birdsLabel->setText(std::to_string(birds - actionField->getBirdsLeft()) + "/" + std::to_string(birds));
    centrePhrase({birdsLabel}, kBirdPlateMiddle);
}

// The star bar

void ActionPuzzleScene::initProgressTabStar() {
    std::ranges::transform(kBarStars, stars.begin(), [this](Vec2 place) {
        Sprite* star = addChild(makePicture({"star_small_play.png", place, kZStarBar, uniform(0.55f)}));
        star->setVisible(false);
        return star;
    });
    starBar = addChild(make<ProgressBar>(frameCache().frame("progress_bar.png")));
    starBar->setAnchor(kLowerLeft);
    starBar->setPosition({183.5f, 760.2f});
    starBar->setScale({0.51f, 0.5f});
    starBar->setGlobalZ(kZStarBar);
}

void ActionPuzzleScene::handleProgressStarGamePlay() {
    if (actionField->getScoreWithBallShooter() == 0) return;
    const ActionScore& score = actionField->getScore();
    shownStars = score.stars();
    for (Sprite* star : std::span(stars).first(static_cast<std::size_t>(shownStars))) star->setVisible(true);
    starBar->setPercent(std::min(score.share(), 1.0f) * 100);
}

// The win bonus

/// A shot that wins on its way has not been shown on the bar yet.
void ActionPuzzleScene::showWin() {
    handleProgressStarGamePlay();
    initBallWithCountBallWinGame();
    isWonInStep = true;
}

/// Kept as soon as they are known, so that closing the game during the bonus loses nothing.
void ActionPuzzleScene::onStepFlown() {
    if (std::exchange(isWonInStep, false)) actionField->keepStarsOfWin(starsAfterBonus());
}

/// Without a bonus the bar has shown all it will. The first bonus ball brings it every point scored so far,
/// and a bonus that lasts past the fall of the balls that are left brings it theirs.
int ActionPuzzleScene::starsAfterBonus() const {
    const int bonusShots = std::max(actionField->getCountShootBall(), 0);
    if (bonusShots == 0) return shownStars;
    ActionScore atEnd = actionField->getScore();
    atEnd.points += bonusShots * ActionScore::kBonusPoints;
    if (bonusSeconds(bonusShots) > TargetBallActionPuzzle::kLastFallDelay) {
        atEnd.points += actionField->getPointsOfLastFall();
    }
    return atEnd.stars();
}

void ActionPuzzleScene::initBallWithCountBallWinGame() {
    gun->setRotation(0);
    const int bonusShots = actionField->getCountShootBall();
    scheduleRepeating(TargetBallActionPuzzle::kBonusSeconds, bonusShots,
                      [this] { initBallShooterWinGame(); });
    const float seconds = bonusSeconds(bonusShots);
    scheduleOnce(seconds < kShortBonus ? kLeastBonusSeconds : seconds,
                 [this] { finishedActionMoveBallWinGame(); });
}

void ActionPuzzleScene::initBallShooterWinGame() {
    ItemActionPuzzle* ball = addChild(ItemActionPuzzle::createEntity());
    ball->setImageSpriteRender(chance().below(kColourCount), false);
    ball->setGlobalZ(kZShot);
    ball->handleActionBallWinGame(0, gun->getPosBallShooter());
    actionField->scoreBonusShot();
    handleProgressStarGamePlay();
    actionField->spendShot();
}

/// The bar has seen every bonus ball by now.
void ActionPuzzleScene::finishedActionMoveBallWinGame() {
    setCountStarPuzzleGame(actionField->keepStarsOfWin(shownStars));
    ShownPopupWinGame();
}

}  // namespace zelvor
