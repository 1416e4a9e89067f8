#include "actionpuzzle/TargetBallActionPuzzle.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/storage/PropertyList.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"
#include "state/ManagerGame.h"
#include "state/SettingKeys.h"

namespace zelvor {
namespace {

/// The rows of each family that fit on the screen.
constexpr int kNominalRows[] = {6, 5};

constexpr float kPanWait = 0.95f;
constexpr float kPanSecondsPerRow = 0.2f;
constexpr float kMoveSecondsPerRow = 0.17f;

/// The map opens next on the level after this one.
void rememberLevelForMap(int level) {
    settings().setInt(setting::kMapLevel, std::min(level + 1, kActionPuzzleLevelCount - 1));
    settings().flush();
}

}  // namespace

// Setting up

TargetBallActionPuzzle::TargetBallActionPuzzle()
    : BallField({.spacingX = 40.87f,
                 .rowStep = 37,
                 .colsOne = LevelFile::kColumns,
                 .colsTwo = LevelFile::kColumns,
                 .rowsOne = kNominalRows[kTypeArrContainerBallOne],
                 .rowsTwo = kNominalRows[kTypeArrContainerBallTwo],
                 .xOne = 25.435f,
                 .xTwo = 45.87f,
                 .yTop = kCeilingRowY}) {}

TargetBallActionPuzzle* TargetBallActionPuzzle::createEntity() {
    auto* field = make<TargetBallActionPuzzle>();
    return field->initEntity() ? field : nullptr;
}

bool TargetBallActionPuzzle::initEntity() {
    const int level = ManagerGame::mLevelActionPuzzle;
    initInFoWithLevel();
    addFlash();
    addCeilingLine();
    initInitialArrGame();
    rememberLevelForMap(level);  // first, so that a refusal too leads back to this part of the map
    if (!loadLevelGame(level + 1)) return false;

    setCountBird(birdsLeft);
    initScoreStarGame();
    startDelay = initBallItemStartLevel();
    return true;
}

void TargetBallActionPuzzle::initInFoWithLevel() {
    starsOfAllLevels = ManagerGame::loadCountStarLevelActionPuzzle();
    savedStars = ManagerGame::loadCountStarWithLevelActionPuzzle(ManagerGame::mLevelActionPuzzle);
}

bool TargetBallActionPuzzle::loadLevelGame(int level) {
    const std::string name = LevelFile::resourceName(level);
    try {
        const auto root = readPropertyListFile(resources().pathOf(name));
        if (!root) throw BadLevel("it is missing or no property list");
        placeLevel(LevelFile::read(*root));
        return true;
    } catch (const BadLevel& fault) {
        logError("Cannot play " + name + ": " + fault.what());
        return false;
    }
}

void TargetBallActionPuzzle::placeLevel(const LevelFile& level) {
    setCountShootBall(level.shots);
    for (const auto& [cell, kind, colourIndex] : level.items) {
        int& rows = families[cell.family].rows;
        rows = std::max(rows, cell.row + 1);
    }
    resetPosArrTargetBall();
    for (const LevelFile::Item& item : level.items) InitInitialBallTarget(item);
}

void TargetBallActionPuzzle::InitInitialBallTarget(const LevelFile::Item& start) {
    Item* ball = addChild(Item::createEntity());
    ball->setGlobalZ(kZFieldBall);
    if (start.kind == kTypeItemBallNormal) ball->setImageSpriteRender(start.colour, false);
    ball->setTypeItemBall(start.kind);
    seat(ball, start.cell);
    store(ball);
    if (start.kind == kTypeItemBallBird) ++birdsLeft;
}

void TargetBallActionPuzzle::initScoreStarGame() {
    mScoreWithBallShooter.score3Star =
        ActionScore::threeStarScoreFor(countShootBall + static_cast<int>(std::ssize(ballsInGrids())));
}

/// Shows a tall level from its top, then raises it. Returns how long that takes.
float TargetBallActionPuzzle::initBallItemStartLevel() {
    if (extraRows() == 0) return 0;
    const float pan = static_cast<float>(extraRows()) * kPanSecondsPerRow;
    for (FieldBall* ball : ballsInGrids()) {
        const Cell cell = ball->getIndexBallInArr();
        ball->setPosition(nominalPosition(cell));
        ball->run(sequence(delay(kPanWait), moveTo(pan, positionOf(cell))));
    }
    return pan + kPanWait;
}

// Growing, shrinking and moving

/// The screen rows in use beyond those that fit. A field never sinks below its place, even when a shrink has
/// left one family short of its rows and the other past them.
int TargetBallActionPuzzle::extraRows() const {
    const int one = rowsOf(kTypeArrContainerBallOne) - kNominalRows[kTypeArrContainerBallOne];
    const int two = rowsOf(kTypeArrContainerBallTwo) - kNominalRows[kTypeArrContainerBallTwo];
    return std::max(one + two, 0);
}

void TargetBallActionPuzzle::resetPosArrTargetBall() {
    // One row more than is in use: the row that a shot may open.
    for (const auto family : kFamilies) {
        layOut(family, std::max(rowsOf(family), kNominalRows[family]), getDistanceYTargetBall());
    }
}

void TargetBallActionPuzzle::addRowTargetOneOrTwo(typeArrContainerBall family) {
    ++families[family].rows;
    resetPosArrTargetBall();
    if (extraRows() > 0) needMoveField = true;
}

/// Gives up the empty rows at the bottom of a field that is taller than the screen.
void TargetBallActionPuzzle::handleMoveDownTargetBall() {
    std::array rowsHeld{1, 1};
    for (const FieldBall* ball : ballsInGrids()) {
        rowsHeld[ball->getTypeArrContainer()] = ball->getIndexBallInArr().row + 1;
    }
    const bool canShrink = std::ranges::any_of(kFamilies, [&](auto family) {
        return rowsOf(family) > std::max(rowsHeld[family], kNominalRows[family]);
    });
    if (!canShrink) return;

    for (const auto family : kFamilies) families[family].rows = rowsHeld[family];
    resetPosArrTargetBall();
    needMoveField = true;
}

/// Sends every ball to its cell, all in the time that the first one with a way to go needs.
void TargetBallActionPuzzle::handleMoveTotalBall(bool moveFlash) {
    const Balls balls = ballsInGrids();
    float rise = 0;
    float seconds = 0;
    for (FieldBall* ball : balls) {
        const Vec2 target = positionOf(ball->getIndexBallInArr());
        if (seconds == 0) {
            rise = target.y - ball->position().y;
            seconds = std::abs(rise) * (kMoveSecondsPerRow / rowStep);
        }
        asItem(ball)->glideTo(target, seconds);
    }

    isFieldMoving = !balls.empty();
    endOfMove.stop();
    endOfMove = scheduleOnce(seconds, [this] { finishedTotalBallMove(); });
    if (moveFlash) flash->run(moveBy(seconds, {0, rise}));
}

// Counting

void TargetBallActionPuzzle::spendShot() {
    // A level without birds plays on below 0, and its file may give any number to start from.
    if (countShootBall > std::numeric_limits<int>::min()) --countShootBall;
    playEvents().shotSpent(countShootBall);
}

void TargetBallActionPuzzle::setBirdsLeft(int birds) {
    birdsLeft = birds;
    playEvents().tallyChanged();
}

// Ending

/// Called once a contact has done all it does. The shot of a win flies on to the end of its step, and
/// whatever else it touches on the way counts towards the win.
void TargetBallActionPuzzle::settleContact(bool isWon) {
    if (isWon) HandleGameWin();
}

/// The stars are not known yet: the scene keeps them once the winning shot's step is over.
int TargetBallActionPuzzle::keepWin() {
    scheduleOnce(kLastFallDelay, [this] { HandleBallNotDieWinGame(); });
    return 0;
}

int TargetBallActionPuzzle::getPointsOfLastFall() const {
    return static_cast<int>(std::ssize(ballsInGrids())) * ActionScore::kFallPoints;
}

int TargetBallActionPuzzle::keepStarsOfWin(int stars) {
    stars = std::max(stars, 1);
    if (stars <= starsThisPlay) return starsThisPlay;
    starsThisPlay = stars;
    saveInfoLevel();
    return starsThisPlay;
}

void TargetBallActionPuzzle::saveInfoLevel() {
    if (starsThisPlay <= savedStars) return;
    ManagerGame::saveCountStarActionPuzzleWithLevel(starsOfAllLevels, ManagerGame::mLevelActionPuzzle,
                                                    starsThisPlay);
}

/// The balls stay in the grids, which nothing reads any more.
void TargetBallActionPuzzle::HandleBallNotDieWinGame() {
    for (FieldBall* ball : ballsInGrids()) {
        ball->HandleBallDieFollow();
        onBallFell();
    }
}

void TargetBallActionPuzzle::checkGameOver() {
    if (countShootBall <= 0 && birdsLeft > 0) HandleGameOver();
}

}  // namespace zelvor
