/*
 * Plays real games up to a pause, a win or a loss and checks the panel that comes up: where its
 * buttons lead, what it blocks underneath, when it and its stars appear, and when an advertisement
 * is sent. Timings are counted in exact steps. The advertisement tests seed the game's random
 * generator just before a win is settled, so that the pacing's draw is known, and then count wins
 * until an advertisement comes. That count carries over from one play to the next, so the order of
 * wins, losses and replays within a test matters.
 */
#include "actionpuzzle/LevelFile.h"
#include "engine/storage/PropertyList.h"
#include "engine/storage/Settings.h"
#include "levels/LevelSource.h"
#include "play/PlayScene.h"
#include "state/SettingKeys.h"
#include "support/PlayTest.h"

namespace zelvor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* kAd = "showAdFullScreen";
// The arcade loss panel has its own button row, so the positions used for the puzzle loss do not
// fit it.
constexpr Vec2 kArcadeHome{135, 325};
constexpr Vec2 kArcadeReplay{240, 325};
constexpr Vec2 kArcadeTopScore{345, 325};

enum class Panel { Pause, Win, Loss };

class PopupTest : public PlayTest {
protected:
    /// Brings up a panel over the play at hand, and forgets what was sent and heard on the way.
    void open(Panel panel) {
        if (panel == Panel::Pause) game->tap(at::kPause);
        if (panel == Panel::Win) win();
        if (panel == Panel::Loss) lose();
        game->frames(kPanelSteps);
        // What the play sent and sounded on the way is dropped, so later checks see just what the
        // panel's buttons cause.
        game->takeSent();
        game->takeSounds();
    }

    // Pause, win and loss panels share this background picture, so it tells that one is up, not
    // which.
    static bool hasPanel() { return !shownSprites("bg_Popup_Exit.png").empty(); }

    /// Wins, replays, and tells whether the win brought an advertisement.
    bool winBringsAd(unsigned seed) {
        // Plays one whole win and ends on a fresh play of the same level, so calls can follow one
        // another. The field is painted so that a single shot wins.
        game->takeSent();
        paintField();
        game->tap(game->aimPoint(0));
        chance().seed(seed);  // nothing falls, so the next draw is the pacing's
        stepsUntil([] { return play().finished; });
        // True for exactly one advertisement and nothing else; any other request makes it false.
        const bool shown = takeSentNames() == std::vector<std::string>{kAd};
        game->frames(kPanelSteps);
        tapThrough(at::kWinReplay);
        // The replay button itself must not send one, or the next count would be off.
        EXPECT_THAT(takeSentNames(), IsEmpty());
        return shown;
    }

    /// A seed whose first draw is, or is not, divisible by three.
    static unsigned seedThatIs(bool lucky) {
        // Tries seeds from 0 upwards on a generator of its own, which leaves the game's generator
        // untouched.
        Random draws;
        for (unsigned seed = 0;; ++seed) {
            draws.seed(seed);
            if ((draws.next() % 3 == 0) == lucky) return seed;
        }
    }

    /// Which of the next wins is the first to bring an advertisement, from 1.
    int winsUntilAd(bool lucky) {
        // Plays until an advertisement comes: two wins without and one with give 3. The limit of
        // 10 ends the loop if none ever comes.
        int wins = 1;
        while (!winBringsAd(seedThatIs(lucky)) && wins < 10) ++wins;
        return wins;
    }
};

TEST_F(PopupTest, EachButtonLeadsWhereItSays) {
    struct Way {
        Mode mode;
        Panel panel;
        Vec2 button;
        const char* scene;
        // Empty for a way that leads to a scene without a numbered level, such as the menu or
        // arcade.
        std::optional<int> level{};
        std::vector<std::string> sent{};
    };
    // Replaying from the pause is the one way here that sends an advertisement; the replays after
    // a win or a loss send nothing.
    const Way kWays[] = {
        {Mode::Puzzle, Panel::Pause, at::kPauseReplay, "puzzle", 1, {kAd}},
        {Mode::Puzzle, Panel::Pause, at::kPauseHome, "menu"},
        {Mode::Puzzle, Panel::Win, at::kWinReplay, "puzzle", 1},
        {Mode::Puzzle, Panel::Win, at::kWinNext, "puzzle", 2},
        {Mode::Puzzle, Panel::Win, at::kWinHome, "menu"},
        {Mode::Puzzle, Panel::Win, at::kClosePopup, "puzzle-select"},
        {Mode::Puzzle, Panel::Loss, at::kLossReplay, "puzzle", 1},
        {Mode::Puzzle, Panel::Loss, at::kLossHome, "menu"},
        {Mode::Puzzle, Panel::Loss, at::kClosePopup, "menu"},
        {Mode::Arcade, Panel::Pause, at::kPauseReplay, "arcade", {}, {kAd}},
        {Mode::Arcade, Panel::Loss, kArcadeReplay, "arcade"},
        {Mode::Arcade, Panel::Loss, kArcadeHome, "menu"},
        {Mode::Arcade, Panel::Loss, at::kClosePopup, "menu"},
    };
    for (const Way& way : kWays) {
        // The pointer difference is the row's index in the table, which names the failing way.
        SCOPED_TRACE(testing::Message() << "way " << &way - kWays);
        game->start(way.mode, 1);
        open(way.panel);
        game->tap(way.button);

        EXPECT_EQ(1 + stepsUntil([] { return !stage().isFading(); }), 45);
        EXPECT_EQ(state().scene, way.scene);
        EXPECT_THAT(state().popups, IsEmpty());
        EXPECT_EQ(takeSentNames(), way.sent);
        // A scene without a play gives a default state, with no level and not finished, so the
        // same two checks serve the menu as well.
        const PlayState next = state().play.value_or(PlayState());
        EXPECT_EQ(next.level, way.level);
        EXPECT_FALSE(next.finished);
    }
}

TEST_F(PopupTest, RequestsToTheHostLeaveThePopupOpen) {
    game->start(Mode::Arcade);
    open(Panel::Pause);
    game->tap(at::kPauseRate);
    game->frames(kPanelSteps);
    EXPECT_THAT(takeSentNames(), ElementsAre("rateGame"));
    EXPECT_THAT(state().popups, ElementsAre(kTypePopupPauseGame));

    // The pause popup is still open here. The loss has to replace it, since the check below finds
    // the arcade panel alone.
    open(Panel::Loss);
    game->tap(kArcadeTopScore);
    game->frames(kPanelSteps);
    EXPECT_THAT(takeSentNames(), ElementsAre("submitHighScoreLeaderboard"));
    EXPECT_THAT(state().popups, ElementsAre(kTypePopupGameOverArcade));
}

TEST_F(PopupTest, APlayThatEndsBehindThePausePopupShowsItsOwnPanelAloneOverAFieldThatMovesAgain) {
    const struct {
        Mode mode;
        ccTypePopup panel;
        /// The first action level, on which a shot straight up ends the play.
        const char* actionLevel = "";
    } kEndings[] = {
        {Mode::Puzzle, kTypePopupWinGamePuzzle},
        {Mode::Puzzle, kTypePopupGameOverPuzzle},
        {Mode::Arcade, kTypePopupGameOverArcade},
        {Mode::Action, kTypePopupWinGameActionPuzzle, "level 1 shots 2\n2 . . . . B . . . . .\n"},
        {Mode::Action, kTypePopupGameOverActionPuzzle, "level 1 shots 1\nB 2 . . . W . . . . .\n"},
    };
    for (const auto& [mode, panel, actionLevel] : kEndings) {
        SCOPED_TRACE(panel);
        if (mode == Mode::Action) {
            // The replacement has to be in place before the play starts and loads its level.
            replaceResource(LevelFile::resourceName(1),
                            formatPropertyList(parseLevelPage(actionLevel, "level", 1).front().write()));
        }
        game->start(mode, 1);
        if (panel == kTypePopupWinGamePuzzle) paintField();
        // The shot is fired first and the pause tapped while it flies, so the play goes on to its
        // end behind the popup.
        game->tap(game->aimPoint(0));
        game->tap(at::kPause);
        ASSERT_THAT(state().popups, ElementsAre(kTypePopupPauseGame));
        // The shot in flight ends the action plays; in the others it lands below the last row.
        if (mode != Mode::Action && panel != kTypePopupWinGamePuzzle) lose();
        stepsUntil([] { return play().finished; });
        game->frames(kPanelSteps);

        EXPECT_THAT(state().popups, ElementsAre(panel));
        EXPECT_THAT(shownSprites("bg_Popup_Exit.png"), SizeIs(1));
        // Nobody closes the pause popup, so the ending itself has to set the field moving again.
        EXPECT_TRUE(runningLayer<PlayScene>()->getField()->isActive());
    }
}

TEST_F(PopupTest, TheArcadeScoresStandInTheMiddleOfTheirPlateAndMeetTheirCaptionsAtOneLine) {
    struct Extent {
        float left;
        float right;
    };
    // The narrowest and a wide score: the block must stay centred as its values grow.
    for (const int best : {0, 999999}) {
        game->start(Mode::Arcade);
        // Set after the start but before the loss, so that the panel finds this best score when it
        // is built.
        settings().setInt(setting::kBestArcadeScore, best);
        open(Panel::Loss);
        const Sprite& plate = *shownSprites("bg_text_popup.png").at(0);
        std::vector<Extent> texts;
        for (Label* label : shown<Label>(plate.parent())) {
            const float width = label->textSize().width;
            const float left = label->position().x - label->anchor().x * width;
            texts.push_back({left, left + width});
        }
        // Stops the test here if the count is wrong, as the four indexes below would otherwise run
        // past the end.
        ASSERT_THAT(texts, SizeIs(4));
        // Relies on the order in which the labels are shown: both captions first, then both
        // values.
        const auto [highCaption, yourCaption, highValue, yourValue] =
            std::tuple{texts[0], texts[1], texts[2], texts[3]};

        EXPECT_NEAR(highValue.left, yourValue.left, 0.01f) << best;
        EXPECT_NEAR(highCaption.right, highValue.left, 0.01f) << best;
        EXPECT_NEAR(yourCaption.right, yourValue.left, 0.31f) << best;
        // The outer edges of both rows together form the block that has to be centred on the
        // plate, so a longer caption or value in either row shifts it.
        const float left = std::min(highCaption.left, yourCaption.left);
        const float right = std::max(highValue.right, yourValue.right);
        EXPECT_NEAR((left + right) / 2, plate.position().x, 0.01f) << best;
    }
}

TEST_F(PopupTest, NothingUnderAPopupHearsATouchOrTheBackKey) {
    startOn("5");
    fireColour(5, 19);
    const int loaded = play().loaded;
    // With two equal colours a swap would go unseen, and the check that none happened would prove
    // nothing.
    ASSERT_NE(loaded, play().next);
    open(Panel::Pause);

    for (const Vec2 point : {at::kSwap, at::kPause, Vec2{240, 700}}) game->tap(point);
    game->back();
    EXPECT_EQ(play().loaded, loaded);
    EXPECT_FALSE(play().flying);
    EXPECT_THAT(state().popups, ElementsAre(kTypePopupPauseGame));

    game->tap(at::kClosePopup);
    EXPECT_EQ(1 + stepsUntil([] { return state().popups.empty(); }), 5);
    // The same point was dead under the popup. That it fires now shows that the popup, not the
    // place, stopped the earlier tap.
    game->tap({240, 700});
    EXPECT_TRUE(play().flying);
}

TEST_F(PopupTest, WhatAFingerHoldsAsAPopupOpensIsLetGo) {
    startOn("5");
    const auto colours = [] { return std::pair{play().loaded, play().next}; };
    const auto held = colours();
    const Sprite* swap = shownSprites("button_replaceBall.png").at(0);
    const float rest = swap->scale().x;

    // One finger aims on the field while the other holds the swap button, so both kinds of hold
    // are open when the popup comes.
    input().touchBegan(0, {240, 500});
    input().touchBegan(1, at::kSwap);
    // The press has to show first, or finding the button at rest afterwards would prove nothing.
    ASSERT_NE(swap->scale().x, rest);
    game->back();
    EXPECT_EQ(swap->scale().x, rest);

    // Both fingers lift after the popup has opened. Neither release may fire the ball or swap the
    // colours.
    input().touchEnded(0, {240, 500});
    input().touchEnded(1, at::kSwap);
    game->frames(1);
    EXPECT_FALSE(play().flying);
    EXPECT_EQ(colours(), held);
}

TEST_F(PopupTest, ALossBringsAnAdvertisementAndThenItsPanel) {
    for (const Mode mode : {Mode::Puzzle, Mode::Arcade}) {
        game->start(mode, 1);
        // Drops what the start sent, so that the advertisement below can only come from the loss.
        game->takeSent();
        lose();
        // Nothing for 14 steps, the advertisement on the 15th, and the panel 15 steps later, on
        // the 30th after the loss.
        game->frames(14);
        EXPECT_THAT(takeSentNames(), IsEmpty());
        game->frames(1);
        EXPECT_THAT(takeSentNames(), ElementsAre(kAd));
        EXPECT_EQ(stepsUntil(hasPanel), 15);
        EXPECT_THAT(shownSprites("textGameOver.png"), SizeIs(1));
        EXPECT_THAT(shownSprites("star_win.png"), IsEmpty());
    }
}

TEST_F(PopupTest, TheWinPanelWaitsAndItsStarsComeOneByOneFromTheLeft) {
    game->start(Mode::Puzzle, 1);
    win();
    EXPECT_EQ(stepsUntil(hasPanel), 45);

    const auto stars = shownSprites("star_win.png");
    std::vector<std::pair<float, int>> arrivals;
    int steps = 0;
    for (const Sprite* star : stars) {
        // A star counts as arrived once its scale passes 1. The steps add up over the loop: 25 for
        // the first, then 27 more for each of the others, which gives 52 and 79.
        steps += stepsUntil([star] { return star->scale().x > 1; });
        arrivals.emplace_back(star->position().x, steps);
    }
    EXPECT_THAT(arrivals, ElementsAre(std::pair(-85, 25), std::pair(0, 52), std::pair(85, 79)));
}

TEST_F(PopupTest, AWinWithoutStarsShowsThreeEmptySlots) {
    game->start(Mode::Puzzle, 1);
    win();
    // The panel comes up some steps after the win, so the count can still be changed here and the
    // panel shows the new one.
    runningLayer<PlayScene>()->setCountStarPuzzleGame(0);
    game->frames(kPanelSteps);

    EXPECT_THAT(shownSprites("star_blank_win.png"), SizeIs(3));
    EXPECT_THAT(shownSprites("star_win.png"), IsEmpty());
}

TEST_F(PopupTest, TheLastLevelHasADimmedNextButtonThatDoesNothing) {
    // One before the last: the first tap on the next button leads to level 510, where the second
    // has to do nothing.
    game->start(Mode::Puzzle, 509);
    open(Panel::Win);
    tapThrough(at::kWinNext);
    open(Panel::Win);
    tapThrough(at::kWinNext);

    EXPECT_EQ(play().level, 510);
    EXPECT_THAT(state().popups, ElementsAre(kTypePopupWinGamePuzzle));
    EXPECT_EQ(shownSprites("NextLevel.png").at(0)->colour().alpha, 140);
    // Saved levels count from 0, so level 510 is stored as 509 and 510 stands for having won it.
    EXPECT_EQ(savedSetting("CurrentLevelPlay"), 510);
}

TEST_F(PopupTest, AnAdvertisementFollowsTheThirdOrFourthWinByChanceAndTheFifthAlways) {
    game->start(Mode::Puzzle, 1);
    // Even lucky draws bring nothing on the first two wins, so the third is the earliest. With
    // unlucky draws the third and fourth pass as well, and the fifth brings one regardless.
    EXPECT_EQ(winsUntilAd(true), 3);
    EXPECT_EQ(winsUntilAd(false), 5);

    // The advertisement just shown restarted the count. Three unlucky wins use up the third's
    // chance, and a lucky fourth then brings one at once.
    for (int wins = 0; wins < 3; ++wins) EXPECT_FALSE(winBringsAd(seedThatIs(false)));
    EXPECT_EQ(winsUntilAd(true), 1);
}

TEST_F(PopupTest, AReplayFromThePauseAndTheLevelSelectRestartThePacingButALossDoesNot) {
    game->start(Mode::Puzzle, 1);
    // A first win brings nothing whatever is drawn, so any seed will do here.
    winBringsAd(0);
    open(Panel::Loss);
    tapThrough(at::kLossReplay);
    // The win before the loss still counts: one then and two now make the third.
    EXPECT_EQ(winsUntilAd(true), 2);

    winBringsAd(0);
    open(Panel::Pause);
    tapThrough(at::kPauseReplay);
    // Replaying from the pause has wiped out the earlier win, so a full three are needed again.
    EXPECT_EQ(winsUntilAd(true), 3);

    // This win would count as the first, but starting again through the level select drops it.
    open(Panel::Win);
    tapThrough(at::kClosePopup);
    tapThrough({70, 651});
    EXPECT_EQ(winsUntilAd(true), 3);
}

TEST_F(PopupTest, TheSoundSwitchHoldsFromPlayToPlayButNotOverARestart) {
    const auto expectSound = [](bool on) {
        EXPECT_EQ(audio().effectsVolume(), on ? 1 : 0);
        EXPECT_THAT(shownSprites(on ? "sound_on.png" : "sound_off.png"), SizeIs(1));
    };
    const auto pauseANewPlay = [this] {
        game->start(Mode::Arcade);
        open(Panel::Pause);
    };
    pauseANewPlay();
    // A new launch begins with the sound on, so the first tap turns it off. The last round leaves
    // it off for the next play to find.
    for (const bool on : {false, true, false}) {
        game->tap(at::kPauseSound);
        expectSound(on);
        // The click is noted on every tap, even on those that turn the volume to 0.
        EXPECT_THAT(game->takeSounds(), ElementsAre(sound::kClick));
    }
    pauseANewPlay();
    expectSound(false);

    // Starting the game anew brings the sound back, so the switch is not among the things that are
    // saved.
    launch();
    pauseANewPlay();
    expectSound(true);
}

}  // namespace
}  // namespace zelvor
