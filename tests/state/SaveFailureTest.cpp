/*
 * Starts the game on folders whose rights or place get in the way of saving, and checks that play
 * goes on, that the trouble is reported and that files already there keep their bytes. Each test
 * goes through playOn, which limits the rights for one launch and then gives them back.
 */
#include "engine/PermissionsHold.h"
#include "engine/storage/PropertyList.h"
#include "state/SettingKeys.h"
#include "support/GameTest.h"

namespace zelvor {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class SaveFailureTest : public GameTest {
protected:
    /// Starts the game on that folder with the rights that it has then, and plays a little. Returns the best
    /// arcade score that the game read there.
    int playOn(const Path& folder, fs::perms rights) {
        shutDown();
        options.dataDirectory = folder;
        // One of the folders cannot exist, so errors from changing rights are dropped here instead
        // of thrown.
        std::error_code none;
        fs::permissions(folder, rights, none);
        int bestScore = 0;
        {
            const engine::PermissionsHold hold;
            launch();
            game->start(Mode::Action);
            game->fire(0);
            EXPECT_EQ(state().scene, "action");
            bestScore = settings().getInt(setting::kBestArcadeScore);
            // The game shuts down inside the block, so its last chance to save falls under the
            // same limits as the play.
            shutDown();
        }
        fs::permissions(folder, fs::perms::owner_all, none);
        return bestScore;
    }
};

TEST_F(SaveFailureTest, PlayGoesOnInAFolderThatMayNotBeWritten) {
    playOn(options.dataDirectory, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THAT(takeErrors(),
                testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(HasSubstr("Cannot save"))));
}

TEST_F(SaveFailureTest, WhereTheFolderCannotBeLockedTheGameSaysSoOnceAndSavesNothing) {
    const std::string settings =
        formatPropertyList({{setting::kInitialised, 12}, {setting::kBestArcadeScore, 70}});
    const Path unreadable = directory.path() / "unreadable";
    writeFile(unreadable / Settings::kFileName, settings);
    // The first folder would have to lie inside a regular file. The second cannot be listed, but a
    // file whose name is known can still be opened in it, hence the score of 70 below.
    const std::pair<Path, fs::perms> cases[] = {
        {savePath(Settings::kFileName) / "under a file", fs::perms::owner_all},
        {unreadable, fs::perms::owner_write | fs::perms::owner_exec},
    };
    for (const auto& [folder, rights] : cases) {
        EXPECT_EQ(playOn(folder, rights), folder == unreadable ? 70 : 0) << "what is there is played on";
        EXPECT_THAT(takeErrors(),
                    ElementsAre(AllOf(StartsWith("Cannot lock the saves in " + folder.string() + ": "),
                                      HasSubstr("the game plays on, and nothing is saved"))));
    }
    EXPECT_EQ(readFile(unreadable / Settings::kFileName), settings);
    // Nothing may have been added beside the settings, not even a file for the lock.
    EXPECT_EQ(std::distance(fs::directory_iterator(unreadable), {}), 1);
}

}  // namespace
}  // namespace zelvor
