/*
 * Checks what a landed shot does to the balls around it, and how the balls that it removes leave
 * the screen and return to the pool. Fields are drawn as text, a shot lands at a marked or given
 * cell, and the rows, score, sounds and freed birds are compared with what is expected. The rows
 * and the score change as the shot lands, while pictures and scales follow over later frames, so
 * tests of animations step the game on. Most letters in the drawings stand for kinds of item,
 * digits for plain colours, and a dot for an empty cell.
 */
#include "ActionTest.h"

namespace zelvor {
namespace {

using testing::Contains;
using testing::ElementsAre;

using ReactionTest = ActionTest;

const std::vector<std::string> kStick{"sounds/stick.wav"};
const std::vector<std::string> kPop{"sounds/destroyBall.wav"};
const std::vector<std::string> kSilence;

// A plain ball and an eater rest at different sizes, so an eater that turns into a plain ball has
// to change its scale too.
constexpr float kBallScale = 0.519375f;
constexpr float kEaterScale = 0.569375f;

/// A shot of colour 1 lands at the mark of the left panel, and leaves the right one.
struct Reaction {
    const char* what;
    const char* picture;
    // A ball that bursts is worth 20 and one that merely falls 30. The bomb bursts itself, the
    // shot and five other neighbours, and one ball falls: 7 * 20 + 30 = 170.
    int score;
    std::vector<std::string> sounds;
};

// clang-format off
const Reaction kReactions[] = {
    {"two of a colour stay, and wood, a bird, a bubble and a blank ignore them", R"(
        2 W 1     | 2 W 1
         B * O    |  B 1 O
        . C       | . C      )", 0, kStick},
    {"three pop, and whatever hung from them alone falls without going off", R"(
        2 . 1 1 4 | 2 . . . 4
         . C * 5  |  . . . 5
        . X       |          )", 3 * 20 + 2 * 30, kPop},
    {"a pop sets off no item", R"(
        1 1 P     | . . P
         . * R    |  . . R
        . . X     | . . X    )", 3 * 20, kPop},
    {"an eater eats the shot before it can match", R"(
        1 1 E     | 1 1 E
         . *      |          )", 20, kSilence},
    {"a bomb takes its six neighbours", R"(
        2 3 4 5   | 2 . . 5
         6 X 7    |
        . * 2     |
         . . 3    |          )", 7 * 20 + 30, kStick},
    {"an item in a blast does not go off", R"(
        2 X R 3   | . . . 3
         *        |          )", 4 * 20, kStick},
    {"a row destroyer takes its own screen row, across gaps", R"(
        2 3 4 5 . . . . . . 6  | 2 3 4 5 . . . . . . 6
         6 R . W . . . . . . 7 |
        2 *                    |          )", 5 * 20 + 30, kStick},
    {"a star takes the shot's colour everywhere", R"(
        1 2 S W . 1 . 4 | . 2 . W . . . 4
         . * . . . 3 1  |          )", 5 * 20 + 30, kStick},
    {"ice turns the shot into ice", R"(
        2 V       | 2 V
         *        |  V       )", 0, kStick},
    {"blanks take the colour of a pop beside them, and stay", R"(
        C 1 1 C C | 1 . . 1 C
         . *      |          )", 3 * 20, kPop},
    {"each popped ball colours one blank only", R"(
        1 1 W W   | . . W W
         . * C    |  . . 1
        . . C     | . . C    )", 3 * 20, kPop},
    {"connected paint colours all around it but birds, and nothing pops yet", R"(
        2 W X 3 4 P | 2 1 1 1 4 P
         . P P B    |  . 1 1 B
        . * O E     | . 1 1 1  )", 0, kStick},
    {"lone paint is used up as well", R"(
        2 P 3 4   | 1 1 1 4
         *        |  1       )", 0, kStick},
};
// clang-format on

TEST_F(ReactionTest, EachItemReactsToAShotBesideIt) {
    for (const auto& [what, picture, score, sounds] : kReactions) {
        SCOPED_TRACE(what);
        start(picture);
        landAtMark(1);
        // Panel 1 is the right one, the field as it should be after the shot.
        EXPECT_EQ(rowsInPlay(), rowsOf(picture, 1));
        EXPECT_EQ(play().score, score);
        EXPECT_EQ(game->takeSounds(), sounds);
    }
}

// The letters run from the strongest item to the weakest. Each pair of neighbours in that order is
// laid above the shot both ways round, and must give the same rows and score as the stronger item
// beside wood. For the first pair, E and P, the eater acts and the paint stays idle.
TEST_F(ReactionTest, OfTwoItemsBesideTheShotTheWeakerIsAsIdleAsWood) {
    const std::string strongestFirst = "EPRSXV";
    const auto outcome = [this](const std::string& pair, char weaker) {
        start('2' + pair + "3 4 1\n . *");
        landAtMark(1);
        Rows rows = rowsInPlay();
        // The weaker item, if it is left, is renamed to wood so that the two outcomes can be
        // compared directly.
        for (std::string& row : rows) std::ranges::replace(row, weaker, 'W');
        return std::pair{rows, play().score};
    };
    for (std::size_t rank = 0; rank + 1 < strongestFirst.size(); ++rank) {
        const char stronger = strongestFirst[rank];
        const char weaker = strongestFirst[rank + 1];
        SCOPED_TRACE((std::string{stronger, weaker}));
        EXPECT_EQ(outcome({stronger, weaker}, weaker), outcome({stronger, 'W'}, weaker));
        EXPECT_EQ(outcome({weaker, stronger}, weaker), outcome({'W', stronger}, weaker));
    }
}

TEST_F(ReactionTest, AShotFliesOnThroughBirdsAndBubbles) {
    const char* picture = R"(
        B 2 . . . W  | B 2 . . . W
         . . . . . B |  . . . . . 1
        . . . . . O  |
         . . . . . B |             )";
    // The shot bursts the lower bird, the bubble and the upper bird on its way, and sticks under
    // the wood in the cell that the upper bird has left. The bird at the left wall stays, hence
    // two of three.
    start(picture);
    EXPECT_THAT(shownTexts(), Contains("0/3"));
    shoot(1);
    EXPECT_EQ(rowsInPlay(), rowsOf(picture, 1));
    EXPECT_EQ(play().score, 3 * 20);
    EXPECT_THAT(shownTexts(), Contains("2/3"));
}

TEST_F(ReactionTest, WhatHungFromABurstBubbleFalls) {
    start("2 . O\n . B B\n. . 3");
    // The bubble does not stop the shot, so touch returns false. The bubble bursts for 20, and the
    // two birds and the 3 below it fall for 30 each.
    EXPECT_FALSE(touch(positionOf({0, 2}), positionOf({0, 3}), 1));
    EXPECT_EQ(rowsInPlay(), Rows{"2"});
    EXPECT_EQ(play().score, 20 + 3 * 30);
}

TEST_F(ReactionTest, ABirdIsFreedOnceHoweverItLeavesItsCell) {
    // The bird leaves in turn by falling after a pop, in a bomb's blast, in a destroyed row, and
    // by falling after a star's sweep. The bird in the corner is never reached, so one stays in
    // play.
    for (const char* picture : {"B 2 . 1 1\n . . B *", "B 2 . B X\n . . . . *", "B 2 . . W\n . B . R *",
                                "B 2 . 1 . W S\n . . B . . *"}) {
        SCOPED_TRACE(picture);
        start(picture);
        landAtMark(1);
        game->frames(kSettleSteps);
        EXPECT_EQ(play().birds, 1);
        EXPECT_THAT(shownTexts(), Contains("1/2"));
    }
}

TEST_F(ReactionTest, TheFirstEaterAroundTheShotEatsThriceAndDies) {
    start(R"(
        2 . E E
         . 3 *)");
    // The reference stays useful after the eater has left its cell, which itemAt could no longer
    // find it by.
    const ItemActionPuzzle& eater = itemAt({0, 2});
    for (int meal = 1; meal <= 2; ++meal) {
        landAtMark(1);
        EXPECT_EQ(eater.frame()->name, "ball_eater.png");
        game->frames(kSettleSteps);
        EXPECT_EQ(eater.frame()->name, "ball_eater_bold.png");
        EXPECT_FLOAT_EQ(eater.scale().x, kEaterScale);
    }
    landAtMark(1);
    EXPECT_EQ(eater.frame()->name, "ball_eater_shooter.png");
    game->frames(kSettleSteps);
    EXPECT_EQ(rowsInPlay(), Rows{"2..E"});
    EXPECT_EQ(itemAt({0, 3}).getCountEaten(), 0);
    // Three eaten shots and the eater itself give 4 * 20, and the 3 that hung from it falls for
    // 30.
    EXPECT_EQ(play().score, 4 * 20 + 30);
}

TEST_F(ReactionTest, IceMadeFromAShotSpreadsNeverMatchesAndIsSweptByAStar) {
    start("2 V . . S");
    land({1, 1}, 1);
    land({2, 1}, 1);
    land({3, 1}, 1);
    EXPECT_EQ(rowsInPlay(), (Rows{"2V..S", ".V", ".V", ".V"}));
    EXPECT_THAT(field().getColoursPresent(), ElementsAre(2));
    // The star takes the three shots that turned to ice, since they still count as colour 1, but
    // leaves the ice that the level placed.
    land({1, 4}, 1);
    EXPECT_EQ(rowsInPlay(), Rows{"2V"});
}

TEST_F(ReactionTest, AStarSweepsNoPlacedItemWhateverTheColour) {
    for (int colour = 0; colour < kColourCount; ++colour) {
        start("B O W E X R V C P S S");
        // The cell touches only the last star, so that star and the shot go, and the star beside
        // it stays for every colour.
        land({1, 10}, colour);
        EXPECT_EQ(rowsInPlay(), Rows{"BOWEXRVCPS"}) << colour;
    }
}

TEST_F(ReactionTest, ABombTakesAShotThatLandsBelowTheRowsInUse) {
    start(postOf(11, "X"));
    shoot(1);
    // The shot lands in row 11, the bomb is in row 10, and row 9 is its only other neighbour. The
    // three burst and leave nine rows, so the field has nowhere to move.
    EXPECT_EQ(rowsInPlay(), rowsOf(postOf(9)));
    EXPECT_EQ(play().score, 3 * 20);
    EXPECT_EQ(field().getDistanceYTargetBall(), 0);
}

TEST_F(ReactionTest, AFieldFullOfPaintIsColouredInOneGo) {
    constexpr int kRows = 40;
    std::string picture;
    for (int row = 0; row < kRows; ++row) picture += "P P P P P P P P P P P\n";
    start(picture);
    shoot(1);
    // All 440 paint balls touch one another in a single family, so one shot has to colour every
    // one of them, and itself makes 441.
    EXPECT_THAT(play().balls, testing::SizeIs(kRows * LevelFile::kColumns + 1));
    EXPECT_THAT(play().balls, testing::Each(testing::Field(&PlayState::Ball::colour, 1)));
}

TEST_F(ReactionTest, AnEaterPaintedInMidMealBecomesAnOrdinaryBall) {
    start("2 E P");
    land({1, 0}, 3);
    // Five frames into the meal the eater is still animating. What is left of that animation must
    // not bring back its picture or its scale once the paint has made it a plain ball.
    game->frames(5);
    land({1, 2}, 1);
    game->frames(kSettleSteps);
    EXPECT_EQ(itemAt({0, 1}).frame()->name, "ball_1.png");
    EXPECT_FLOAT_EQ(itemAt({0, 1}).scale().x, kBallScale);
}

// How balls leave

TEST_F(ReactionTest, WhatBurstsInPlacePlaysItsAnimationToTheEnd) {
    const struct {
        char symbol;
        int z;
        const char* lastFrame;
        int steps;
    } cases[] = {
        {'2', 3, "yellow_anim_16.png", 38},  {'O', 3, "blank_16.png", 32},
        {'X', 53, "Bomber_Anim_38.png", 48}, {'R', 53, "DestroyRow_Anime_14.png", 29},
        {'S', 3, "star_anim_28.png", 43},
    };
    for (const auto& [symbol, z, lastFrame, steps] : cases) {
        SCOPED_TRACE(symbol);
        // The shot touches the R at the right, which clears the row and takes the item at the left
        // with it. The item is looked up beforehand because its cell is empty afterwards.
        start(symbol + std::string(" . R\n . . *"));
        const ItemActionPuzzle& item = itemAt({0, 0});
        landAtMark(1);
        EXPECT_EQ(item.globalZ(), z);
        EXPECT_EQ(stepsUntil([&] { return !item.isVisible(); }), steps);
        EXPECT_EQ(item.frame()->name, lastFrame);
    }
}

TEST_F(ReactionTest, AFreedBirdFliesToItsIcon) {
    start("B 2 . . . B");
    const ItemActionPuzzle& bird = itemAt({0, 5});
    // The bird starts at (229.785, 685), so the icon is 198.8 points to the left and 85.5 up,
    // about 216.4 in a straight line. At 500 a second that is 0.433 seconds, the last 26 steps of
    // the sum.
    touch(bird.position(), bird.position(), 1);
    // It grows, hatches, and covers 216 points at 500 a second.
    EXPECT_EQ(stepsUntil([&] { return (bird.position() - Vec2{31, 770.5f}).length() < 0.01f; }), 6 + 24 + 26);
    EXPECT_EQ(bird.globalZ(), 12);
    EXPECT_EQ(stepsUntil([&] { return !bird.isVisible(); }), 36);
}

TEST_F(ReactionTest, EveryKindPoppedOrDroppedComesBackAsAFreshBall) {
    start(R"(
        B 7 W W W W W W W W W
         B O W E X V C S P 2 R
        B O W E X R V C P S *)");
    // The shot touches both R and S, and R is the stronger. Row 1 therefore bursts and row 2
    // falls, so nearly every kind leaves in both ways.
    land({2, 10}, 1);
    ASSERT_EQ(rowsInPlay(), Rows{"B7WWWWWWWWW"});
    game->frames(kSettleSteps);
    EXPECT_THAT(shown<ItemActionPuzzle>(), testing::SizeIs(LevelFile::kColumns));

    const auto idle = emptyPool();
    EXPECT_EQ(idle.size(), kFirstPoolSize + 21);  // and the two rows, but for the cell of the shot
    for (const ItemActionPuzzle* ball : idle) {
        EXPECT_TRUE(ball->isPlain());
        EXPECT_EQ(ball->globalZ(), 3);
        EXPECT_EQ(ball->scale(), uniform(kBallScale));
    }
}

TEST_F(ReactionTest, AShotMadeFromAFadedEaterIsSolidAndScoresAgain) {
    start("2 . 1 1 . . 3 3\n . E");
    ItemActionPuzzle* eater = &itemAt({1, 1});
    land({1, 3}, 1);
    game->frames(kSettleSteps);
    ASSERT_EQ(play().score, 3 * 20 + 30);

    // The pool is drained and given the eater alone, so the next ball that is taken from it must
    // be the eater.
    emptyPool();
    PoolItemActionPuzzle::getInstance()->poolObject(eater);
    land({1, 7}, 4);
    ASSERT_EQ(&itemAt({1, 7}), eater);
    EXPECT_EQ(eater->colour().alpha, kOpaque);
    land({1, 5}, 3);
    // The second round repeats the first: three 3s pop for 60, and the former eater, now a 4
    // hanging from them, falls for 30.
    EXPECT_EQ(play().score, 2 * (3 * 20 + 30));
}

}  // namespace
}  // namespace zelvor
