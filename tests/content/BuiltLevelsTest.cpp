// What the levels and star goals keep to, checked on the files that the build has made of them.

#include <algorithm>
#include <map>
#include <set>

#include "actionpuzzle/LevelFile.h"
#include "bot/Campaign.h"
#include "engine/storage/PropertyList.h"
#include "state/ManagerGame.h"
#include "support/Clusters.h"
#include "support/GameTest.h"

namespace zelvor {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

// The limit for a level that fits without scrolling: a layout of 11 rows still does, one of 12
// counts as tall.
constexpr int kRowsOnScreen = 11;

/// An action level, as its built file has it.
struct Layout {
    // Reads the built file and folds its items into the sets that the tests compare. Colours are
    // gathered from plain balls alone.
    explicit Layout(int level) : number(level) {
        const Value root = readPropertyListFile(builtResources() / LevelFile::resourceName(level)).value();
        for (const auto& [cell, kind, colour] : LevelFile::read(root).items) {
            // A file row holds two rows of balls, one for each family, so file row 3 gives rows 6
            // and 7 here. The second family takes the odd one.
            cells[{2 * cell.row + (cell.family == kTypeArrContainerBallTwo ? 1 : 0), cell.column}] = kind;
            kinds.insert(kind);
            if (kind == kTypeItemBallNormal) colours.insert(colour);
        }
    }

    // The map is ordered by row first, so its last key holds the greatest row; a greatest row of
    // 10 makes 11 rows. There must be at least one cell.
    int rows() const { return cells.rbegin()->first.first + 1; }

    int number;
    std::map<Spot, ccTypeItemBall> cells;
    std::set<ccTypeItemBall> kinds;
    std::set<int> colours;
};

// Both ends are included, and a first level beyond the last gives an empty list.
std::vector<Layout> layouts(int first = 1, int last = kActionPuzzleLevelCount) {
    std::vector<Layout> found;
    for (int level = first; level <= last; ++level) found.emplace_back(level);
    return found;
}

std::vector<Layout> layoutsOfPage(int page) {
    return layouts(kActionCampaign.firstLevelOf(page), kActionCampaign.lastLevelOf(page));
}

TEST(ActionLevels, EachHasBirdsAndPlainBallsThatHangAndIsLikeNoOther) {
    std::map<decltype(Layout::cells), int> seen;
    for (const Layout& level : layouts()) {
        SCOPED_TRACE(level.number);
        EXPECT_THAT(level.kinds, testing::IsSupersetOf({kTypeItemBallNormal, kTypeItemBallBird}));
        // When the same cells are already there, emplace keeps the old entry, so the number that
        // comes back is the earlier level's and the failure names both. Colours are not part of
        // the key: two levels that differ only in them count as alike.
        EXPECT_EQ(seen.emplace(level.cells, level.number).first->second, level.number);
        Spots spots;
        for (const auto& [spot, kind] : level.cells) spots.insert(spot);
        EXPECT_THAT(unhung(spots), IsEmpty());
    }
}

TEST(ActionLevels, EachItemArrivesAloneInASmallLevelAndKeepsComing) {
    const auto levels = layouts();
    for (int item = kTypeItemBallBubble; item < kItemKindCount; ++item) {
        SCOPED_TRACE(item);
        const auto kind = static_cast<ccTypeItemBall>(item);
        const auto holdsItem = [kind](const Layout& level) { return level.kinds.contains(kind); };
        // Stops the test when no level holds the item, as the search below would then have nothing
        // to dereference.
        ASSERT_GT(std::ranges::count_if(levels, holdsItem), 25);

        const Layout& first = *std::ranges::find_if(levels, holdsItem);
        EXPECT_THAT(first.number, AllOf(Ge(5), Le(100)));
        // The set is sorted by enum value, so the new item stands last, after the two kinds that
        // every level has.
        EXPECT_THAT(first.kinds, testing::ElementsAre(kTypeItemBallNormal, kTypeItemBallBird, kind));
        EXPECT_LE(first.rows(), kRowsOnScreen);
    }
}

TEST(ActionLevels, AThirdOfEachPageAfterTheFirstIsTallerThanTheScreen) {
    for (int page = 2; page <= kActionCampaign.pageCount(); ++page) {
        const auto tall = std::ranges::count_if(
            layoutsOfPage(page), [](const Layout& level) { return level.rows() > kRowsOnScreen; });
        // Multiplying avoids the rounding of a division: were a page to hold 20 levels, 6 tall
        // ones would give 18 and fail, and 7 would pass.
        EXPECT_GE(3 * tall, kActionCampaign.levelsPerPage) << "page " << page;
    }
    EXPECT_THAT(std::ranges::max(layouts(), {}, &Layout::rows).rows(), AllOf(Ge(28), Le(32)));
}

TEST(ActionLevels, ColoursGrowFromThreeToSeven) {
    const struct {
        int page;
        std::size_t least;
        std::size_t most;
    } kPages[] = {{1, 3, 4}, {6, 4, 5}, {11, 5, 6}, {15, 6, 7}};
    // Only these four pages are sampled. Neighbouring ranges share a bound, so a page may still
    // have as many colours as the richest level of the sample before.
    for (const auto& [page, least, most] : kPages) {
        for (const Layout& level : layoutsOfPage(page)) {
            EXPECT_THAT(level.colours, testing::SizeIs(AllOf(Ge(least), Le(most))))
                << "level " << level.number;
        }
    }
}

using StarGoals = GameTest;

TEST_F(StarGoals, TheGameFindsBothForEveryPuzzleLevel) {
    for (int level = 0; level < kPuzzleLevelCount; ++level) {
        // A goal that is missing reads as 0.
        const auto [forThree, forTwo] = ManagerGame::loadGoalStarWithLevel(level);
        // With the first goal above 0 and the second above the first, a second goal that is
        // missing fails as well.
        EXPECT_GT(forThree, 0) << "level " << level + 1;
        EXPECT_LT(forThree, forTwo) << "level " << level + 1;
    }
}

}  // namespace
}  // namespace zelvor
