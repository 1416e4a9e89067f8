/*
 * Plays the arcade mode and compares its field, scores and panel with values worked out here.
 * Dealer repeats the deal from the same seed, so it must make the same draws in the same order as
 * the game; one draw too many or too few changes the rows after it. The tests wait for the field
 * to start sinking, then move on by whole rows of 510 steps.
 */
#include <deque>
#include <random>

#include "play/PlayScene.h"
#include "support/PlayTest.h"

namespace zelvor {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr int kFadeSteps = 30;
constexpr int kStartSteps = 5 * 60;
constexpr int kRowSteps = 510;
constexpr const char* kBest = "SaveHeightScore";

/// The dealing rules written a second time, on plain screen rows and with a generator of their own.
class Dealer {
public:
    explicit Dealer(unsigned seed) : generator(seed) {}

    void dealStart() {
        for (int row = 0; row < 10; ++row) rows.emplace_back(row % 2 == 0 ? kLong : kShort, kEmpty);
        // Rows 0, 2, 4 and so on are dealt before the odd ones, and support is added only when all
        // ten are there. Both orders decide which draw reaches which cell. The last row gets no
        // support, since nothing hangs below it.
        for (const std::size_t row : {0u, 2u, 4u, 6u, 8u, 1u, 3u, 5u, 7u, 9u}) deal(rows[row]);
        for (const std::size_t row : {8u, 6u, 4u, 2u, 9u, 7u, 5u, 3u, 1u}) support(rows[row - 1]);
        // The result is thrown away, but each call moves the generator on by one, so that later
        // rows start at the right draw.
        draw(1);  // the gun's two colours
        draw(1);
    }

    /// The row that arrives at the end of a 1-based step of the descent.
    void dealRowOfStep(int step) {
        // Integer division adds a colour at every ninth step: step 8 gives 4, step 9 gives 5, step
        // 27 gives 7, and step 36 would give 8 but is held to 7.
        colours = std::min<std::size_t>(4 + static_cast<std::size_t>(step) / 9, 7);
        // The top row of the start is long, so step 1 brings a short row and the lengths go on
        // alternating.
        rows.emplace_front(step % 2 == 0 ? kLong : kShort, kEmpty);
        deal(rows.front());
        support(rows.front());
    }

    std::vector<PlayState::Ball> balls() const {
        std::vector<PlayState::Ball> all;
        for (int row = 0; const Row& cells : rows) {
            for (int column = 0; const int colour : cells) {
                if (colour != kEmpty) all.push_back({row, column, kTypeItemBallNormal, colour});
                ++column;
            }
            ++row;
        }
        return all;
    }

    bool hasDealtARowOfGaps = false;

private:
    using Row = std::vector<int>;
    static constexpr std::size_t kLong = 10;
    static constexpr std::size_t kShort = 9;
    static constexpr int kEmpty = -1;

    std::size_t draw(std::size_t count) { return (generator() >> 1) % count; }

    void fill(int& cell) {
        // A cell that already has a ball costs no draw, so the number of draws depends on what was
        // dealt before.
        if (cell == kEmpty) cell = static_cast<int>(draw(colours));
    }

    void deal(Row& row) {
        for (int& cell : row) {
            // A cell is filled on two draws out of three, and the colour is drawn straight after,
            // before the next cell is looked at.
            if (draw(3) != 0) fill(cell);
        }
        if (std::ranges::max(row) != kEmpty) return;
        hasDealtARowOfGaps = true;
        // The column is drawn first and the colour second, because the argument is worked out
        // before fill runs.
        fill(row[draw(row.size())]);
    }

    /// Gives every cell of the row below this one a ball to hang from.
    void support(Row& row) {
        // A ball in a short row touches two in the long row above it. The end balls of a long row
        // touch only one each in a short row, so both ends of a short row must be filled.
        const bool isShort = row.size() == kShort;
        fill(row.front());
        for (std::size_t left = isShort ? 0 : 1; left + 1 < row.size(); ++left) {
            // Two gaps side by side would leave the ball under them with nothing to hang from, so
            // one of the two is filled.
            if (row[left] == kEmpty && row[left + 1] == kEmpty) fill(row[left + draw(2)]);
        }
        if (isShort) fill(row.back());
    }

    std::mt19937 generator;
    std::size_t colours = 4;
    std::deque<Row> rows;
};

class ArcadeTest : public PlayTest {
protected:
    void start(unsigned seed = 1) {
        chance().seed(seed);
        game->start(Mode::Arcade);
    }

    void waitForDescent() { game->frames(kStartSteps - kFadeSteps); }

    /// Pops every ball, and takes no time.
    static void clearField() {
        paintField();
        const FieldBall* lowest = std::ranges::min(field().ballsInGrids(), {},
                                                   [](const FieldBall* ball) { return ball->position().y; });
        touchBall(lowest->getIndexBallInArr(), {0, -30}, play().loaded);
    }

    /// Scores 9.
    static void popThree() {
        // The pair goes into the thirteenth row, below the ten that were dealt, and 7 is a colour
        // the deal never draws. Just three balls pop, for 2 + 3 + 4 points.
        field().InitInitialBallTarget(6, 0, kOne, 7);
        field().InitInitialBallTarget(6, 1, kOne, 7);
        touchBall({6, 1, kOne}, {30, 0}, 7);
    }
};

TEST_F(ArcadeTest, TheDealAndTheRowsThatFollowAreThoseOfTheDraws) {
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(seed);
        Dealer dealer(seed);
        dealer.dealStart();
        start(seed);
        EXPECT_EQ(drawnField(), drawing(dealer.balls()));

        waitForDescent();
        for (int step = 1; step <= 3; ++step) {
            game->frames(kRowSteps);
            dealer.dealRowOfStep(step);
            EXPECT_EQ(drawnField(), drawing(dealer.balls())) << step;
        }
    }
}

TEST_F(ArcadeTest, ARowOfNothingButGapsGetsOneBall) {
    constexpr unsigned kNineGapsFirst = 8235;
    start();
    clearField();
    waitForDescent();
    // Seeding right before the row arrives makes its first draws those of the seed, whatever the
    // start and the clearing used up. The row of step 1 has nine cells, hence nine gaps.
    chance().seed(kNineGapsFirst);
    game->frames(kRowSteps);

    Dealer dealer(kNineGapsFirst);
    dealer.dealRowOfStep(1);
    ASSERT_TRUE(dealer.hasDealtARowOfGaps);
    EXPECT_EQ(drawnField(), drawing(dealer.balls()));
}

TEST_F(ArcadeTest, EveryNinthRowBringsAColourUpToSeven) {
    start();
    waitForDescent();
    for (int step = 1; step <= 37; ++step) {
        // Without clearing, the field would reach the sixteenth row after six steps and the play
        // would end. It also leaves the new row alone on the field, to match a Dealer that deals
        // one row.
        clearField();
        chance().seed(static_cast<unsigned>(step));
        game->frames(kRowSteps);

        Dealer dealer(static_cast<unsigned>(step));
        dealer.dealRowOfStep(step);
        ASSERT_EQ(drawnField(), drawing(dealer.balls())) << step;
    }
}

TEST_F(ArcadeTest, TheFieldSinksEvenlyAcrossNewRowsAndStandsStillInAPause) {
    start();
    const FieldBall* ball = field().ballAt({0, 0, kTwo});
    const auto sunk = [ball] { return 775.7f - field().toWorld(ball->position()).y; };
    waitForDescent();
    EXPECT_NEAR(sunk(), 0, 0.01);

    game->back();
    game->frames(kRowSteps);
    game->tap(at::kClosePopup);
    for (int step = 1; step <= 2 * kRowSteps + 1; ++step) {
        // The first pass expects one step of sinking, 37.3 / 510 or about 0.073 points, before the
        // loop has run a frame, so the tap that closes the popup counts as that step. The last
        // pass lies one step beyond the second new row.
        ASSERT_NEAR(sunk(), 37.3 * step / kRowSteps, 0.01) << step;
        game->frames(1);
    }
}

TEST_F(ArcadeTest, NothingJumpsOnTheScreenAsANewRowArrives) {
    start();
    waitForDescent();
    game->frames(kRowSteps - 2);
    field().InitInitialBallTarget(6, 0, kOne, 7);
    field().InitInitialBallTarget(6, 1, kOne, 7);
    const FieldBall* popping = field().ballAt({6, 0, kOne});
    touchBall({6, 1, kOne}, {30, 0}, 7);
    game->tap(game->aimPoint(0));

    const BaseBall* flying = runningLayer<PlayScene>()->getShot();
    // World positions are compared, since a position within the field need not stay the same when
    // the rows move down.
    const auto onScreen = [](const Node* node) { return field().toWorld(node->position()); };
    for (int step = 0; step < 4; ++step) {
        const Vec2 shot = onScreen(flying);
        const Vec2 pop = onScreen(popping);
        game->frames(1);
        ASSERT_TRUE(play().flying && popping->isVisible());
        EXPECT_NEAR((onScreen(flying) - shot).length(), 22, 0.1) << step;
        // The field sinks about 0.073 points a step, which the tolerance lets through, while a
        // jump by a row would be 37.3.
        EXPECT_NEAR((onScreen(popping) - pop).length(), 0, 0.1) << step;
    }
}

TEST_F(ArcadeTest, LeftAloneThePlayEndsAsABallReachesTheSixteenthRow) {
    start();
    waitForDescent();
    // The ten rows of the start end at screenRow 9, so the sixth new row pushes the lowest balls
    // to 15. One step earlier the play must still be going.
    game->frames(6 * kRowSteps - 1);
    EXPECT_FALSE(play().finished);

    game->frames(1);
    EXPECT_EQ(play().balls.back().screenRow, 15);
    EXPECT_THAT(state().popups, ElementsAre(kTypePopupGameOverArcade));
    EXPECT_THAT(game->takeSounds(), ElementsAre(sound::kLose));

    const std::string frozen = drawnField();
    game->frames(kRowSteps);
    EXPECT_EQ(drawnField(), frozen);
}

TEST_F(ArcadeTest, EachBallOfAGroupScoresOneMoreAndEachThatFallsOne) {
    struct Case {
        const char* grid;
        int points;
    };
    constexpr Case kCases[] = {
        {". . . . 7 7", 9},
        {". . 7 7 7 7", 20},
        {R"(
            . . . . 7 7 7
             . . . . * . 1
            . . . . . . . 2)",
         14 + 2},
    };
    start();
    clearField();
    for (const auto& [grid, points] : kCases) {
        // Clearing the field has already scored, so each case is measured from the score it finds.
        // A group of three gives 2 + 3 + 4 = 9 and one of five gives 20.
        const int total = *play().score + points;
        draw(grid);
        fireColour(7);
        EXPECT_EQ(play().score, total) << grid;
        EXPECT_THAT(shownTexts(), Contains(std::to_string(total)));
        EXPECT_FALSE(play().finished) << "an empty field is no win";
    }
}

TEST_F(ArcadeTest, OnlyABetterScoreIsSavedAndThePanelShowsBoth) {
    struct Case {
        int groups;
        int best;
    };
    // The cases build on one another, as the saved best outlives each launch: 18 is stored, 9
    // leaves it alone, and 27 replaces it.
    for (const auto [groups, best] : {Case{2, 18}, Case{1, 18}, Case{3, 27}}) {
        launch();
        start();
        for (int group = 0; group < groups; ++group) popThree();
        lose();
        EXPECT_EQ(savedSetting(kBest), best);

        game->frames(kPanelSteps);
        const std::string score = std::to_string(9 * groups);
        EXPECT_THAT(shownTexts(), ElementsAre("Score", score,
                                              "High-Score : ", "Your-Score : ", std::to_string(best), score));
    }
}

}  // namespace
}  // namespace zelvor
