/*
 * Plays puzzle levels step by step and checks what a play does at its edges: when the field steps
 * down, when a ball over the line loses, how many stars a win earns and what reaches the saved
 * settings. The fixture fixes the star limits of level 1, so the expected stars do not hang on the
 * shipped data. Some tests build a blank level with startOn and put balls in by hand, others start
 * a numbered level. A step down and a panel take frames to run, so the tests let those pass before
 * they look.
 */
#include "engine/storage/PropertyList.h"
#include "state/ManagerGame.h"
#include "support/PlayTest.h"

namespace zelvor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Frames that one step down of the field takes from its start to its end.
constexpr int kStepDownSteps = 36;
constexpr const char* kFurthest = "CurrentLevelPlay";

class PuzzleRulesTest : public PlayTest {
protected:
    /// Level 1 earns three stars with at most one shot before the winning one, and two with at most three.
    void SetUp() override {
        // Level keys count from 0, so Level_0 is the level that is started as number 1.
        replaceResource("DataGoalStarLevel.plist",
                        formatPropertyList({{"Level_0_GoalStar_3", 1}, {"Level_0_GoalStar_2", 3}}));
    }

    /// Places shots that match nothing along the ceiling of a blank level.
    static void fillCeiling(int first, int count) {
        // Colours go 0, 1, 0, 1 by column, so neighbours differ. Each shot aims at the centre of
        // its cell and counts as a shot of the play.
        for (int column = first; column < first + count; ++column)
            reachTop(field().positionOf({0, column, kOne}).x, column % 2);
    }

    /// The wasted shots stick under the middle of the level, in colours that it does not have.
    void winLevelOne(int wastedShots) {
        game->start(Mode::Puzzle, 1);
        for (int shot = 0; shot < wastedShots; ++shot) fireColour(shot % 2 == 0 ? 0 : 2);
        win();
    }
};

TEST_F(PuzzleRulesTest, EveryFifthShotStepsTheFieldDown) {
    startOn("");
    std::vector<int> labels;
    std::vector<long> rowsDown;
    for (int shot = 0; shot < 10; ++shot) {
        fillCeiling(shot, 1);
        // The step must have ended before the position is read, or a row would be counted halfway.
        game->frames(kStepDownSteps);
        labels.push_back(*play().shots);
        // The field moves towards negative y, 37.3 points a row: -74.6 gives 2. Rounding absorbs
        // what float arithmetic leaves over.
        rowsDown.push_back(std::lround(-field().position().y / 37.3f));
    }
    // The label shows the shots left until the next step. The fifth shot puts it straight back to
    // 5, so 0 is not seen.
    EXPECT_THAT(labels, ElementsAre(4, 3, 2, 1, 5, 4, 3, 2, 1, 5));
    EXPECT_THAT(rowsDown, ElementsAre(0, 0, 0, 0, 1, 1, 1, 1, 1, 2));
    EXPECT_THAT(field().position(), IsAt(Vec2{0, -74.6f}));
}

TEST_F(PuzzleRulesTest, AStepDownOverTheLineLosesAtItsEndAndWaitsOutAPause) {
    startOn("");
    // This ball lies 11 rows under the ceiling, in the last row that is still allowed, so a single
    // step carries it over the line.
    field().InitInitialBallTarget(5, 0, kTwo, 7);
    fillCeiling(0, 5);
    game->frames(12);
    // A linear move would be at 37.3 / 3 = 12.4 here. A cosine ease gives (1 - cos 60°) / 2, a
    // quarter, so 9.3.
    EXPECT_THAT(field().position(), IsAt(Vec2{0, -37.3f / 4})) << "eased, a third of the time in";

    game->back();
    game->frames(kPanelSteps);
    EXPECT_THAT(field().position(), IsAt(Vec2{0, -37.3f / 4}));

    game->tap(at::kClosePopup);
    // The frames spent under the popup do not count: the step resumes at its 12th frame and ends
    // 23 steps after the tap, and the loss comes then, not when the step begins.
    EXPECT_EQ(stepsUntil([] { return play().finished; }), kStepDownSteps - 12 - 1);
    EXPECT_THAT(state().popups, ElementsAre(kTypePopupGameOverPuzzle));
}

TEST_F(PuzzleRulesTest, AShotThatSticksBelowTheLineLosesUnlessItMatches) {
    struct Case {
        int shotsBefore;
        int colour;
        bool lost;
        int shotsLabel;
    };
    // One shot before leaves the field where it was, five bring it one row down. The same cell
    // under the two 7s is then over the line. The losing shot leaves the label at 5, while the
    // matching one counts and makes it 4.
    for (const auto [shotsBefore, colour, lost, shotsLabel] :
         {Case{1, 6, false, 3}, Case{5, 6, true, 5}, Case{5, 7, false, 4}}) {
        SCOPED_TRACE(testing::Message() << shotsBefore << " shots, then a " << colour);
        startOn("");
        field().InitInitialBallTarget(5, 4, kOne, 7);
        field().InitInitialBallTarget(5, 5, kOne, 7);
        fillCeiling(0, shotsBefore);
        game->frames(kStepDownSteps);
        ASSERT_FALSE(play().finished);

        fireColour(colour);
        EXPECT_EQ(play().finished, lost);
        EXPECT_EQ(play().shots, shotsLabel);
    }
}

TEST_F(PuzzleRulesTest, StarsGoByTheShotsBeforeTheWinningOne) {
    // Both limits are inclusive: 1 wasted shot still earns three stars and 3 still earn two.
    for (const auto& [wastedShots, stars] : {std::pair{1, 3}, {2, 2}, {3, 2}, {4, 1}}) {
        winLevelOne(wastedShots);
        game->frames(kPanelSteps);
        EXPECT_EQ(play().stars, stars) << wastedShots;
        EXPECT_EQ(shownSprites("star_win.png").size(), stars);
    }
}

TEST_F(PuzzleRulesTest, APlayEndsOnce) {
    startOn("");
    win();
    // The play has been won already, so this late loss may add neither a popup nor the losing
    // sound.
    field().HandleGameOver();
    EXPECT_THAT(state().popups, ElementsAre(kTypePopupWinGamePuzzle));
    EXPECT_THAT(game->takeSounds(), ElementsAre(sound::kDestroy, sound::kWin));
}

TEST_F(PuzzleRulesTest, AWinIsSavedAsItIsWonSoThatClosingTheGameAtOnceKeepsItAndALossIsNot) {
    game->start(Mode::Puzzle, 1);
    lose();
    game->frames(kPanelSteps);
    EXPECT_EQ(savedSetting(kFurthest), 0);

    game->start(Mode::Puzzle, 1);
    win();
    // The win panel is not up yet, which shows that saving does not wait for it. The new launch
    // then has just the stored settings to read.
    EXPECT_THAT(shownSprites("NextLevel.png"), IsEmpty());
    launch();
    EXPECT_EQ(savedSetting(kFurthest), 1);
    // Saved stars are indexed from 0, so level 1 is at 0 and level 10 at 9.
    EXPECT_EQ(ManagerGame::loadCountStarWithLevel(0), 3);
}

TEST_F(PuzzleRulesTest, SavedProgressOnlyEverRises) {
    game->start(Mode::Puzzle, 10);
    win();

    // Four wasted shots earn one star, yet the saved two stay; a win without waste then raises
    // them to three. Level 10, won first, keeps the furthest level at 10 throughout.
    for (const auto& [wastedShots, savedStars] : {std::pair{2, 2}, {4, 2}, {0, 3}}) {
        winLevelOne(wastedShots);
        launch();
        EXPECT_EQ(ManagerGame::loadCountStarWithLevel(0), savedStars) << wastedShots;
        EXPECT_EQ(ManagerGame::loadCountStarWithLevel(9), 3);
        EXPECT_EQ(savedSetting(kFurthest), 10);
    }
}

TEST_F(PuzzleRulesTest, AWinBehindThePausePopupTakesItsPlaceAndIsSaved) {
    game->start(Mode::Puzzle, 1);
    paintField();
    game->tap(game->aimPoint(0));
    game->tap(at::kPause);
    ASSERT_THAT(state().popups, ElementsAre(kTypePopupPauseGame));

    // The shot was under way when the popup opened, and it flies on behind it.
    stepsUntil([] { return play().finished; });
    EXPECT_THAT(state().popups, ElementsAre(kTypePopupWinGamePuzzle));
    EXPECT_EQ(savedSetting(kFurthest), 1);
    EXPECT_EQ(ManagerGame::loadCountStarWithLevel(0), 3);
}

TEST_F(PuzzleRulesTest, ALossBehindThePausePopupTakesItsPlace) {
    startOn("");
    game->back();
    lose();
    EXPECT_THAT(state().popups, ElementsAre(kTypePopupGameOverPuzzle));
}

}  // namespace
}  // namespace zelvor
