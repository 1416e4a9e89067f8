#include "engine/core/Time.h"
#include "state/SettingKeys.h"
#include "support/GameTest.h"

namespace zelvor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RatePromptTest : public GameTest {
protected:
    /// One mode start, and the tap on the pause panel's home button, which takes the new menu's first step.
    void playAndGoHome() {
        tapThrough(at::kArcadeMode);
        game->tap(at::kPause);
        game->frames(kPanelSteps);
        game->tap(at::kPauseHome);
    }

    bool isPromptedAfterPlay() {
        playAndGoHome();
        game->frames(2 * kStepsPerSecond);
        return takeSentNames() == std::vector<std::string>{"requestRateGame"};
    }

    void reachPrompt() {
        settings().setInt(setting::kModeStarts, 9);
        ASSERT_TRUE(isPromptedAfterPlay());
    }

    void reply(const std::string& parameters) {
        bridge().receiveReply(R"({"calling_method_name":"callBackRequestGame","calling_method_params":)" +
                              parameters + "}");
        game->frames(1);
    }

    static constexpr const char* kRate = R"({"callbackRate":"rate"})";
    static constexpr const char* kRemind = R"({"callbackRate":"remind"})";
};

TEST_F(RatePromptTest, ComesOneSecondAfterTheWayHomeFromTheTenthStart) {
    settings().setInt(setting::kModeStarts, 8);
    EXPECT_FALSE(isPromptedAfterPlay());

    playAndGoHome();
    game->frames(kStepsPerSecond - 2);
    EXPECT_THAT(game->takeSent(), IsEmpty());
    game->frames(1);
    EXPECT_THAT(game->takeSent(),
                ElementsAre(R"({"calling_method_name":"requestRateGame","calling_method_params":{}})"));
}

TEST_F(RatePromptTest, DoesNotComeAtLaunchFromALevelScreenOrOnceTheMenuIsLeft) {
    settings().setInt(setting::kModeStarts, 20);
    launch();
    game->frames(2 * kStepsPerSecond);
    EXPECT_THAT(takeSentNames(), IsEmpty()) << "at launch";

    playAndGoHome();
    game->finishFade();
    tapThrough(at::kActionMode);
    game->frames(2 * kStepsPerSecond);
    EXPECT_THAT(takeSentNames(), IsEmpty()) << "the menu was left";

    constexpr Vec2 kMapBackButton{49, 773};
    tapThrough(kMapBackButton);
    ASSERT_EQ(state().scene, "menu");
    game->frames(2 * kStepsPerSecond);
    EXPECT_THAT(takeSentNames(), IsEmpty()) << "from a level screen";
}

TEST_F(RatePromptTest, EveryModeStartIsSavedAtOnce) {
    int starts = 0;
    for (const Vec2 button : {at::kPuzzleMode, at::kActionMode, at::kArcadeMode}) {
        launch();
        tapThrough(button);
        EXPECT_EQ(savedSetting(setting::kModeStarts), ++starts);
    }
}

TEST_F(RatePromptTest, RateIsSavedAndEndsThePrompts) {
    reachPrompt();
    reply(kRate);
    EXPECT_EQ(savedSetting("IS_ENABLE_SHOW_RATE_GAME"), 6);
    EXPECT_FALSE(isPromptedAfterPlay());
}

TEST_F(RatePromptTest, RemindIsSavedAndWaitsForTenMoreStarts) {
    reachPrompt();
    settings().flush();
    reply(kRemind);
    EXPECT_EQ(savedSetting("COUNT_PLAY_GAME"), 0);
    for (int start = 1; start <= 10; ++start) EXPECT_EQ(isPromptedAfterPlay(), start == 10) << start;
}

TEST_F(RatePromptTest, AnyOtherAnswerChangesNothingButEndsTheExchange) {
    reachPrompt();
    for (const char* other :
         {R"({"callbackRate":"Rate"})", R"({"callbackRate":["rate"]})", R"("rate")", "{}"}) {
        reply(other);
        reply(kRate);
        EXPECT_TRUE(isPromptedAfterPlay()) << other;
    }
}

TEST_F(RatePromptTest, AMenuThatHasGoneNeitherHearsAReplyNorSwallowsTheNext) {
    reachPrompt();
    game->tap(at::kArcadeMode);
    reply(kRemind);
    EXPECT_EQ(settings().getInt(setting::kModeStarts), 11);

    launch();
    reachPrompt();
    ASSERT_TRUE(isPromptedAfterPlay());
    reply(kRemind);
    EXPECT_EQ(settings().getInt(setting::kModeStarts), 0);
}

}  // namespace
}  // namespace zelvor
