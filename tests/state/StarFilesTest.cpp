/*
 * Checks how stars are saved, reset, set aside and brought back. The parameterised tests run once
 * for each of the two star files, reaching ManagerGame through the function pointers in StarFile;
 * the plain tests cover the settings and what concerns both files together. Many of them shut the
 * game down, change files on disk and launch again, because the start is where the game decides
 * whether this is a first run.
 */
#include "engine/PermissionsHold.h"
#include "engine/storage/PropertyList.h"
#include "state/ManagerGame.h"
#include "support/GameTest.h"

namespace zelvor {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

struct StarFile {
    std::string name;
    std::string keyPrefix;
    int levelCount;
    // The pointer types are taken from the puzzle functions, so the action puzzle's functions must
    // have the same signatures to fit.
    decltype(&ManagerGame::loadArrCountStarLevel) loadAll;
    decltype(&ManagerGame::loadCountStarWithLevel) load;
    decltype(&ManagerGame::saveCountStarWithLevel) save;

    // Saving takes the whole list and one change to it, so the list is read afresh each time and
    // earlier saves are kept.
    void saveOne(int level, int stars) const { save(loadAll(), level, stars); }

    /// What the file must hold when only these levels have stars.
    ValueMap holding(std::map<int, int> stars) const {
        // Every level gets a key, and those not named get 0, since operator[] adds them to the
        // copied map. {{7, 3}} gives 3 for level 7 and 0 for the rest; a level past the count is
        // left out.
        ValueMap root;
        for (int level = 0; level < levelCount; ++level)
            root[keyPrefix + std::to_string(level)] = stars[level];
        return root;
    }
};

const StarFile kFiles[] = {
    {"SaveCountStarLevelGame.plist", "ItemCountStarLevel", 510, ManagerGame::loadArrCountStarLevel,
     ManagerGame::loadCountStarWithLevel, ManagerGame::saveCountStarWithLevel},
    {"SaveCountStarsActionPuzzle.plist", "ItemCountStarActionPuzzle", 300,
     ManagerGame::loadCountStarLevelActionPuzzle, ManagerGame::loadCountStarWithLevelActionPuzzle,
     ManagerGame::saveCountStarActionPuzzleWithLevel},
};

/// What a first run says when it has copied stars aside.
std::string firstRunLine(const std::string& copies) {
    return "Settings.plist records no earlier run, so the stars start afresh; the old ones are kept in " +
           copies;
}

class StarFilesTest : public GameTest, public testing::WithParamInterface<StarFile> {
protected:
    void restartWithSettings(const std::string& bytes) {
        // The bytes are written while no game runs, so the next launch is the first to meet them.
        shutDown();
        writeFile(savePath(Settings::kFileName), bytes);
        launch();
    }

    bool holds(const std::string& suffix, const std::map<int, int>& stars) const {
        // Compares the whole file, so a missing or surplus key fails as well as a wrong number.
        return readPropertyListFile(savePath(file.name + suffix)) == Value(file.holding(stars));
    }

    const StarFile& file = GetParam();
};

// The key prefix serves as the test's name because GoogleTest allows no dot there, which rules out
// the file name.
INSTANTIATE_TEST_SUITE_P(, StarFilesTest, testing::ValuesIn(kFiles),
                         [](const auto& test) { return test.param.keyPrefix; });

TEST_P(StarFilesTest, ASaveChangesOneLevelAndOutlastsARestart) {
    EXPECT_TRUE(holds("", {}));
    const int last = file.levelCount - 1;
    file.saveOne(7, 3);
    file.saveOne(last, 1);
    // One past the end: with 510 levels the last is 509, and a save to 510 must leave no trace in
    // the file.
    file.saveOne(last + 1, 2);
    launch();

    EXPECT_TRUE(holds("", {{7, 3}, {last, 1}}));
    EXPECT_EQ(file.load(7), 3);
    EXPECT_EQ(file.loadAll().back(), 1);
}

TEST_P(StarFilesTest, AMissingOrBrokenFileReadsAsNoStarsAndCanBeSavedTo) {
    std::filesystem::remove(savePath(file.name));
    // The list keeps its full length without a file, and no error is expected for it: the only one
    // below is about the broken file.
    EXPECT_THAT(file.loadAll(), testing::AllOf(SizeIs(file.levelCount), Each(0)));

    writeFile(savePath(file.name), "<plist><dict><key>");
    EXPECT_EQ(file.load(5), 0);
    file.saveOne(5, 2);
    EXPECT_TRUE(holds("", {{5, 2}}));
    // The broken file is read by load and again by saveOne, yet reported once.
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(file.name + ".bad")));
}

TEST_P(StarFilesTest, TheFirstRunResetKeepsEveryFileWithAStarBesideIt) {
    file.saveOne(7, 3);
    // A stored 11 counts as no earlier run, just as a missing key does. The three restarts find a
    // star on level 7, then one on level 8, then none, which makes two copies.
    restartWithSettings(formatPropertyList({{"IsStartInitialGame", 11}, {"CurrentLevelPlay", 9}}));
    file.saveOne(8, 1);
    restartWithSettings(formatPropertyList({}));
    restartWithSettings(formatPropertyList({}));

    EXPECT_TRUE(holds("", {}));
    EXPECT_TRUE(holds(".bak", {{7, 3}}));
    EXPECT_TRUE(holds(".bak.2", {{8, 1}}));
    EXPECT_FALSE(exists(savePath(file.name + ".bak.3"))) << "a file without stars is not worth keeping";
    EXPECT_THAT(takeErrors(), ElementsAre(firstRunLine(savePath(file.name + ".bak").string()),
                                          firstRunLine(savePath(file.name + ".bak.2").string())));
}

TEST_P(StarFilesTest, DamagedSettingsAreNoFirstRunAndKeepTheStars) {
    file.saveOne(7, 3);
    // Settings that are there but damaged must not be taken for missing ones, which would reset
    // the stars.
    restartWithSettings("not a property list");

    EXPECT_TRUE(holds("", {{7, 3}}));
    EXPECT_FALSE(exists(savePath(file.name + ".bak")));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Settings.plist.bad")));
}

TEST_P(StarFilesTest, AKeptFileCanBeCopiedBack) {
    file.saveOne(7, 3);
    shutDown();
    // Without settings the next launch is a first run, which moves the star out of the live file
    // and into the copy.
    std::filesystem::remove(savePath(Settings::kFileName));
    launch();
    ASSERT_EQ(file.load(7), 0);

    shutDown();
    // The copy goes back while the game is down. The launch before has left settings behind, so
    // the next one is no first run and does not reset the stars again.
    std::filesystem::rename(savePath(file.name + ".bak"), savePath(file.name));
    launch();
    EXPECT_EQ(file.load(7), 3);
    EXPECT_THAT(takeErrors(), ElementsAre(firstRunLine(savePath(file.name + ".bak").string())));
}

using ManagerGameTest = GameTest;

TEST_F(ManagerGameTest, TheFirstRunLocksTheLevelsMarksItselfAndLeavesOtherSettings) {
    shutDown();
    writeFile(savePath(Settings::kFileName),
              formatPropertyList({{"CurrentLevelPlay", 9}, {"SaveHeightScore", 70}}));
    launch();

    // The level goes from 9 back to 0, the mark is added, and the score of 70 stays.
    EXPECT_EQ(saveFiles().read(Settings::kFileName),
              (ValueMap{{"IsStartInitialGame", 12}, {"CurrentLevelPlay", 0}, {"SaveHeightScore", 70}}));
}

TEST_F(ManagerGameTest, AFirstRunNamesTheCopiesOfBothStarFilesInOneLine) {
    // Both files need a star, since a file without one is not copied and would not be named.
    for (const StarFile& file : kFiles) file.saveOne(2, 1);
    shutDown();
    std::filesystem::remove(savePath(Settings::kFileName));
    launch();

    EXPECT_THAT(takeErrors(), ElementsAre(firstRunLine(savePath(kFiles[0].name + ".bak").string() + " and " +
                                                       savePath(kFiles[1].name + ".bak").string())));
}

TEST_F(ManagerGameTest, DamagedSettingsOpenThePuzzleLevelAfterTheFurthestWithStarsAndStartAfreshOtherwise) {
    // The level opened is one more than the highest with a star, whatever gaps lie below: stars on
    // 0 and 4 give 5, and a star on the last level, 509, gives 510. No stars give 0.
    const std::pair<std::map<int, int>, int> cases[] = {
        {{}, 0}, {{{0, 3}, {4, 2}}, 5}, {{{3, 1}, {509, 2}}, 510}};
    for (const auto& [stars, furthest] : cases) {
        shutDown();
        writeFile(savePath(kFiles[0].name), formatPropertyList(kFiles[0].holding(stars)));
        // The text breaks off inside the score, and the 70 is not rescued: the settings expected
        // below have no score.
        writeFile(savePath(Settings::kFileName), "<plist><dict><key>SaveHeightScore</key><integer>70");
        launch();

        EXPECT_EQ(saveFiles().read(Settings::kFileName),
                  (ValueMap{{"IsStartInitialGame", 12}, {"CurrentLevelPlay", furthest}}));
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Settings.plist.bad")));
    }
}

TEST_F(ManagerGameTest, GoalsAreReadThreeStarsFirstAndAreZeroWhenAbsent) {
    // The file lists the goal for two stars first, but the result starts with the one for three:
    // 10, then 14. Level 5 has no keys and still gives two numbers.
    replaceResource("DataGoalStarLevel.plist",
                    formatPropertyList({{"Level_4_GoalStar_2", 14}, {"Level_4_GoalStar_3", 10}}));

    EXPECT_THAT(ManagerGame::loadGoalStarWithLevel(4), ElementsAre(10, 14));
    EXPECT_THAT(ManagerGame::loadGoalStarWithLevel(5), ElementsAre(0, 0));
}

TEST_F(ManagerGameTest, SettingsThatMayNotBeReadStartNoFreshRunThatWouldWipeTheStars) {
    ManagerGame::saveCountStarWithLevel(ManagerGame::loadArrCountStarLevel(), 7, 3);
    shutDown();
    // Takes all rights from the settings while the game is down. The file is still there, so this
    // must not pass for a first run, as a removed file would.
    std::filesystem::permissions(savePath(Settings::kFileName), std::filesystem::perms::none);
    {
        const engine::PermissionsHold hold;
        launch();
        EXPECT_EQ(ManagerGame::loadCountStarWithLevel(7), 3);
        // Shut down under the hold as well, so the check for a copy also covers what the game does
        // on its way out.
        shutDown();
    }
    EXPECT_FALSE(exists(savePath("SaveCountStarLevelGame.plist.bak")));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("it stays as it is")));
}

}  // namespace
}  // namespace zelvor
