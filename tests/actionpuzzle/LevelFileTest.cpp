/*
 * Checks how a level's property list is read: which contents are refused, which are put right, and
 * what the player sees after either. The tests swap the resource of a level for bytes of their
 * own, start the level, and then look at the logged errors, the scene and the rows in play. A
 * refused level leads to the map instead of a play.
 */
#include <limits>

#include "ActionTest.h"
#include "engine/storage/PropertyList.h"
#include "state/ManagerGame.h"
#include "ui/LevelCell.h"

namespace zelvor {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using LevelFileTest = ActionTest;

constexpr const char* kFirstLevel = "levelAcionPuzzle/LevelActionPuzzle_1.plist";

// The row counts within the list that holds the cell: index_row 1 in type_row_1 comes out as the
// third row of the field.
ValueMap cell(int row, int column, int kind = 0, int colour = 0) {
    return {
        {"index_row", row}, {"index_column", column}, {"type_item_ball", kind}, {"value_index_ball", colour}};
}

/// A sound file with one root entry replaced, or left out if the value is null.
std::string fileWith(const std::string& key, const Value& value) {
    // The shot count sits in a dictionary under a key of the same name, so a bare number at the
    // root is refused.
    ValueMap root{{"count_shoot", ValueMap{{"count_shoot", 5}}},
                  {"type_row_1", ValueList{cell(0, 0)}},
                  {"type_row_2", ValueList{}}};
    root[key] = value;
    // A null value has to be erased after the assignment, so that the key is absent from the text
    // and not merely empty.
    if (value.isNull()) root.erase(key);
    return formatPropertyList(root);
}

// The cases go from no file at all, through broken text and wrong types, to numbers out of range
// and cells that collide. Kind 11 is unknown and read as a plain ball, so its colour of -1 is
// still checked. Columns 10 and 11 collide because 11 is clamped to 10, the last column.
TEST_F(LevelFileTest, AFileOutsideTheFormatIsRefusedWithItsReason) {
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {std::nullopt, "missing"},
        {"<plist><dict><key>count", "no property list"},
        {fileWith("count_shoot", {}), "count_shoot"},
        {fileWith("count_shoot", 5), "count_shoot"},
        {fileWith("count_shoot", ValueMap{{"count_shoot", 1000}}), "count_shoot 1000"},
        {fileWith("count_shoot", ValueMap{{"count_shoot", -5}}), "count_shoot -5 is out of range"},
        {fileWith("count_shoot", ValueMap{{"count_shoot", std::numeric_limits<int>::min()}}),
         "count_shoot -2147483648 is out of range"},
        {fileWith("type_row_1", ValueMap{}), "type_row_1"},
        {fileWith("type_row_2", {}), "type_row_2"},
        {fileWith("type_row_2", ValueList{7}), "a cell"},
        {fileWith("type_row_2", ValueList{cell(-1, 0)}), "index_row -1"},
        {fileWith("type_row_2", ValueList{cell(2'000'000'000, 0)}), "index_row 2000000000"},
        {fileWith("type_row_2", ValueList{cell(0, 0, 0, 8)}), "value_index_ball 8"},
        {fileWith("type_row_2", ValueList{cell(0, 0, 11, -1)}), "value_index_ball -1"},
        {fileWith("type_row_2", ValueList{cell(1, 2), cell(1, 2, 1)}), "twice"},
        {fileWith("type_row_2", ValueList{cell(1, 10), cell(1, 11)}), "twice"},
    };
    for (const auto& [bytes, reason] : cases) {
        SCOPED_TRACE(reason);
        replaceResource(kFirstLevel, bytes);
        game->start(Mode::Action);
        game->frames(kSettleSteps);
        // Exactly one error may be logged, and it has to name both the file and the reason.
        EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr(kFirstLevel), HasSubstr(reason))));
        EXPECT_EQ(state().scene, "action-map");
        EXPECT_EQ(ManagerGame::loadCountStarWithLevelActionPuzzle(0), 0);
    }
}

TEST_F(LevelFileTest, ARefusedNextLevelLeadsToAMapFromWhichThePlayGoesOn) {
    replaceResource(LevelFile::resourceName(2), std::nullopt);
    start("2 . . . . B", 2);
    game->fire(0);
    game->frames(kSettleSteps);
    // The win asks for level 2, whose file has been removed above, so the map opens in place of
    // the next play.
    tapThrough(at::kWinNext);
    EXPECT_THAT(takeErrors(), testing::SizeIs(1));
    ASSERT_EQ(state().scene, "action-map");

    tapThrough(shown<LevelCell>().front()->toWorld({}));
    EXPECT_EQ(rowsInPlay(), Rows{"2....B"});
    EXPECT_FALSE(play().finished);
}

TEST_F(LevelFileTest, ColumnsAreClampedUnknownKindsArePlainAndMissingKeysReadZero) {
    // The empty cell becomes colour 0 at row 0, column 0. Column 99 ends at 10 and column -3 at 0.
    // Kinds 11 and -1 turn into plain balls of colours 6 and 7, while the wood may carry colour
    // 99, since only a plain ball needs a valid one.
    const ValueList cells{ValueMap{},        cell(0, 99, 0, 4), cell(1, -3, 0, 5),
                          cell(0, 1, 11, 6), cell(0, 2, -1, 7), cell(0, 3, 3, 99)};
    replaceResource(kFirstLevel, fileWith("type_row_1", cells));
    game->start(Mode::Action);
    EXPECT_EQ(rowsInPlay(), (Rows{"067W......4", "", "5"}));
    EXPECT_EQ(play().shots, 5);

    replaceResource(kFirstLevel, fileWith("count_shoot", ValueMap{}));
    game->start(Mode::Action);
    EXPECT_EQ(play().shots, 0);

    // 999 is the largest count that is accepted; the refusals above include 1000.
    replaceResource(kFirstLevel, fileWith("count_shoot", ValueMap{{"count_shoot", 999}}));
    game->start(Mode::Action);
    EXPECT_EQ(play().shots, 999);
}

TEST_F(LevelFileTest, EachKindIsReadByItsNumberAndShowsItsPicture) {
    const char* pictures[] = {"0",
                              "bird",
                              "bubble",
                              "wood",
                              "eater",
                              "bomber",
                              "destroyRow",
                              "createSameBall",
                              "eater_same_ball",
                              "star_destroy_ball",
                              "same_ball_shooter"};
    ValueList cells;
    // The column equals the kind, so each picture is found at the index of its number. The colour
    // is left at 0, which makes the plain ball show ball_0.png.
    for (int kind = 0; kind < std::ssize(pictures); ++kind) cells.emplace_back(cell(0, kind, kind));
    replaceResource(kFirstLevel, fileWith("type_row_1", cells));
    game->start(Mode::Action);
    for (int column = 0; const std::string picture : pictures) {
        EXPECT_EQ(itemAt({0, column++}).frame()->name, "ball_" + picture + ".png");
    }
}

}  // namespace
}  // namespace zelvor
