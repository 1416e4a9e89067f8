/*
 * Replaces, destroys, fades or suspends a play while something in it is still moving, and checks
 * that nothing of the old play reaches the new one. The play, its field and the ball pool are
 * reached through global access points, so each has to follow the change of scene.
 */
#include "play/GameScene.h"
#include "support/PlayTest.h"

namespace zelvor {
namespace {

using SceneChangeTest = PlayTest;
using testing::IsEmpty;

TEST_F(SceneChangeTest, TheShotOfAReplacedPlayCannotEndTheNewOne) {
    game->start(Mode::Puzzle, 1);
    paintField();
    game->tap(game->aimPoint(60));
    game->back();
    game->frames(20);
    // Without a shot still in the air at the replay, the checks below would prove nothing.
    ASSERT_TRUE(play().flying);

    tapThrough(at::kPauseReplay);
    game->frames(kPanelSteps);
    EXPECT_FALSE(play().finished);
    // These are the figures of an untouched level 1; a stray shot would change them.
    EXPECT_EQ(play().balls.size(), 30);
    EXPECT_EQ(play().shots, 5);
    EXPECT_THAT(state().popups, IsEmpty());
    EXPECT_THAT(game->takeSounds(), IsEmpty());
}

TEST_F(SceneChangeTest, AReplacedPlayNeitherFillsNorDropsTheNewPool) {
    startOn(R"(
        1 . . . 0 0 0
         . . . . * . 2)");
    fireColour(0);
    game->back();
    game->frames(25);
    // Balls that have left the grid but are still drawn are those on their way to the pool.
    ASSERT_GT(shown<FieldBall>().size(), play().balls.size()) << "no ball is on its way to the pool";

    tapThrough(at::kPauseReplay);
    game->frames(kPanelSteps);
    EXPECT_EQ(GameScene::getInstance(), runningLayer());
    // A ball handed back by the old play would have another parent than the new field.
    for (int taken = 0; taken < 60; ++taken)
        ASSERT_EQ(PoolItemTarget::getInstance()->getObject()->parent(), &field());
}

TEST_F(SceneChangeTest, APlayThatIsDestroyedUnannouncedIsForgottenWithItsPool) {
    game->start(Mode::Arcade);
    launch();
    EXPECT_EQ(PoolItemTarget::getInstance()->getObject()->parent(), nullptr);
    EXPECT_EQ(GameScene::getInstance()->getField(), nullptr);
}

TEST_F(SceneChangeTest, NoInputIsTakenDuringAFade) {
    game->start(Mode::Puzzle, 1);
    win();
    game->frames(kPanelSteps);

    game->tap(at::kWinNext);
    // A second tap that got through would lead past level 2.
    game->tap(at::kWinNext);
    game->tap(at::kPause);
    game->back();
    EXPECT_FALSE(play().flying);
    game->finishFade();
    EXPECT_EQ(play().level, 2);
    EXPECT_THAT(state().popups, IsEmpty());
}

TEST_F(SceneChangeTest, APlayWaitsInTheBackgroundAndGoesOnWhereItWas) {
    startOn("");
    game->tap(game->aimPoint(0));
    Engine::get().enterBackground();
    // The same 100 frames that change nothing here bring the shot to the ceiling once the game is
    // in front again.
    game->frames(100);
    EXPECT_TRUE(play().flying);

    Engine::get().enterForeground();
    game->frames(100);
    EXPECT_EQ(play().balls.size(), 1);
}

}  // namespace
}  // namespace zelvor
