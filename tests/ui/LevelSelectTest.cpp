/*
 * Opens the puzzle level screen, from prepared saves or from play, and checks which levels can be
 * started, which page is up and what taps and drags do. The prepared saves are written while the
 * game is down and read at the next launch. The screen is then read back from what it draws: cells
 * with their stars, and the counter, which shows the last level of the current page.
 */
#include "engine/storage/PropertyList.h"
#include "support/PlayTest.h"
#include "ui/LevelScene.h"

namespace zelvor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kFirstCell{70, 651};
// Cells stand 85 apart, as levels 1 and 2 do. At that pitch 70 to 410 makes five columns and 651
// to 226 six rows, so this is the thirtieth cell of a page.
constexpr Vec2 kLastCell{410, 226};
constexpr Vec2 kBackButton{48, 764};
constexpr int kScrollSteps = 60;

/// The stars shown on each level that can be played, by its number.
using OpenLevels = std::map<int, int>;

class LevelSelectTest : public PlayTest {
protected:
    void open() {
        tapThrough(at::kPuzzleMode);
        game->frames(kScrollSteps);
    }

    /// Restarts with these saves, the stars by 0-based level, and opens the screen.
    void openWith(const Value& furthest, const std::map<int, Value>& stars) {
        shutDown();
        ValueMap file;
        for (const auto& [level, count] : stars) file["ItemCountStarLevel" + std::to_string(level)] = count;
        writeFile(savePath("SaveCountStarLevelGame.plist"), formatPropertyList(file));
        writeFile(savePath(Settings::kFileName),
                  formatPropertyList({{"IsStartInitialGame", 12}, {"CurrentLevelPlay", furthest}}));
        launch();
        open();
    }

    /// Drags along the empty strip under the cells, and waits for the page to settle.
    void swipe(float fromX, float toX) {
        drag({fromX, 60}, {toX, 60}, 10);
        game->frames(kScrollSteps);
    }

    static OpenLevels openLevels() {
        OpenLevels levels;
        for (ItemLevel* cell : shown<ItemLevel>()) {
            // A locked cell has no button, so it is left out.
            if (shown<MButton>(cell).empty()) continue;
            const auto isStar = [](const Sprite* sprite) {
                return sprite->frame()->name == "star_level.png";
            };
            levels[std::stoi(shown<Label>(cell).at(0)->text())] =
                static_cast<int>(std::ranges::count_if(shown<Sprite>(cell), isStar));
        }
        return levels;
    }

    static std::string counter() { return shownTexts().front(); }
};

TEST_F(LevelSelectTest, TheSavesSayWhichLevelsAreOpenAndWhichPageComesUp) {
    struct Case {
        const char* name;
        Value furthest;
        std::map<int, Value> stars;
        OpenLevels open;
        const char* counter;
    };
    // Saved levels count from 0 and shown ones from 1: 45 opens level 46 and brings up the second
    // page, which ends at 60, while stars saved under 299 open level 300. Level 1 is open in every
    // case. A negative count opens nothing, and a count too large opens its level without stars. A
    // furthest level of 510 means that the last one is won, and leaves the counter blank.
    const Case kCases[] = {
        {"nothing won", 0, {}, {{1, 0}}, "30 / 510"},
        {"under way", 45, {{0, 3}, {44, 1}, {299, 2}}, {{1, 3}, {45, 1}, {46, 0}, {300, 2}}, "60 / 510"},
        {"at the last level", 509, {}, {{1, 0}, {510, 0}}, "510 / 510"},
        {"all won", 510, {{509, 2}}, {{1, 0}, {510, 2}}, ""},
        {"negative", -31, {{0, -1}, {1, -2147483647}}, {{1, 0}}, "30 / 510"},
        {"huge", 2147483647, {{1, 4}, {2, 1e30}}, {{1, 0}, {2, 0}, {3, 0}}, "30 / 510"},
        {"no numbers", "soon", {{1, "many"}, {2, ValueList{3}}}, {{1, 0}}, "30 / 510"},
    };
    for (const Case& saves : kCases) {
        SCOPED_TRACE(saves.name);
        openWith(saves.furthest, saves.stars);
        EXPECT_EQ(openLevels(), saves.open);
        EXPECT_EQ(counter(), saves.counter);
    }
}

TEST_F(LevelSelectTest, AWinMovesOnFromASavedLevelThatMakesNoSense) {
    // Far past the 510 levels, this counts as no progress, so winning level 1 opens level 2.
    openWith(99999, {});
    tapThrough(kFirstCell);
    win();
    game->frames(kPanelSteps);
    tapThrough(at::kClosePopup);
    EXPECT_EQ(openLevels(), (OpenLevels{{1, 3}, {2, 0}}));
}

TEST_F(LevelSelectTest, SwipesTurnThroughSeventeenPagesAndNoFurther) {
    // Stars on the last level open it but leave page 1 as the first shown, so the tap after the
    // final swipe can start it.
    openWith(0, {{509, 1}});
    swipe(80, 400);
    EXPECT_EQ(counter(), "30 / 510");
    // One turn more than there are pages: an eighteenth page would show 540, but the counter has
    // to stay at 510.
    for (int page = 2; page <= 18; ++page) {
        swipe(400, 80);
        EXPECT_EQ(counter(), std::to_string(30 * std::min(page, 17)) + " / 510");
    }
    tapThrough(kLastCell);
    EXPECT_EQ(play().level, 510);
}

TEST_F(LevelSelectTest, ADragThatTurnsThePageStartsNoLevelButAShorterOneDoes) {
    // Opens level 30, which sits in the last cell of the first page, where both drags begin.
    openWith(29, {});
    drag(kLastCell, kLastCell - Vec2{260, 0}, 60);
    game->frames(kScrollSteps);
    ASSERT_EQ(state().scene, "puzzle-select");
    EXPECT_EQ(counter(), "60 / 510");

    swipe(80, 400);
    drag(kLastCell, kLastCell - Vec2{200, 0}, 60);
    EXPECT_EQ(play().level, 30);
}

TEST_F(LevelSelectTest, OnlyTheBackButtonLeadsBack) {
    open();
    game->tap(kLastCell);  // locked
    game->back();
    EXPECT_EQ(state().scene, "puzzle-select");
    EXPECT_THAT(state().popups, IsEmpty());

    tapThrough(kBackButton);
    EXPECT_EQ(state().scene, "menu");
    tapThrough(at::kArcadeMode);
    EXPECT_THAT(takeSentNames(), IsEmpty()) << "the opening advertisement is for levels";
}

TEST_F(LevelSelectTest, ALevelOpensWithAnAdvertisementAndItsWinIsThereAfterARestart) {
    open();
    tapThrough(kFirstCell);
    EXPECT_THAT(takeSentNames(), ElementsAre("showAdFullScreen"));
    EXPECT_THAT(shownTexts(), ElementsAre("Level", "1", "5"));
    win();
    game->frames(kPanelSteps);

    launch();
    open();
    EXPECT_EQ(openLevels(), (OpenLevels{{1, 3}, {2, 0}}));
    tapThrough(kFirstCell + Vec2{85, 0});
    EXPECT_EQ(play().level, 2);
}

}  // namespace
}  // namespace zelvor
