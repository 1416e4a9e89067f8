/*
 * Checks the level map: which cells it shows and opens for the saved stars, what counts as a tap,
 * and where it is scrolled to when it opens. Stars are saved first, or settings are written, and
 * the map is then entered from the menu so that it is built from them. The tests read the result
 * off the cells on the screen and the scroll offset, which is zero at the start of the map and
 * negative further on.
 */
#include "ActionTest.h"
#include "actionpuzzle/LevelSceneActionPuzzle.h"
#include "engine/storage/Settings.h"
#include "state/ManagerGame.h"

namespace zelvor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 kBack{49, 773.5f};
/// Where the first level's cell stands on a map that is not scrolled.
constexpr Vec2 kFirstCell{285, 335};

/// Stars by 1-based level.
using Stars = std::map<int, int>;

class LevelMapTest : public ActionTest {
protected:
    // Levels that are not named get no stars. A level outside 1 to kActionPuzzleLevelCount makes
    // at() throw.
    static void save(const Stars& stars) {
        std::vector<int> all(kActionPuzzleLevelCount);
        for (const auto& [level, count] : stars) all.at(static_cast<std::size_t>(level - 1)) = count;
        // The call also takes one level index and its count, so level 1 is passed with the count
        // that it already has in the list.
        ManagerGame::saveCountStarActionPuzzleWithLevel(all, 0, all.front());
    }

    void openMap() { tapThrough(at::kActionMode); }

    void restartToMap() {
        launch();
        openMap();
    }

    static float offset() { return runningLayer<LevelSceneActionPuzzle>()->getPosYScrollView(); }

    static Vec2 placeOf(int level) {
        return shown<LevelCell>().at(static_cast<std::size_t>(level - 1))->toWorld({});
    }

    /// The number on each open cell, and the stars that it shows.
    static Stars openCells() {
        Stars open;
        for (LevelCell* cell : shown<LevelCell>()) {
            // A locked cell has no button, which is how it is told from an open one.
            if (shown<MButton>(cell).empty()) continue;
            const auto stars = std::ranges::count(shown<Sprite>(cell), "star_item_puzzle.png",
                                                  [](const Sprite* sprite) { return sprite->frame()->name; });
            open[std::stoi(shown<Label>(cell).at(0)->text())] = static_cast<int>(stars);
        }
        return open;
    }
};

TEST_F(LevelMapTest, TheSavedStarsDecideThePagesAndTheOpenCells) {
    // Pages hold twenty cells, and the map reaches one page past that of the highest level with
    // stars, up to 300: level 20 gives 40 cells and level 21 gives 60. One cell without stars
    // opens: level 1 if it has none, otherwise the one after the highest. Counts out of range show
    // no stars.
    const struct {
        const char* what;
        Stars saved;
        std::size_t cells;
        Stars open;
    } cases[] = {
        {"a fresh install", {}, 40, {{1, 0}}},
        {"the end of a page", {{1, 3}, {20, 1}}, 40, {{1, 3}, {20, 1}, {21, 0}}},
        {"gaps stay locked", {{1, 1}, {21, 2}}, 60, {{1, 1}, {21, 2}, {22, 0}}},
        {"only one cell without stars opens", {{5, 2}}, 40, {{1, 0}, {5, 2}}},
        {"the last level", {{1, 1}, {300, 3}}, 300, {{1, 1}, {300, 3}}},
        {"a damaged file", {{1, 99}, {2, -4}}, 40, {{1, 0}, {2, 0}}},
    };
    for (const auto& [what, saved, cells, open] : cases) {
        SCOPED_TRACE(what);
        save(saved);
        restartToMap();
        EXPECT_EQ(shown<LevelCell>().size(), cells);
        EXPECT_EQ(openCells(), open);
        EXPECT_EQ(placeOf(1), kFirstCell);
    }
}

TEST_F(LevelMapTest, AnOpenCellStartsItsLevelWithOneAdvertisementAndALockedOneDoesNothing) {
    putLevel("B 2", kAmpleShots, 2);
    save({{1, 1}});
    openMap();
    tapThrough(placeOf(3));
    ASSERT_EQ(state().scene, "action-map");
    // Taking the names also empties the list, so the single advertisement below belongs to the tap
    // on level 2.
    EXPECT_THAT(takeSentNames(), IsEmpty());

    tapThrough(placeOf(2));
    EXPECT_EQ(rowsInPlay(), Rows{"B2"});
    EXPECT_THAT(shownTexts(), testing::IsSupersetOf({"Level", "2"}));
    EXPECT_THAT(takeSentNames(), ElementsAre("showAdFullScreen"));
}

TEST_F(LevelMapTest, ADragOfMoreThanFivePointsIsNoTap) {
    putLevel("B 2");
    openMap();
    drag(kFirstCell, kFirstCell - Vec2{0, 6}, 2);
    game->frames(kSettleSteps);
    ASSERT_EQ(state().scene, "action-map");
    // The drag may have scrolled the map, so the cell is looked up again instead of tapping
    // kFirstCell.
    tapThrough(placeOf(1));
    EXPECT_EQ(state().scene, "action");

    restartToMap();
    // Five points are still a tap, so letting go opens the level without another touch.
    drag(placeOf(1), placeOf(1) - Vec2{0, 5}, 2);
    EXPECT_EQ(state().scene, "action");
}

TEST_F(LevelMapTest, TheBackButtonKeepsThePlaceForOneOpeningEvenAcrossARestart) {
    // The star on level 30 adds a third page. Forty cells scroll by 262 points at most, too few
    // for the drag below.
    save({{1, 1}, {30, 1}});
    openMap();
    drag({60, 700}, {60, 200}, 60);
    game->frames(kSettleSteps);
    const float left = offset();
    ASSERT_LE(left, -500);
    tapThrough(kBack);
    ASSERT_EQ(state().scene, "menu");

    restartToMap();
    EXPECT_EQ(offset(), left);
    // The first opening has used up the saved place, so the second starts at the top.
    restartToMap();
    EXPECT_EQ(offset(), 0);
}

TEST_F(LevelMapTest, AfterAPlayTheMapOpensOnTheFollowingLevel) {
    for (const auto& [played, following] : {std::pair{8, 9}, {40, 41}, {300, 300}}) {
        putLevel("2 . . . . B", 2, played);
        game->start(Mode::Action, played);
        game->fire(0);
        game->frames(kSettleSteps);
        tapThrough(at::kClosePopup);
        // The map is scrolled until the following level stands as high as the first does on an
        // unscrolled map. After level 300 that is level 300 itself.
        EXPECT_EQ(placeOf(following).y, kFirstCell.y) << played;
    }
}

TEST_F(LevelMapTest, ASavedPlaceBeatsASavedLevelAndBothAreKeptWithinTheMap) {
    constexpr float kFurthest = 800 - 1062;
    // A place other than zero wins over the level; zero counts as no place, and the level decides.
    // Whatever comes out is kept between kFurthest and 0, so -1e30 ends at -262 and 70 at 0.
    const struct {
        float place;
        int level;
        float expected;
    } cases[] = {
        {-100, 1, -100},    {-1e30f, 0, kFurthest}, {70, 1, 0},
        {0, 30, kFurthest}, {0, 100000, kFurthest}, {0, -7, 0},
    };
    for (const auto& [place, level, expected] : cases) {
        launch();
        // Both values are written again on each pass, after the launch and before the map opens,
        // because an opening uses up the saved place.
        settings().setFloat("SAVE_POS_SCROLL_ACTION_PUZZLE", place);
        settings().setInt("CURRENT_LEVEL_PLAY_ACTION_PUZZLE", level);
        openMap();
        EXPECT_EQ(offset(), expected) << place << ", level " << level;
    }
}

}  // namespace
}  // namespace zelvor
