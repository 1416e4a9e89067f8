/*
 * Checks the life of single balls step by step: popping, falling, changing colour, flashing, and
 * going back to the pool they are taken from. Step counts are exact, so a change to the length of
 * an animation shows up here.
 */
#include <set>

#include "play/ItemTargetBall.h"
#include "support/PlayTest.h"

namespace zelvor {
namespace {

using BallsTest = PlayTest;
using testing::IsEmpty;

constexpr float kRestScale = 0.54375f;

TEST_F(BallsTest, APopSwellsBurstsInItsColourAndEndsInThePool) {
    startOn("1 . . . 6 6");
    const FieldBall* ball = field().ballAt({0, 4, kOne});
    fireColour(6);

    // The swelling is caught at step 6, the last picture of the burst at step 37, and the ball is
    // hidden and parked one step later. The 1 stays up, so the field is not emptied.
    game->frames(6);
    EXPECT_FLOAT_EQ(ball->scale().x, kRestScale + 0.075f);
    game->frames(31);
    EXPECT_FLOAT_EQ(ball->scale().x, kRestScale);
    EXPECT_EQ(ball->frame()->name, "cyan_anim_16.png");
    EXPECT_TRUE(ball->isVisible());
    game->frames(1);
    EXPECT_FALSE(ball->isVisible());
    EXPECT_EQ(ball->position(), kParkingPoint);
}

TEST_F(BallsTest, AFallingBallBurstsAsItPassesTheGun) {
    startOn(R"(
        1 . . . 0 0 0
         . . . . * . 2)");
    const FieldBall* ball = field().ballAt({0, 6, kTwo});
    fireColour(0);

    stepsUntil([&] { return ball->position().y < 170; });
    // Below a height of 170 the ball stops where it is, and the burst plays there for 25 steps
    // before it is hidden.
    const Vec2 burstPlace = ball->position();
    game->frames(25);
    EXPECT_EQ(ball->position(), burstPlace);
    EXPECT_EQ(ball->frame()->name, "yellow_anim_16.png");
    game->frames(1);
    EXPECT_FALSE(ball->isVisible());
}

TEST_F(BallsTest, ADelayedColourCountsAtOnceAndShowsLater) {
    startOn("1");
    FieldBall* ball = field().ballAt({0, 0, kOne});
    ball->setImageSpriteRender(5, true);

    EXPECT_EQ(ball->getIndexBallSprite(), 5);
    EXPECT_EQ(stepsUntil([&] { return ball->frame()->name == "ball_5.png"; }), 12);
}

TEST_F(BallsTest, TheFlashPlaysWhereTheLastShotStuck) {
    startOn("");
    reachTop(46.5f, 1);
    game->frames(5);
    reachTop(89.5f, 2);

    EXPECT_THAT(shown<AnimationBall>().at(0)->position(), IsAt(Vec2{89.5f, 685}));
    EXPECT_EQ(stepsUntil([] { return shown<AnimationBall>().empty(); }), 9);

    reachTop(132.5f, 2);
    // Waits out the nine steps of the previous flash, which would otherwise still be on show when
    // the third 2 completes the match.
    game->frames(9);
    reachTop(175.5f, 2);
    EXPECT_THAT(shown<AnimationBall>(), IsEmpty()) << "a match has no flash";
}

TEST_F(BallsTest, ThePoolGrowsAfterFiftyAndNeverHandsABallOutTwice) {
    startOn("");
    auto& pool = *PoolItemTarget::getInstance();
    const std::size_t nodes = field().children().size();
    std::set<ItemTargetBall*> out;
    for (int taken = 0; taken < 50; ++taken) out.insert(pool.getObject());
    EXPECT_EQ(out.size(), 50);
    EXPECT_EQ(field().children().size(), nodes);

    ItemTargetBall* returned = *out.begin();
    pool.poolObject(returned);
    // The second return of the same ball must be ignored. If it were stored twice, the next two
    // calls would hand out one ball to two users.
    pool.poolObject(returned);
    EXPECT_EQ(pool.getObject(), returned);

    ItemTargetBall* extra = pool.getObject();
    EXPECT_FALSE(out.contains(extra));
    EXPECT_EQ(extra->parent(), &field());
    EXPECT_EQ(extra->globalZ(), 3);
    EXPECT_TRUE(extra->isVisible());
}

}  // namespace
}  // namespace zelvor
