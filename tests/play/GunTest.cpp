/*
 * Follows a shot from the touch that aims it to the place where it sticks, and checks the two
 * balls waiting on the gun. A touch above the gun aims, lifting the finger fires, and no other
 * shot starts until the ball has landed. Most expected places come from plain geometry, with the
 * gun at (240, 100), a muzzle 95 points away and steps of 22.
 */
#include "play/PlayScene.h"
#include "support/PlayTest.h"

namespace zelvor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GunTest : public PlayTest {
protected:
    void SetUp() override {
        launch();
        game->start(Mode::Puzzle, 1);
    }

    // Looked up on every call, because tests start new games and a reference kept from before
    // could belong to an earlier scene.
    static const ControlPlayer& gun() { return *runningLayer<PlayScene>()->getGun(); }
    static const BallShooter& shot() { return *runningLayer<PlayScene>()->getShot(); }

    /// Degrees from upright, measured over the next step.
    float flightAngle() {
        const Vec2 start = shot().position();
        game->frames(1);
        const Vec2 step = shot().position() - start;
        EXPECT_NEAR(step.length(), 22, 0.01);
        // The arguments are swapped from the usual order, so 0 is straight up and positive angles
        // lean right. The call uses up one step, and it must be a full one, not cut short by a
        // wall.
        return std::atan2(step.x, step.y) * kDegreesPerRadian;
    }

    static std::vector<Vec2> ballsOnGun() {
        std::vector<Vec2> places;
        for (const BaseBall* ball : shown<BaseBall>(shown<ControlPlayer>().at(0)))
            places.push_back(ball->position());
        return places;
    }

    // Both places are in the gun's own coordinates, so they hold whichever way it is turned.
    static constexpr Vec2 kChamber{0.5f, 28.5f};
    static constexpr Vec2 kMuzzle{0, 95};
};

TEST_F(GunTest, TheShotLeavesAtTheLastAimAboveTheGunHeldToTheLimitAndTheBarrelAgrees) {
    struct Aim {
        Vec2 draggedTo;
        float gunAngle;
        float shotAngle;
    };
    constexpr Vec2 kFirstTouch{300, 160};
    // From the gun, (300, 160) is 60 across and 60 up, which is 45 degrees. (400, 130) would be
    // about 79 and is held to 62. (100, 100) is level with the gun and gives no new aim, so the 45
    // of the first touch stays.
    constexpr Aim kAims[] = {
        {kFirstTouch, 45, 45}, {{180, 160}, -45, -45}, {{240, 700}, 0, 0},
        {{400, 130}, 62, 62},  {{80, 130}, -62, -62},  {{100, 100}, 45, 45},
    };
    for (const auto& [draggedTo, gunAngle, shotAngle] : kAims) {
        SCOPED_TRACE(testing::Message() << draggedTo.x << ", " << draggedTo.y);
        game->start(Mode::Puzzle, 1);
        drag(kFirstTouch, draggedTo, 1);

        const float radians = gunAngle * kRadiansPerDegree;
        EXPECT_NEAR(gun().rotation(), gunAngle, 0.01);
        EXPECT_THAT(shot().position(),
                    IsAt(Vec2{240 + 95 * std::sin(radians), 100 + 95 * std::cos(radians)}));
        EXPECT_NEAR(flightAngle(), shotAngle, 0.01);
    }
}

TEST_F(GunTest, ATouchThatBeginsOutOfReachNeverFiresNorTurnsTheAimOfAnother) {
    // The first two lie level with the gun or below it. The others are 190 across and 100 up,
    // about 62.2 degrees, just past the limit of 62.
    constexpr Vec2 kOutOfReach[] = {{240, 100}, {200, 50}, {430, 200}, {50, 200}};
    for (const Vec2 start : kOutOfReach) {
        drag(start, {240, 500}, 2);
        EXPECT_FALSE(play().flying) << start.x << ", " << start.y;
        EXPECT_EQ(gun().rotation(), 0);
    }

    input().touchBegan(0, {300, 160});
    for (const Vec2 start : kOutOfReach) input().touchBegan(1, start);
    input().touchEnded(0, {300, 160});
    EXPECT_NEAR(gun().rotation(), 45, 0.01);
    EXPECT_NEAR(flightAngle(), 45, 0.01);
}

TEST_F(GunTest, AStepEndsOnTheWallAndTheNextOneLeavesItMirrored) {
    for (const auto& [angle, wall] : {std::pair{45.0f, 441.0f}, {-45.0f, 39.0f}}) {
        startOn("");
        game->tap(game->aimPoint(angle));
        stepsUntil([] { return std::abs(shot().position().x - 240) >= 201; });

        // The walls stand 201 points either side of the gun, and at 45 degrees the shot has risen
        // as far as it went across, to 100 + 201. That is no whole number of steps from the
        // muzzle, so the last step is cut short.
        EXPECT_THAT(shot().position(), IsAt(Vec2{wall, 301}));
        EXPECT_NEAR(flightAngle(), -angle, 0.01);
    }
}

TEST_F(GunTest, TheSweepFindsAGrazeThatLiesBetweenTwoSteps) {
    // The line passes 33.8 points from the ball, so it is within reach for only 7 of a step's 22.
    startOn("");
    field().InitInitialBallTarget(3, 5, kTwo, 1);
    // Steps straight up from 195 end at 415 and 437, and 426 is midway. At both ends the shot is
    // about 35.5 points from the ball, too far to touch, so only a check along the whole step
    // finds it.
    field().ballAt({3, 5, kTwo})->setPosition({273.8f, 426});
    fireColour(2);

    EXPECT_NE(field().ballAt({3, 4, kTwo}), nullptr);
}

TEST_F(GunTest, AShotThatTouchesNothingHangsFromTheCeilingEvenAfterAStepDown) {
    startOn("");
    // Five different colours side by side never match, so the row stays up.
    for (int colour = 0; colour < 5; ++colour) reachTop(46.5f + 43 * static_cast<float>(colour), colour);
    game->frames(36);
    input().touchBegan(0, {240, 500});
    input().touchEnded(0, {240, 500});
    EXPECT_THAT(field().toWorld(shot().position()), IsAt(Vec2{240, 195}));
    stepsUntil([] { return !play().flying; });

    fireColour(7, 19);
    EXPECT_EQ(field().ballAt({0, 9, kOne})->getIndexBallSprite(), 7);
}

TEST_F(GunTest, TheFirstColoursAreDrawnWaitingBallFirst) {
    constexpr int kLevelOneColours[] = {4, 6, 1, 3};
    for (int start = 0; start < 4; ++start) {
        // A copy of the generator, so looking ahead at the draws does not use up those of the
        // game.
        Random draws = chance();
        game->start(Mode::Puzzle, 1);
        EXPECT_EQ(play().next, kLevelOneColours[draws.next() % 4]);
        EXPECT_EQ(play().loaded, kLevelOneColours[draws.next() % 4]);
    }
}

TEST_F(GunTest, TheLoadedBallMovesToTheMuzzleLeavesAndIsReplacedByTheWaitingOne) {
    startOn("5");
    fireColour(5, 19);
    // With equal colours, the check that the waiting ball moved up would prove nothing.
    ASSERT_NE(play().next, play().loaded);
    const int waiting = play().next;
    const BaseBall* nextBall = runningLayer<PlayScene>()->getNextBall();

    input().touchBegan(0, {200, 500});
    EXPECT_THAT(ballsOnGun(), ElementsAre(kMuzzle));
    input().touchEnded(0, {200, 500});
    EXPECT_THAT(ballsOnGun(), IsEmpty());

    stepsUntil([] { return !play().flying; });
    EXPECT_EQ(play().loaded, waiting);
    // The new loaded ball starts from the waiting ball's place and needs 15 steps to reach the
    // chamber. Only then does the next waiting ball appear.
    EXPECT_THAT(gun().toWorld(ballsOnGun().at(0)), IsAt(Vec2{80, 133}));
    EXPECT_EQ(stepsUntil([&] { return nextBall->isVisible(); }), 15);
    EXPECT_THAT(ballsOnGun(), ElementsAre(IsAt(kChamber)));
}

TEST_F(GunTest, SwappingExchangesTheColoursWithoutADrawButNotInFlight) {
    startOn("5");
    fireColour(5, 19);
    const auto colours = [] { return std::pair{play().loaded, play().next}; };
    ASSERT_EQ(colours(), std::pair(0, 5));
    Random untouched = chance();

    game->tap(at::kSwap);
    EXPECT_EQ(colours(), std::pair(5, 0));
    EXPECT_FALSE(play().flying);
    // The copy was taken before the swap, so equal next values mean that the swap drew nothing.
    EXPECT_EQ(chance().next(), untouched.next());

    game->tap(game->aimPoint(0));
    game->tap(at::kSwap);
    EXPECT_EQ(colours(), std::pair(5, 0));
    EXPECT_TRUE(play().flying);
}

TEST_F(GunTest, NoFingerTurnsOrRelaunchesAShotInFlight) {
    input().touchBegan(1, {300, 500});
    game->tap(game->aimPoint(0));
    const Vec2 place = shot().position();

    // Finger 1 went down before the shot and lifts during it; finger 2 goes down during the flight
    // and lifts after the landing. Neither may fire.
    input().touchEnded(1, {300, 500});
    input().touchBegan(2, {100, 500});
    EXPECT_EQ(shot().position(), place);
    EXPECT_EQ(gun().rotation(), 0);

    stepsUntil([] { return !play().flying; });
    input().touchEnded(2, {100, 500});
    EXPECT_FALSE(play().flying);
}

TEST_F(GunTest, ACancelledAimFiresNothingAndPutsTheBallBack) {
    input().touchBegan(0, {300, 500});
    input().touchCancelled(0);

    EXPECT_FALSE(play().flying);
    EXPECT_THAT(ballsOnGun(), ElementsAre(kChamber));
}

TEST_F(GunTest, NothingFiresOnceThePlayHasEnded) {
    input().touchBegan(0, {300, 500});
    lose();
    input().touchEnded(0, {300, 500});
    EXPECT_FALSE(play().flying);
}

}  // namespace
}  // namespace zelvor
