/*
 * Checks which cell a shot takes when it touches a ball or the ceiling, and what follows if that
 * cell is taken or lies too low. Levels are drawn as text: indented lines are the short rows of
 * nine cells, the others the long rows of ten, and a digit is a ball's colour. Long and short rows
 * are two families with row numbers of their own, and the family on top decides which of them
 * starts at the ceiling. Most tests place or offer a shot and compare the drawn field with the
 * expected text.
 */
#include "support/PlayTest.h"

namespace zelvor {
namespace {

using SnappingTest = PlayTest;
using testing::ElementsAre;
using testing::IsEmpty;

// A colour that no grid in kSnaps uses, so the shot stands out in the drawn field and matches
// nothing there.
constexpr int kShot = 7;

// Where the shot lies from the ball it touched
constexpr Vec2 kBelow{0, -30};
// The y axis points up, so a negative y is below the touched ball. The offsets are shorter than
// the contact distance of 34.
constexpr Vec2 kBelowRight{10, -30};
constexpr Vec2 kLowLeft{-30, -10};
constexpr Vec2 kLeft{-30, 0};
constexpr Vec2 kRight{30, 0};
constexpr Vec2 kHighRight{30, 10};
constexpr Vec2 kAboveLeft{-10, 30};
constexpr Vec2 kAboveRight{10, 30};
constexpr Vec2 kAbove{0, 30};

/// The shot touches the 1 and must land on the *.
struct Snap {
    const char* name;
    Vec2 offset;
    const char* grid;
    // The family whose first row lies at the ceiling.
    typeArrContainerBall top = kOne;
};

// The larger part of the offset decides between another row and the same one: (-20, -20.5) goes
// below, (-20.5, -20) beside. The sign of x picks the side, with 0 as left. A shot from above
// tries above, then beside, then below, and at a wall the cells outside drop out.
const Snap kSnaps[] = {
    {"straight below counts as left", kBelow, R"(
        . . 1
         . * .)"},
    {"below, from the right", kBelowRight, R"(
        . . 1
         . . *)"},
    {"below a ball of the short rows", kBelowRight, R"(
        . . . .
         . . 1
        . . . *)"},
    {"just short of the diagonal", {-20, -20.5f}, R"(
        . . 1
         . * .)"},
    {"just past the diagonal", {-20.5f, -20}, R"(
        . * 1)"},
    {"level is not above", kLeft, R"(
        . . .
         . . .
        . * 1)"},
    {"above, but more beside", kHighRight, R"(
        . . . .
         . . .
        . . 1 *)"},
    {"straight above counts as left", kAbove, R"(
        . . .
         . * .
        . . 1)"},
    {"above, from the right", kAboveRight, R"(
        . . .
         . . *
        . . 1)"},
    {"above a ball of the short rows", kAboveRight, R"(
        . . . .
         . . .
        . . . *
         . . 1)"},
    {"never above a family's first row", kAboveLeft, R"(
        . . .
         . * 1)"},
    {"beside, if above is taken", kAboveLeft, R"(
        . . .
         . 2 .
        . * 1)"},
    {"below, if beside is taken too", kAboveLeft, R"(
        . . .
         . 2 .
        . 3 1
         . * .)"},
    {"only down at the left wall", kAboveLeft, R"(
        . .
         . .
        1 .
         * .)"},
    {"only down at the left end of a short row", kAboveLeft, R"(
        . .
         . .
        . .
         1 .
        * .)"},
    {"only down at the right wall", kRight, R"(
        . . . . . . . . . 1
         . . . . . . . . *)"},
    {"only down at the right end of a short row", kAboveRight, R"(
        . . . . . . . . . .
         . . . . . . . . .
        . . . . . . . . . .
         . . . . . . . . 1
        . . . . . . . . . *)"},
    {"the wall's rule holds on its side only", kLowLeft, R"(
        . . . . . . . . * 1)"},
    {"below, with a short row on top", kBelowRight, R"(
         . . .
        . . 1
         . . *)",
     kTwo},
    {"above, with a short row on top", kAboveRight, R"(
         . . .
        . . . *
         . . 1)",
     kTwo},
};

TEST_F(SnappingTest, TheAngleAndTheSideChooseTheCell) {
    for (const Snap& snap : kSnaps) {
        SCOPED_TRACE(snap.name);
        startOn(snap.grid, snap.top);
        const auto balls = field().ballsInGrids();
        // Each grid holds a single 1, which is the ball to touch; the dereference relies on it.
        const FieldBall* touched = *std::ranges::find(balls, 1, &FieldBall::getIndexBallSprite);
        std::string landed = snap.grid;
        // The expected picture is the grid itself with the star turned into the shot's digit.
        landed.at(landed.find('*')) = '0' + kShot;

        EXPECT_TRUE(touchBall(touched->getIndexBallInArr(), snap.offset, kShot));
        EXPECT_EQ(drawnField(), tidy(landed));
    }
}

TEST_F(SnappingTest, CellsLieWhereTheirFamilyAndTheTopFamilyPutThem) {
    startOn("");
    // Columns are 43 points apart and rows 37.3. Short rows start 21.5 further right, at 68.
    EXPECT_THAT(field().positionOf({0, 0, kOne}), IsAt(Vec2{46.5f, 685}));
    // Row 5 of the short family is the 12th row from the top: 685 - 11 * 37.3 = 274.7, and x is 68
    // + 8 * 43 = 412.
    EXPECT_THAT(field().positionOf({5, 8, kTwo}), IsAt(Vec2{412, 274.7f}));
    EXPECT_THAT(field().positionOf({6, 9, kOne}), IsAt(Vec2{433.5f, 237.4f}));

    startOn("", kTwo);
    EXPECT_THAT(field().positionOf({0, 0, kTwo}), IsAt(Vec2{68, 685}));
    // With a short row on top, row 1 of the long family is the fourth row: 685 - 3 * 37.3 = 573.1.
    EXPECT_THAT(field().positionOf({1, 0, kOne}), IsAt(Vec2{46.5f, 573.1f}));
}

TEST(CellTableTest, APlaceBesideTheColumnsOrAboveTheFirstRowIsNoCell) {
    CellTable<int> table(3);
    table.set(1, 0, 5);
    table.set(0, 2, 4);
    // With three columns, a bare row * 3 + column would turn (0, 3) into index 3, the cell (1, 0)
    // that holds 5, and (-1, 3) into index 0. Row and column must each be checked.
    for (const auto& [row, column] : {std::pair{0, 3}, {2, -1}, {-1, 3}, {1, -3}}) {
        EXPECT_EQ(table.get(row, column), 0) << row << ", " << column;
        table.set(row, column, 9);
    }
    EXPECT_THAT(table.values(), ElementsAre(0, 0, 4, 5));
}

TEST_F(SnappingTest, ContactIsAtThirtyFourPoints) {
    BaseBall* ball = BaseBall::createEntity();
    ball->setPosition({100, 200});
    // The offset (16, 30) is exactly 34 long, which still counts as contact; a tenth of a point
    // more does not.
    EXPECT_TRUE(ball->checkCollissionWithBall({116, 170}));
    EXPECT_FALSE(ball->checkCollissionWithBall({116, 169.9f}));
}

TEST_F(SnappingTest, TouchedBallsAreTriedLongRowsFirstUntilOneHasRoom) {
    startOn(R"(
        . . . .
         . . 1
        . . 2 .)");
    const auto offerFromBelowRight = [](int colour) {
        BaseBall* shot = BaseBall::createEntity();
        shot->setPosition({160, 570});
        shot->setIndexBallSprite(colour);
        // The point passed in decides the contact, about 21 from either ball; the shot's own
        // position decides the side, below right of both.
        return field().checkCollissionWithBallBullet({143, 629}, shot);  // within reach of both
    };

    // The 2 is in a long row and is tried first, so 5 lands under it. That cell is then taken, so
    // 6 goes under the 1, and for 7 neither ball has room.
    EXPECT_TRUE(offerFromBelowRight(5));
    EXPECT_TRUE(offerFromBelowRight(6));
    EXPECT_FALSE(offerFromBelowRight(7));
    EXPECT_EQ(drawnField(), tidy(R"(
        . . . .
         . . 1
        . . 2 6
         . . 5)"));
}

TEST_F(SnappingTest, AtTheTopTheShotTakesTheNearestCell) {
    // Columns 0 and 1 have their centres at 46.5 and 89.5, so the border is at 68, which belongs
    // to the right one. Points outside the outer centres take the end column.
    const std::pair<float, const char*> kCases[] = {
        {39, "7"}, {67.9f, "7"}, {68, ". 7"}, {132.5f, ". . 7"}, {441, ". . . . . . . . . 7"},
    };
    for (const auto& [x, grid] : kCases) {
        startOn("");
        reachTop(x, kShot);
        EXPECT_EQ(drawnField(), tidy(grid)) << x;
    }
}

TEST_F(SnappingTest, AShotWhoseTopCellIsTakenIsLostWithoutATrace) {
    startOn(". . 1");
    // The column at 132.5 reaches from 111 to 154, so 140 falls on the taken cell. The shot is not
    // moved to a free neighbour, and it does not count towards the next step down.
    reachTop(140, kShot);

    EXPECT_EQ(drawnField(), tidy(". . 1"));
    EXPECT_EQ(play().shots, 5);
    EXPECT_THAT(game->takeSounds(), IsEmpty());
}

TEST_F(SnappingTest, AShotBelowTheLastRowLosesBeforeItCanMatch) {
    startOn("");
    field().InitInitialBallTarget(5, 3, kTwo, kShot);
    field().InitInitialBallTarget(5, 4, kTwo, kShot);
    // The shot would complete three of a colour, but it sticks in the 13th row, at 237.4. The loss
    // is settled first: no ball is destroyed, and the shot is drawn there without joining the
    // balls of the field.
    fireColour(kShot);

    EXPECT_THAT(state().popups, ElementsAre(kTypePopupGameOverPuzzle));
    EXPECT_THAT(game->takeSounds(), ElementsAre(sound::kLose));
    EXPECT_EQ(play().balls.size(), 2);
    EXPECT_EQ(play().shots, 5);
    EXPECT_THAT(shown<FieldBall>(),
                testing::Contains(testing::Property(&Node::position, IsAt(Vec2{218.5f, 237.4f}))));
}

}  // namespace
}  // namespace zelvor
