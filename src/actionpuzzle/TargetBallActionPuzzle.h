#pragma once

#include "actionpuzzle/ActionScore.h"
#include "actionpuzzle/ItemActionPuzzle.h"
#include "actionpuzzle/LevelFile.h"
#include "play/BallField.h"

namespace zelvor {

/// The field of the action-puzzle mode. It has as many rows as its balls need; a field taller than the screen
/// is raised so that its bottom shows, and comes down as that is cleared. Family One is always on top.
///
/// TargetBallActionPuzzle.cpp sets it up, moves it, keeps the score and ends the play; ShotReactions.cpp is
/// what a shot does.
class TargetBallActionPuzzle : public BallField {
public:
    static constexpr float kCeilingRowY = 685;
    /// After a win, each unused shot is fired as a bonus this long after the last.
    static constexpr float kBonusSeconds = 0.1f;
    /// After a win, the balls that are left fall this much later.
    static constexpr float kLastFallDelay = 0.35f;

    /// The field of the chosen level; null if its file is refused, which is reported.
    static TargetBallActionPuzzle* createEntity();
    TargetBallActionPuzzle();

    bool checkCollissionWithBallBullet(Vec2 point, const BaseBall* shot) override;
    void InitBallWithBoundTop(const BaseBall* shot) override;

    /// How far every cell is raised.
    float getDistanceYTargetBall() const { return static_cast<float>(extraRows()) * rowStep; }
    float getTimeDelayStartLevel() const { return startDelay; }

    const ActionScore& getScore() const { return mScoreWithBallShooter; }
    int getScoreWithBallShooter() const { return mScoreWithBallShooter.points; }
    int getScore_3_Star() const { return mScoreWithBallShooter.score3Star; }
    /// Below 0 in a level without birds that has been played on.
    int getCountShootBall() const { return countShootBall; }
    void setCountShootBall(int shots) { countShootBall = shots; }
    int getBirdsLeft() const { return birdsLeft; }
    int getBirdsInAll() const { return countBird; }
    void setCountBird(int birds) { countBird = birds; }
    /// What the balls that are left bring as they fall after a win.
    int getPointsOfLastFall() const;
    /// Keeps these stars of a won play, and at least one, unless it keeps more already; saves them if they
    /// are the best so far. Returns the stars it keeps.
    int keepStarsOfWin(int stars);

    void spendShot();
    /// The points of an unused shot, fired after a win.
    void scoreBonusShot() { mScoreWithBallShooter.points += ActionScore::kBonusPoints; }

private:
    using Item = ItemActionPuzzle;

    /// Every ball of this field is an item.
    static Item* asItem(FieldBall* ball) { return static_cast<Item*>(ball); }

    // Setting up
    bool initEntity();
    void initInFoWithLevel();
    void initInitialArrGame() { resetPosArrTargetBall(); }
    bool loadLevelGame(int level);
    void placeLevel(const LevelFile& level);
    void InitInitialBallTarget(const LevelFile::Item& start);
    void initScoreStarGame();
    float initBallItemStartLevel();

    // Growing, shrinking and moving
    int extraRows() const;
    void resetPosArrTargetBall();
    void addRowTargetOneOrTwo(typeArrContainerBall family);
    void handleMoveDownTargetBall();
    void handleMoveTotalBall(bool moveFlash);
    void finishedTotalBallMove() { isFieldMoving = false; }

    // A shot lands
    bool scanFamily(typeArrContainerBall family, Vec2 point, const BaseBall* shot);
    bool CollissionInitBallTarget(Item* touched, const BaseBall* shot);
    bool AddBallTarget(Cell cell, int colourIndex) override;
    Item* placeShot(Cell cell, int colourIndex);
    void setPosBallWhenTotalBallMoving(Item* ball) const;
    void stick(Item* ball);
    bool HandleBallTargetDie(Item* ball);

    // The items react
    Balls getBallAround(const FieldBall* ball) const;
    static Item* checkArrContainTypeItem(const Balls& balls, ccTypeItemBall kind);
    static bool checkArrContainItem(const Balls& balls, const FieldBall* ball);
    static void addOnce(Balls& balls, FieldBall* ball);
    bool handleBallEatBall(Item* ball);
    void handleBallAddShooter(Item* ball, bool popped);
    void reactToStick(Item* ball);
    void reactToPop();
    void handleInitSameBallShooter(Item* first, int colourIndex);
    void destroyRow(Item* ball, const Item* destroyer);
    void destroyColour(Item* ball, Item* star);
    void explode(Item* ball, Item* bomb);
    void destroy(const Balls& balls);
    void handleBallFollowDieWithItem(FieldBall* removed) { dropUnsupportedAround({&removed, 1}); }
    void DisableItemBall(FieldBall* ball) override;
    void handleCollideBallBird(const Item* ball);
    void onBallPopped() override { mScoreWithBallShooter.points += ActionScore::kPopPoints; }
    void onBallFell() override { mScoreWithBallShooter.points += ActionScore::kFallPoints; }

    // Ending
    void setBirdsLeft(int birds);
    bool areBirdsFreed() const { return countBird > 0 && birdsLeft <= 0; }
    void settleContact(bool isWon);
    int keepWin() override;
    void saveInfoLevel();
    void HandleBallNotDieWinGame();
    void checkGameOver();

    std::vector<int> starsOfAllLevels;
    int savedStars = 0;
    int starsThisPlay = 0;
    ActionScore mScoreWithBallShooter;
    int countShootBall = 0;
    int countBird = 0;
    int birdsLeft = 0;
    float startDelay = 0;
    /// The cells have moved under their balls, which are to follow at the end of this shot.
    bool needMoveField = false;
    bool isFieldMoving = false;
    TaskHandle endOfMove;
};

}  // namespace zelvor
