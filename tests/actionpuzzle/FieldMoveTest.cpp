/*
 * Checks when, how far and in how many steps the whole field of balls slides up or down as its
 * rows grow or shrink. Each test builds a post of balls of a chosen length, shoots or lands balls
 * on it, and then counts steps until isAtRest finds the balls back in their cells. A ball's
 * position lags behind the place that the field gives its cell while the field moves, and the
 * tests measure that gap.
 */
#include "ActionTest.h"

namespace zelvor {
namespace {

// Eleven rows fit the screen, since 685 - 10 * 37 = 315, which is kBottomY.
constexpr float kRowStep = 37;
constexpr float kCeilingY = 685;
/// Where the lowest row of a field that fills the screen stands.
constexpr float kBottomY = 315;

class FieldMoveTest : public ActionTest {
protected:
    static float heightOf(Place place) { return itemAt(place).position().y; }

    // Compares where each ball is drawn with where its cell belongs, so it turns false as soon as
    // a move begins. A field without balls counts as at rest.
    static bool isAtRest() {
        return std::ranges::all_of(field().ballsInGrids(), [](const FieldBall* ball) {
            return (ball->position() - field().positionOf(ball->getIndexBallInArr())).length() < 0.001f;
        });
    }

    /// Leaves the level at the start of its fade.
    void begin(const std::string& picture) {
        // Drops the scene that start has opened and fades to a new one, so that a test can follow
        // the level from its first frame.
        start(picture);
        ActionPuzzleScene::clearInstance();
        stage().replaceScene(ActionPuzzleScene::createScene(), kScreenFadeSeconds);
    }
};

TEST_F(FieldMoveTest, ALevelThatFitsStandsInItsCellsFromTheStart) {
    begin(postOf(11));
    game->frames(1);
    EXPECT_TRUE(isAtRest());
    EXPECT_EQ(itemAt({0, 0}).position(), (Vec2{25.435f, kCeilingY}));
    EXPECT_FLOAT_EQ(itemAt({1, 5}).position().x, 45.87f + 5 * 40.87f);
    EXPECT_EQ(heightOf({10, 5}), kBottomY);
    EXPECT_EQ(field().getTimeDelayStartLevel(), 0);
}

TEST_F(FieldMoveTest, ATallLevelShowsItsTopThenRisesAndOnlyThenTakesTouches) {
    begin(postOf(15));
    game->frames(57);
    EXPECT_NEAR(heightOf({0, 0}), kCeilingY, 0.01);
    game->frames(24);
    // Fifteen rows are four too many. Two of them have been climbed by now, and the other two take
    // as many steps again.
    EXPECT_NEAR(heightOf({0, 0}), kCeilingY + 2 * kRowStep, 0.01);
    EXPECT_EQ(stepsUntil(isAtRest), 24);
    EXPECT_EQ(heightOf({14, 5}), kBottomY);

    game->tap(game->aimPoint(0));
    game->back();
    EXPECT_EQ(play().shots, kAmpleShots);
    EXPECT_THAT(state().popups, testing::IsEmpty());
    EXPECT_EQ(runningLayer<PlayScene>()->getShotsLabel()->globalZ(), 6);
    // The play still counts as finished when the field comes to rest, which is why the tap and the
    // back key above did nothing.
    EXPECT_EQ(stepsUntil([] { return !play().finished; }), 9 - 2);
    EXPECT_EQ(runningLayer<PlayScene>()->getShotsLabel()->globalZ(), 11);
}

TEST_F(FieldMoveTest, AShotBelowTheLastRowOpensARowAndTheFieldRisesWithItsFlash) {
    // Eleven rows stand unmoved and twelve already stand one row up, so in both cases the new row
    // opens one step below the bottom line.
    for (const int rows : {11, 12}) {
        start(postOf(rows));
        shoot(1);
        const Place opened{rows, 5};
        EXPECT_EQ(heightOf(opened), kBottomY - kRowStep);
        game->frames(5);
        EXPECT_NEAR(shown<AnimationBall>().at(0)->position().y, heightOf(opened), 0.01);
        EXPECT_EQ(stepsUntil(isAtRest), 11 - 5);
        EXPECT_EQ(heightOf(opened), kBottomY);
        EXPECT_FALSE(play().finished);
    }
}

TEST_F(FieldMoveTest, AShotThatLandsOnAMovingFieldMovesInLineWithIt) {
    start(postOf(11));
    land({11, 5}, 1);
    game->frames(5);
    land({11, 4}, 2);
    // Proves that the field is still on its way when the second ball lands; otherwise the
    // comparison below would show nothing.
    EXPECT_LT(heightOf({11, 4}), kBottomY);
    stepsUntil([] {
        EXPECT_NEAR(heightOf({11, 4}), heightOf({11, 5}), 0.01);
        return isAtRest();
    });
}

TEST_F(FieldMoveTest, ATallFieldComesDownAsItsBottomIsClearedButNeverPastTheCeiling) {
    // The field comes down by the rows cleared or by the rows above the ceiling, whichever is
    // less: 14 rows lose nine but had only three to give back.
    const struct {
        int rows;
        const char* end;
        int rowsDown;
        int steps;
    } cases[] = {{15, "11", 2, 21}, {13, "11", 2, 21}, {14, "111111111", 3, 31}, {11, "11", 0, 0}};
    for (const auto& [rows, end, rowsDown, steps] : cases) {
        SCOPED_TRACE(rows);
        start(postOf(rows, end));
        const float before = heightOf({0, 0});
        shoot(1);
        EXPECT_EQ(stepsUntil(isAtRest), steps);
        EXPECT_EQ(before - heightOf({0, 0}), static_cast<float>(rowsDown) * kRowStep);
    }
}

TEST_F(FieldMoveTest, AFieldNeverSinksBelowItsPlaceAndOpensAllTheRowsThatAShotFarBelowNeeds) {
    // Below the post hangs a ball from nothing, a row lower than the post's end.
    start(postOf(12, "111111") + "0\n");
    shoot(1);
    stepsUntil(isAtRest);
    ASSERT_EQ(field().rowsOf(kTypeArrContainerBallTwo), 3);
    EXPECT_EQ(heightOf({0, 0}), kCeilingY);
    EXPECT_EQ(heightOf({12, 0}), kCeilingY - 12 * kRowStep);

    // Under the ball, four rows below the last of its family
    const Vec2 hanging = itemAt({12, 0}).position();
    ASSERT_TRUE(touch(hanging, hanging + Vec2{10, -30}, 2));
    stepsUntil(isAtRest);
    EXPECT_EQ(field().rowsOf(kTypeArrContainerBallTwo), 7);
    // Row 13 would stand at 685 - 13 * 37 = 204, three rows too low, so the field rises by three.
    EXPECT_EQ(heightOf({13, 0}), kBottomY);
}

TEST_F(FieldMoveTest, AFieldThatHasShrunkGrowsAgainWithoutMovingUntilItFillsTheScreen) {
    start(postOf(13, "11111"));
    shoot(1);
    stepsUntil(isAtRest);
    // The pop leaves rows 0 to 7. Rows 8, 9 and 10 still fit, and row 11 is the twelfth, the first
    // that sets the field moving.
    for (int row = 8; row <= 11; ++row) {
        land({row, 5}, row % 2);
        EXPECT_EQ(isAtRest(), row < 11) << row;
    }
    EXPECT_EQ(rowsInPlay(), rowsOf(postOf(12, "0101")));
}

}  // namespace
}  // namespace zelvor
