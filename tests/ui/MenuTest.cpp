/*
 * Taps the main menu's buttons and checks the scene, popup or host request that follows. Requests
 * are taken as they are read, so a later check sees just the new ones.
 */
#include "support/PlayTest.h"

namespace zelvor {
namespace {

using MenuTest = PlayTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(MenuTest, EachModeButtonOpensItsScreenAndCountsOneStart) {
    const std::pair<Vec2, const char*> kModes[] = {
        {at::kPuzzleMode, "puzzle-select"}, {at::kActionMode, "action-map"}, {at::kArcadeMode, "arcade"}};
    // The saved count survives each launch, so it is expected to grow by one per mode.
    for (int starts = 1; const auto& [button, scene] : kModes) {
        launch();
        // A second finger rests on the arcade button throughout the tap, and must neither open a
        // screen nor add a start.
        input().touchBegan(1, at::kArcadeMode);
        game->tap(button);
        input().touchEnded(1, at::kArcadeMode);

        EXPECT_EQ(1 + stepsUntil([] { return !stage().isFading(); }), 30);
        EXPECT_EQ(state().scene, scene);
        EXPECT_EQ(settings().getInt("COUNT_PLAY_GAME"), starts++);
        EXPECT_THAT(takeSentNames(), IsEmpty());
    }
}

TEST_F(MenuTest, TheSideButtonsAskTheHost) {
    game->tap(at::kRate);
    game->tap(at::kTopScore);
    EXPECT_THAT(takeSentNames(), ElementsAre("rateGame", "submitHighScoreLeaderboard"));
}

TEST_F(MenuTest, QuittingIsAskedOnceAndOnlyYesQuits) {
    constexpr Vec2 kQuitClose{392, 505};
    for (const Vec2 refusal : {at::kQuitNo, kQuitClose}) {
        // Neither a second back key nor the taps on the menu underneath may stack another popup or
        // open a mode.
        game->back();
        game->back();
        game->frames(kPanelSteps);
        game->tap(at::kQuit);
        game->tap(at::kActionMode);
        EXPECT_THAT(state().popups, ElementsAre(kTypePopupExitGame));

        game->tap(refusal);
        game->frames(kPanelSteps);
        EXPECT_THAT(state().popups, IsEmpty());
        EXPECT_THAT(takeSentNames(), IsEmpty());
    }

    game->tap(at::kQuit);
    game->frames(kPanelSteps);
    game->tap(at::kQuitYes);
    EXPECT_THAT(takeSentNames(), ElementsAre("exitGameNow"));
}

}  // namespace
}  // namespace zelvor
