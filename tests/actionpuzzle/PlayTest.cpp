#include "ActionTest.h"
#include "engine/input/Input.h"
#include "state/ManagerGame.h"

namespace zelvor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// A shot straight up wins the first, and sticks in the second.
constexpr const char* kBirdAhead = "2 . . . . B";
constexpr const char* kWoodAhead = "B 2 . . . W";

class PlayTest : public ActionTest {
protected:
    int stepsUntilPopup() {
        return stepsUntil([] { return !state().popups.empty(); });
    }

    void waitForPanel() {
        stepsUntilPopup();
        game->frames(kPanelSteps);
    }

    void fireAndPause() {
        game->tap(game->aimPoint(0));
        game->tap(at::kPause);
        ASSERT_THAT(state().popups, ElementsAre(kTypePopupPauseGame));
    }

    static int savedStars(int level = 1) {
        return ManagerGame::loadCountStarWithLevelActionPuzzle(level - 1);
    }
};

// The gun

TEST_F(PlayTest, TheGunDrawsFromTheColoursOfThePlainBallsInFileOrder) {
    putLevel("5 X 3\n 6 W 3");
    const int colours[] = {5, 3, 6};
    for (unsigned seed = 0; seed < 8; ++seed) {
        chance().seed(seed);
        Random twin = chance();
        game->start(Mode::Action);
        EXPECT_EQ(play().loaded, colours[twin.below(3)]);
        twin.next();  // the ball that is in the gun during the pan is never fired
        EXPECT_EQ(play().next, colours[twin.below(3)]);
    }
}

TEST_F(PlayTest, AColourLeavesTheGunsChoiceWithTheNextMatchNotWithAMeal) {
    start("2 . 1 1 . E");
    land({1, 5}, 4);
    EXPECT_THAT(field().getColoursPresent(), ElementsAre(2, 1, 4));
    land({1, 2}, 1);
    EXPECT_THAT(field().getColoursPresent(), ElementsAre(2));
}

TEST_F(PlayTest, AShotThatOpensARowKeepsItsColourForTheGun) {
    std::string withoutPlainBalls = postOf(11);
    withoutPlainBalls[withoutPlainBalls.find('7')] = '.';
    start(postOf(11));
    shoot(3);
    EXPECT_THAT(field().getColoursPresent(), ElementsAre(7, 3));

    start(withoutPlainBalls);
    shoot(3);
    EXPECT_THAT(field().getColoursPresent(), ElementsAre(3));
    EXPECT_EQ(play().next, 3);
}

TEST_F(PlayTest, ASecondFingerAndACancelledAimSpendNoShot) {
    start(kWoodAhead);
    input().touchBegan(0, game->aimPoint(0));
    input().touchCancelled(0);
    EXPECT_FALSE(play().flying);
    EXPECT_EQ(play().shots, kAmpleShots);

    input().touchBegan(1, game->aimPoint(0));
    game->tap(game->aimPoint(0));
    const Vec2 reached = shot().position();
    input().touchEnded(1, game->aimPoint(0));
    EXPECT_EQ(shot().position(), reached);
    EXPECT_EQ(play().shots, kAmpleShots - 1);
}

// Score and stars

TEST_F(PlayTest, TheThreeStarScoreCountsShotsBallsAndItems) {
    // The last has as many shots as a level may.
    for (const auto& [count, score] : {std::pair{10, 253}, {30, 760}, {LevelFile::kMaxShots + 3, 25384}}) {
        start("B 2\n W", count - 3);
        EXPECT_EQ(field().getScore_3_Star(), score);
    }
}

TEST(ActionScoreTest, AStarForEachThirdOfTheThreeStarScore) {
    const std::pair<int, int> starsByScore[] = {{0, 0},   {379, 0},  {380, 1},  {759, 1},
                                                {760, 2}, {1139, 2}, {1140, 3}, {5000, 3}};
    for (const auto& [points, stars] : starsByScore) {
        const ActionScore score{.points = points, .score3Star = 1140};
        EXPECT_EQ(score.stars(), stars) << points;
        EXPECT_NEAR(score.share(), points / 1140.0, 1e-6) << points;
    }
    EXPECT_EQ((ActionScore{.points = 1, .score3Star = 0}.stars()), 3);
    EXPECT_EQ((ActionScore{.points = 0, .score3Star = 0}.stars()), 0);
}

TEST_F(PlayTest, AfterEachShotTheBarShowsTheFieldsScore) {
    start(kWoodAhead, 4);
    ASSERT_EQ(field().getScore_3_Star(), 177);
    for (const int pointsAfter : {0, 0, 60}) {
        shoot(0);
        ASSERT_EQ(play().score, pointsAfter);
        EXPECT_THAT(shownSprites("star_small_play.png"), SizeIs(pointsAfter == 0 ? 0 : 1));
        EXPECT_NEAR(shown<ProgressBar>().at(0)->percent(), 100.0 * pointsAfter / 177, 0.001);
    }
}

// Winning

TEST_F(PlayTest, TheLastBirdWinsAndEveryUnusedShotIsFiredAsABonus) {
    for (const auto& [unused, steps] : {std::pair{0, 23}, {3, 23}, {4, 24}, {37, 222}}) {
        SCOPED_TRACE(unused);
        start(kBirdAhead, unused + 1);
        game->fire(-1);
        ASSERT_TRUE(play().finished);
        EXPECT_FALSE(shot().isVisible());
        EXPECT_EQ(runningLayer<PlayScene>()->getGun()->rotation(), 0);

        EXPECT_EQ(stepsUntilPopup(), steps);
        EXPECT_THAT(state().popups, ElementsAre(kTypePopupWinGameActionPuzzle));
        EXPECT_THAT(game->takeSounds(), ElementsAre("sounds/winGame.wav"));
        EXPECT_EQ(play().shots, 0);
        EXPECT_EQ(play().score, 20 + 30 + unused * 150);  // the bird, the ball that was left, the bonus
        game->frames(kSettleSteps);
        EXPECT_THAT(shown<ItemActionPuzzle>(), IsEmpty());
    }
}

TEST_F(PlayTest, ClearingThePlainBallsWinsEvenWithTheLastShotAndBirdsStillHeld) {
    start("B . . . . 1 1", 1);
    shoot(1);
    EXPECT_THAT(shownTexts(), Contains("1/1"));
    waitForPanel();
    EXPECT_THAT(state().popups, ElementsAre(kTypePopupWinGameActionPuzzle));
}

TEST_F(PlayTest, AWinShowsItsStarsAndSavesThemIfTheyAreTheBestSoFar) {
    // The more wood, the less the one bonus ball is worth in stars.
    const struct {
        const char* picture;
        int shots;
        int stars;
        int best;
    } plays[] = {
        {kBirdAhead, 1, 1, 1},  // a score that reaches no star still earns one
        {"2 W W W . B . W W W", 2, 2, 2},
        {"2 W W W . B . W W W\n W W W . . . . W W", 2, 1, 2},
        {kBirdAhead, 2, 3, 3},
    };
    ManagerGame::saveCountStarActionPuzzleWithLevel({}, 6, 1);
    for (const auto& [picture, shots, stars, best] : plays) {
        start(picture, shots);
        game->fire(0);
        waitForPanel();
        EXPECT_THAT(shownSprites("star_win.png"), SizeIs(stars));
        launch();
        EXPECT_EQ(savedStars(), best);
    }
    EXPECT_EQ(savedStars(7), 1);
}

TEST_F(PlayTest, AWinIsSavedAsItIsWonWithTheStarsThatItsPanelWillShow) {
    // The wood falls after the win, and counts on the bar only if a bonus shot is fired after that.
    const char* picture =
        "W W W . . B . . W W 2\n.\nW W W . . . . . W W W\n.\nW W W . . . . . W W W\n.\nW W W . . . . . W W W";
    const struct {
        int shots;
        int barStars;
        int stars;
    } plays[] = {{1, 0, 1}, {4, 1, 1}, {5, 3, 3}};
    for (int level = 1; const auto& [shots, barStars, stars] : plays) {
        SCOPED_TRACE(shots);
        putLevel(picture, shots, level);
        game->start(Mode::Action, level);
        game->fire(0);
        ASSERT_TRUE(play().finished);
        launch();  // as if the window were closed at once
        EXPECT_EQ(savedStars(level), stars);

        game->start(Mode::Action, level);
        game->fire(0);
        waitForPanel();
        EXPECT_THAT(shownSprites("star_small_play.png"), SizeIs(barStars));
        EXPECT_THAT(shownSprites("star_win.png"), SizeIs(stars));
        ++level;
    }
}

TEST_F(PlayTest, AWinKeepsTheStarsThatTheBarShowsOnceTheBonusIsOver) {
    // The last bird wins and the shot flies on through the bubble, whose points the bar sees only if a bonus
    // ball comes after them: 80 points before the shot, 100 at the win, 120 after the bubble. Two stars of
    // the first level need 118, so its bar stays at one; three of the second need 253, which its bonus ball
    // brings only with the bubble.
    const struct {
        const char* picture;
        int shots;
        int stars;
    } plays[] = {{"1 1 1 . . B O . . . 2", 1, 1}, {"1 1 1 . . B O . W W 2", 2, 3}};
    const auto winThroughTheBubble = [this](int level) {
        game->start(Mode::Action, level);
        land({1, 0}, 1);  // the three 1s pop
        game->tap(game->aimPoint(0));
        shot().setPosition({shot().position().x, 652});  // the bird and the bubble lie within its next step
        game->frames(1);
        ASSERT_TRUE(play().finished);
        EXPECT_EQ(play().score, 120);
    };
    for (int level = 1; const auto& [picture, shots, stars] : plays) {
        SCOPED_TRACE(shots);
        putLevel(picture, shots, level);
        winThroughTheBubble(level);
        launch();  // as if the window were closed at once
        EXPECT_EQ(savedStars(level), stars);

        winThroughTheBubble(level);
        waitForPanel();
        EXPECT_THAT(shownSprites("star_small_play.png"), SizeIs(stars));
        EXPECT_THAT(shownSprites("star_win.png"), SizeIs(stars));
        launch();
        EXPECT_EQ(savedStars(level), stars);
        ++level;
    }
}

TEST_F(PlayTest, NextLeadsOnByOneLevelHoweverOftenItIsTappedAndNotPastTheLast) {
    for (const int level : {298, 299, 300}) putLevel(kBirdAhead, 2, level);
    game->start(Mode::Action, 298);
    for (const int next : {299, 300, 300}) {
        game->fire(0);
        waitForPanel();
        game->tap(at::kWinNext);
        tapThrough(at::kWinNext);
        EXPECT_EQ(play().level, next);
    }
    EXPECT_TRUE(play().finished);
    EXPECT_EQ(savedStars(300), 3);
}

// Losing

TEST_F(PlayTest, TheLastShotLosesWhileABirdIsHeldAndReplayStartsAfresh) {
    start("B 2 . . . E", 2);
    shoot(1);
    EXPECT_FALSE(play().finished);
    shoot(1);
    EXPECT_THAT(state().popups, ElementsAre(kTypePopupGameOverActionPuzzle));
    EXPECT_THAT(game->takeSounds(), ElementsAre("sounds/lose.wav"));
    waitForPanel();
    EXPECT_EQ(savedStars(), 0);

    tapThrough(at::kLossReplay);
    EXPECT_FALSE(play().finished);
    EXPECT_EQ(play().shots, 2);
    EXPECT_EQ(play().score, 0);
}

TEST_F(PlayTest, ALastShotThatIsLostAtTheCeilingLosesToo) {
    const char* picture = "B 2 . . W W W\n . . . . W W";
    for (const int shots : {2, 1}) {
        start(picture, shots);
        game->tap(game->aimPoint(0));
        shot().setPosition(positionOf({0, 5}));  // hemmed in, as one that slips along the right wall is
        game->frames(1);
        EXPECT_FALSE(play().flying);
        EXPECT_EQ(rowsInPlay(), rowsOf(picture));
        EXPECT_EQ(state().popups == std::vector{kTypePopupGameOverActionPuzzle}, shots == 1);
    }
}

TEST_F(PlayTest, ALevelWithoutBirdsPlaysOnBelowZeroAndEarnsNoBonus) {
    start(". . . . . 2", 1);
    shoot(2);
    EXPECT_FALSE(play().finished);
    shoot(2);
    EXPECT_EQ(stepsUntilPopup(), 23);
    EXPECT_THAT(state().popups, ElementsAre(kTypePopupWinGameActionPuzzle));
    EXPECT_EQ(play().shots, -1);
    EXPECT_EQ(play().score, 3 * 20);
}

// Behind the pause popup

TEST_F(PlayTest, ThePausePopupGivesWayToAWinWhichIsSaved) {
    start(kBirdAhead, 2);
    fireAndPause();
    game->frames(kSettleSteps);
    EXPECT_THAT(state().popups, ElementsAre(kTypePopupWinGameActionPuzzle));
    EXPECT_EQ(play().score, 20 + 30 + 150);
    EXPECT_EQ(savedStars(), 3);
}

TEST_F(PlayTest, ThePausePopupGivesWayToALoss) {
    start(kWoodAhead, 1);
    fireAndPause();
    game->frames(kSettleSteps);
    EXPECT_THAT(state().popups, ElementsAre(kTypePopupGameOverActionPuzzle));
}

TEST_F(PlayTest, TheShotAndTheFallingBallsOfAReplacedPlayLeaveTheNewOneAlone) {
    start("2 . 1 1 . B\n . 3");
    fireAndPause();
    land({1, 3}, 1);
    game->frames(12);
    ASSERT_TRUE(play().flying);
    tapThrough(at::kPauseReplay);
    game->frames(kSettleSteps);
    EXPECT_FALSE(play().finished);
    EXPECT_EQ(play().birds, 1);
    EXPECT_EQ(play().score, 0);
    EXPECT_EQ(emptyPool().size(), kFirstPoolSize);
}

}  // namespace
}  // namespace zelvor
