/*
 * Counts the shots of a puzzle level, lowers the field at fixed intervals and turns a win into
 * stars and saved progress. The level's goals and earlier stars are read once, at creation, and
 * the win is judged against those copies.
 */
#include "play/TargetBallPuzzle.h"

#include "engine/storage/Settings.h"
#include "state/ManagerGame.h"
#include "state/SettingKeys.h"

namespace zelvor {
namespace {

constexpr float kStepDownSeconds = 0.6f;

}  // namespace

TargetBallPuzzle::TargetBallPuzzle() : DescendingField(kRowsPerFamily, kCeilingRowY) {}

TargetBallPuzzle* TargetBallPuzzle::createEntity() {
    auto* field = make<TargetBallPuzzle>();
    field->initEntity();
    return field;
}

void TargetBallPuzzle::initEntity() {
    initInFoWithLevel();
    // Built once and run at each step-down. The check for a loss follows the move, so it judges
    // the field where the step has left it.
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
    // The reset precedes the report: the first shot reports 4 left, the fourth 1, and the fifth 5
    // again, not 0.
    if (++shotsSinceStep == kShotsPerStep) {
        shotsSinceStep = 0;
        HandleMoveDownTargetBall();
    }
    playEvents().shotSpent(kShotsPerStep - shotsSinceStep);
}

bool TargetBallPuzzle::onGroupRemoved() {
    const bool won = IsWinGame();
    if (won) HandleGameWin();
    return won;
}

/// Kept at once, so that closing the game behind the win panel loses nothing.
int TargetBallPuzzle::keepWin() {
    // Set first, because saveInfoLevel reads it.
    starsThisPlay = starsEarned();
    saveInfoLevel();
    return starsThisPlay;
}

/// The winning shot has not been counted yet.
int TargetBallPuzzle::starsEarned() const {
    const auto [forThree, forTwo] = starGoals;
    // With goals of 10 and 15, a win on the 11th shot has 10 counted and earns three stars; 15
    // counted earn two, and 16 earn one.
    if (shotsTaken <= forThree) return 3;
    return shotsTaken <= forTwo ? 2 : 1;
}

void TargetBallPuzzle::saveInfoLevel() {
    const int level = ManagerGame::mLevelGamePlay;
    // Winning level 7 when 7 is the furthest stores 8; replaying level 3 changes nothing here.
    if (level >= ManagerGame::loadFurthestPuzzleLevel()) {
        settings().setInt(setting::kFurthestPuzzleLevel, level + 1);
        settings().flush();
    }
    if (starsThisPlay > savedStars)
        ManagerGame::saveCountStarWithLevel(starsOfAllLevels, level, starsThisPlay);
}

}  // namespace zelvor
