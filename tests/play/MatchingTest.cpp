/*
 * Sets up small fields from drawings, adds a ball, and checks what pops, what falls and what the
 * gun may draw next. Three or more touching balls of one colour pop, then whatever has lost its
 * way to the top row falls. Tosses and colours are compared with a copy of the generator taken
 * beforehand, so the order of the draws is tested as well.
 */
#include "support/PlayTest.h"

namespace zelvor {
namespace {

using MatchingTest = PlayTest;
using testing::ElementsAre;

/// A 0 is fired straight up and lands on the *.
struct Match {
    const char* name;
    const char* before;
    const char* after;
    const char* sound = sound::kDestroy;
    // Which kind of row is the top one: kOne for a long row, kTwo for a short, indented one.
    typeArrContainerBall top = kOne;
};

// In a drawing, a ball touches its neighbours in the row and the two nearest in the rows above and
// below. A way up may first lead down: in the case with another way up, the 2 holds on through the
// 4, the 5 and the 1s.
const Match kMatches[] = {
    {"two stay", R"(
        . . . . 0 1
         . . . . *)",
     R"(
        . . . . 0 1
         . . . . 0)",
     sound::kStick},
    {"three go", R"(
        . . . 1 0 0
         . . . . *)",
     R"(
        . . . 1)"},
    {"another colour keeps two groups apart", R"(
        . . . 0 1 0 2 0 0
         . . . . *)",
     R"(
        . . . 0 1 0 2 0 0
         . . . . 0)",
     sound::kStick},
    {"a group winds in all six directions", R"(
        . . 0 0 0 1 0 0 . .
         . 0 . . 0 0 . 0 .
        . . 0 . 0 2 . 0 . .
         . . . . * . . 0 .)",
     R"(
        . . . . . 1)"},
    {"a row does not run on into the next", R"(
        1 . . . 0 0 0 0 0 0
         1 . . . * . . . .
        0 . . . . . . . . .)",
     R"(
        1
         1
        0)"},
    {"what hung from the group falls", R"(
        1 . . . 0 0 0 0
         . . . . * . 2 3
        . . . . . . . 4 5)",
     R"(
        1)"},
    {"what has another way up stays", R"(
        . . . . 0 0 0 . . 1
         . . . . * . 2 . 1
        . . . . . . . 4 5 .)",
     R"(
        . . . . . . . . . 1
         . . . . . . 2 . 1
        . . . . . . . 4 5 .)"},
    {"beside and above the group fall too", R"(
        . . . . 1 . . . .
         . . 3 . 1 . 4 .
        . . 2 0 0 0 0 . .
         . . . . * . . .)",
     R"(
        . . . . 1
         . . . . 1)"},
    {"a loose ball far from the group stays", R"(
        . . . . 0 0 . . . .
         . . . . * . . . .
        . . . . . . . . 1 .)",
     R"(
        . . . . . . . . . .
         . . . . . . . . .
        . . . . . . . . 1 .)"},
    {"only the row on top holds", R"(
         1 . . 0 0 . . . .
        2 . . 3 * . . . . .)",
     R"(
         1
        2)",
     sound::kDestroy, kTwo},
};

TEST_F(MatchingTest, GroupsPopAndWhatHungFromThemFalls) {
    for (const Match& match : kMatches) {
        SCOPED_TRACE(match.name);
        startOn(match.before, match.top);
        // The loose ball that stays shows that the search for falling balls starts from the
        // neighbours of the group and does not cover the whole field.
        fireColour(0);
        EXPECT_EQ(drawnField(), tidy(match.after));
        EXPECT_THAT(game->takeSounds(), ElementsAre(match.sound));
    }
}

TEST_F(MatchingTest, BallsThatWereSearchedAndStayedCanMatchLater) {
    startOn(R"(
        2 . . . 0 1 1
         . . . . * 1)");
    fireColour(0);
    // The first 0 made only a pair, so both balls were searched and kept, and this one must find
    // them again. The 1s beside the group were checked for a hold and must still match afterwards.
    touchBall({0, 4, kTwo}, {-30, 0}, 0);
    touchBall({0, 5, kTwo}, {30, 0}, 1);
    EXPECT_EQ(drawnField(), tidy("2"));
}

/// Where a falling ball is, from its start, half a second into the toss that the next three draws give.
Vec2 tossAfterHalfASecond(Random& draws) {
    const int side = draws.next() % 2 == 1 ? 1 : -1;
    const auto hop = static_cast<float>(draws.next() % 15 + 5);
    const auto drift = static_cast<float>(side * (draws.next() % 15 + 15));
    // The toss lasts longer the higher the hop: a hop of 10 gives 810 * 0.0011 = 0.891 seconds, so
    // half a second is about 0.56 of the curve. The curve is a cubic Bezier that starts at zero.
    const float done = 0.5f / ((hop + 800) * 0.0011f);
    const float left = 1 - done;
    return Vec2{0, hop} * (3 * left * left * done) + Vec2{drift, 400 - hop / 2} * (3 * left * done * done) +
           Vec2{2 * drift, -800} * (done * done * done);
}

TEST_F(MatchingTest, BallsDrawTheirTossesBelowThenBesideThenAboveTheGroup) {
    startOn(R"(
        . . . . 1 . . . . .
         . . . . 1 . 7 . .
        . . . 6 0 0 * . . .
         . . . . . 3 2 . .
        . . . . . . 4 5 . .)");
    auto balls = field().ballsInGrids();
    // The colours 2 to 7 number the falling balls in the order they should draw, so sorting by
    // colour lines them up with the draws. The pointers are collected now, while the balls are
    // still in the grid.
    std::erase_if(balls, [](const FieldBall* ball) { return ball->getIndexBallSprite() < 2; });
    std::ranges::sort(balls, {}, &FieldBall::getIndexBallSprite);
    Random draws = chance();

    // Rows are counted separately for long and short ones, so {1, 5, kOne} is the second long row,
    // the third line of the drawing.
    touchBall({1, 5, kOne}, {30, 0}, 0);
    game->frames(6 + 30);

    for (const FieldBall* ball : balls) {
        const Vec2 start = field().positionOf(ball->getIndexBallInArr());
        EXPECT_THAT(ball->position() - start, IsAt(tossAfterHalfASecond(draws)))
            << ball->getIndexBallSprite();
    }
}

TEST_F(MatchingTest, TheGunDrawsFromTheColoursLeftInTheOrderOfTheGrids) {
    startOn(R"(
        3 . . . 0 0
         5 . . . *
        1)");
    EXPECT_THAT(field().getColoursPresent(), ElementsAre(3, 0, 5, 1));
    fireColour(0);
    // With the 0s gone the long rows are listed before the short one, which puts the 1 of the
    // third line ahead of the 5 of the second.
    const std::vector kLeft{3, 1, 5};
    EXPECT_EQ(field().getColoursPresent(), kLeft);

    Random draws = chance();
    for (int shot = 0; shot < 10; ++shot) {
        EXPECT_EQ(field().RandomIndexTypeBall(), kLeft.at(static_cast<std::size_t>(draws.next() % 3)));
    }
}

}  // namespace
}  // namespace zelvor
