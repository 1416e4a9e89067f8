/*
 * Checks which cell a shot takes when it touches a ball or the ceiling, and how it travels there.
 * Most tests put an exact contact to the field, so no flight blurs the numbers; the last two tap
 * and follow a real shot step by step. Cells are read back through placeOfColour, rowsInPlay or
 * ballAt, in screen rows counted from the top.
 */
#include "ActionTest.h"

namespace zelvor {
namespace {

class ContactTest : public ActionTest {
protected:
    /// A field with a bird and a ball in the corner, and these symbols in mid-air.
    void startWith(std::initializer_list<std::pair<Place, char>> symbols) {
        // Only rows 0 to 3 exist, and at() throws for a place further down. Columns are not
        // checked.
        Rows rows(4, std::string(LevelFile::kColumns, '.'));
        rows.front() = "B7.........";
        for (const auto& [place, symbol] : symbols) {
            rows.at(static_cast<std::size_t>(place.screenRow))[static_cast<std::size_t>(place.column)] =
                symbol;
        }
        std::string picture;
        for (const std::string& row : rows) picture += row + '\n';
        start(picture);
    }
};

TEST_F(ContactTest, TheAngleOfContactDecidesWhichCellsAreOfferedInTurn) {
    constexpr Vec2 kAboveLeft{-20, 25};
    constexpr Vec2 kAboveRight{20, 25};
    const struct {
        // Each list is the order in which cells are taken as earlier ones fill up. Walls do not
        // simply drop a neighbour: touched from above on the left, row 2 column 0 still offers row
        // 3 column 0, while row 3 column 10 touched from below on the right offers nothing.
        const char* what;
        Place touched;
        Vec2 shotOffset;
        std::vector<Place> offered;
    } cases[] = {
        {"straight below counts as left", {2, 5}, {0, -30}, {{3, 4}}},
        {"just short of the diagonal", {2, 5}, {20, -21}, {{3, 5}}},
        {"just past the diagonal", {2, 5}, {21, -20}, {{2, 6}, {3, 5}}},
        {"level", {2, 5}, {-30, 0}, {{2, 4}, {3, 4}}},
        {"a little above", {2, 5}, {25, 20}, {{2, 6}, {3, 5}}},
        {"well above", {2, 5}, kAboveRight, {{1, 5}, {2, 6}, {3, 5}}},
        {"straight above", {2, 5}, {0, 30}, {{1, 4}, {2, 4}, {3, 4}}},
        {"a row set in, left", {3, 5}, kAboveLeft, {{2, 5}, {3, 4}, {4, 5}}},
        {"a row set in, right", {3, 5}, kAboveRight, {{2, 6}, {3, 6}, {4, 6}}},
        {"the first row offers nothing above", {0, 5}, kAboveRight, {{0, 6}, {1, 5}}},
        {"nor does the second", {1, 5}, kAboveLeft, {{1, 4}, {2, 5}}},
        {"the left wall", {2, 0}, kAboveLeft, {{3, 0}}},
        {"the left wall, set in", {3, 0}, kAboveLeft, {{4, 0}}},
        {"the right wall", {2, 10}, kAboveRight, {{1, 10}, {3, 10}}},
        {"the right wall, set in", {3, 10}, kAboveRight, {{2, 10}}},
        {"the right wall, set in, from below", {3, 10}, {5, -30}, {}},
    };
    for (const auto& [what, touched, shotOffset, offered] : cases) {
        // A fresh field for each case, so that all its cells are free again.
        startWith({{touched, 'W'}});
        const Vec2 centre = positionOf(touched);
        std::vector<Place> taken;
        // The same contact is repeated with a new colour, which tells the newest ball from the
        // others. Four tries are one more than the longest list, so an extra cell would show up
        // too.
        for (int colour = 0; colour < 4 && touch(centre, centre + shotOffset, colour); ++colour) {
            taken.push_back(placeOfColour(colour).value());
        }
        EXPECT_EQ(taken, offered) << what;
    }
}

TEST_F(ContactTest, ABallIsTouchedFromThirtyThreePoints) {
    start("7");
    const Vec2 edge = positionOf({0, 0}) - Vec2{0, 33};
    // The miss is tried first, while the 7 is still alone in the field.
    EXPECT_FALSE(touch(edge - Vec2{0, 0.01f}, edge, 1));
    EXPECT_TRUE(touch(edge, edge, 1));
}

TEST_F(ContactTest, OfTwoBallsTouchedAtOnceFamilyOneAndThenTheRightOneComesFirst) {
    // The wood stops the shot, so the bird is freed only if it comes first.
    const auto freesBird = [this](Place bird, Place wood) {
        startWith({{bird, 'B'}, {wood, 'W'}});
        // Halfway between the two centres neither ball is nearer, so only the order of the search
        // can decide.
        const Vec2 between = lerp(positionOf(bird), positionOf(wood), 0.5f);
        touch(between, between - Vec2{60, 100}, 1);
        return play().birds == 1;
    };
    // The first of each pair must win: column 6 over column 5 in one row, then an even row over an
    // odd one, whether it lies above or below. Swapping bird and wood shows that the place decides
    // and not the kind.
    const std::pair<Place, Place> orders[] = {{{0, 6}, {0, 5}}, {{0, 5}, {1, 5}}, {{2, 5}, {1, 5}}};
    for (const auto& [first, second] : orders) {
        EXPECT_TRUE(freesBird(first, second)) << first;
        EXPECT_FALSE(freesBird(second, first)) << first;
    }
}

TEST_F(ContactTest, AFullRowShieldsTheRowsOfItsOwnFamilyAboveIt) {
    start(R"(
        O 7
         O
        W W W W W W W W W W W)");
    // The full row 2 shares its family with row 0, not with row 1, so the first bubble survives
    // the touch and the second is gone.
    for (const Place bubble : {Place{0, 0}, Place{1, 0}}) touch(positionOf(bubble), positionOf(bubble), 1);
    EXPECT_EQ(rowsInPlay().front(), "O7");
    EXPECT_EQ(field().ballAt(Place{1, 0}.cell()), nullptr);
}

TEST_F(ContactTest, AtTheCeilingAShotTakesTheNearestCellOrIsLost) {
    start(". . . . . . . 7");
    // Half a cell to the left of the centre of column 3, where column 2 ends.
    const float border = positionOf({0, 3}).x - 40.87f / 2;
    for (int colour = 0; const float x : {18.5f, border - 0.01f, border, positionOf({0, 7}).x, 461.5f}) {
        reachCeiling(x, colour++);
    }
    // Colour 1 falls just short of the border and takes column 2, colour 2 on the border takes
    // column 3. Colour 3 meets the 7 in column 7 and is lost, and the outermost positions reach
    // columns 0 and 10.
    EXPECT_EQ(rowsInPlay(), Rows{"0.12...7..4"});
}

TEST_F(ContactTest, AShotBouncesBetweenTheEdgesOfTheScreen) {
    start(". . . . . 7");
    game->tap(game->aimPoint(62));
    std::vector<float> xs;
    stepsUntil([&] {
        // Positions count only while the shot moves, so where it is put after landing does not
        // disturb the extremes.
        if (shot().isMovingBall()) xs.push_back(shot().position().x);
        return !shot().isMovingBall();
    });
    // Exact equality is meant: a bounce must put the shot on the edge itself, not a step beyond
    // it.
    EXPECT_EQ(std::ranges::max(xs), 461.5f);
    EXPECT_EQ(std::ranges::min(xs), 18.5f);
}

TEST_F(ContactTest, TheCeilingOfATallFieldIsAsFarUpAsItsFirstRow) {
    std::string picture;
    for (int row = 0; row < 13; ++row) picture += "7\n";
    start(picture);
    // The way is 554 points, which takes 26 steps of 22, so 25 remain after the tap.
    game->tap(game->aimPoint(0));
    // From the muzzle at 205 to 759, at 22 points a step; the tap took the first.
    EXPECT_EQ(stepsUntil([] { return !play().flying; }), 25);
    // Fired straight up, the shot rests in column 5, the middle of the eleven.
    EXPECT_EQ(rowsInPlay().front(), "7....7");
}

}  // namespace
}  // namespace zelvor
