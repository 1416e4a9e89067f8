/*
 * Starts the game with a resource that is missing, cut short, huge or wrong inside, plays a shot
 * and collects the errors reported. The play must go on, and the damage must cost exactly one
 * error that names the file. The helper restores the resource before it returns, so one test can
 * go through many kinds of damage in turn.
 */
#include "engine/storage/PropertyList.h"
#include "support/GameTest.h"
#include "support/Jpegs.h"

namespace zelvor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BrokenResourceTest : public GameTest {
protected:
    /// Launches with one resource replaced, plays a little, and mends the resource.
    std::vector<std::string> errorsOfAPlayWith(const std::string& name,
                                               const std::optional<std::string>& bytes,
                                               std::uintmax_t holeTo = 0) {
        const std::string whole = readFile(builtResources() / name).value();
        replaceResource(name, whole);
        replaceResource(name, bytes);
        // Growing the file adds zeros without writing them; where the file system supports holes,
        // even a terabyte takes hardly any disk space.
        if (holeTo > 0) std::filesystem::resize_file(directory.path() / "resources" / name, holeTo);
        launch();
        game->start(Mode::Puzzle);
        game->fire(0);
        // Drawing a picture makes the game use its textures, so that a broken one shows up.
        game->picture(0.1f);
        replaceResource(name, whole);
        return takeErrors();
    }
};

TEST_F(BrokenResourceTest, CostsOneLineThatNamesIt) {
    for (const std::string name : {"MainGame_2.plist", "MainGame_2.png", "Bg_GamePlay.jpg",
                                   "fonts/HoboStd.ttf", "sounds/stick.wav", "DataGoalStarLevel.plist"}) {
        constexpr std::size_t kHardlyAHeader = 40;
        const std::string truncated = readFile(builtResources() / name).value().substr(0, kHardlyAHeader);
        // ElementsAre with one matcher also fails on a second error, for instance one for each
        // frame.
        EXPECT_THAT(errorsOfAPlayWith(name, std::nullopt), ElementsAre(HasSubstr(name)));
        EXPECT_THAT(errorsOfAPlayWith(name, truncated), ElementsAre(HasSubstr(name)));
    }
}

TEST_F(BrokenResourceTest, AFileFarTooLargeIsBrokenAndNeverReadIntoMemory) {
    constexpr std::uintmax_t kTerabyte = std::uintmax_t{1} << 40;
    for (const std::string name :
         {"MainGame_2.plist", "DataGoalStarLevel.plist", "MainGame_2.png", "Bg_GamePlay.jpg"}) {
        EXPECT_THAT(errorsOfAPlayWith(name, "", kTerabyte), ElementsAre(HasSubstr(name)));
    }
}

TEST_F(BrokenResourceTest, AJpegThatDoesNotDecodeWholeIsBroken) {
    const std::string name = "Bg_GamePlay.jpg";
    for (const auto& [what, bytes] : jpeg::damaged()) {
        EXPECT_THAT(errorsOfAPlayWith(name, bytes), ElementsAre(HasSubstr(name))) << what;
    }
    // The counterpart: a replaced picture that decodes whole brings no error, so the errors above
    // come from the damage and not from the exchange.
    EXPECT_THAT(errorsOfAPlayWith(name, jpeg::squares(64)), testing::IsEmpty());
}

TEST_F(BrokenResourceTest, ASheetThatNamesNoTextureIsItselfTheBrokenOne) {
    // The list parses, but its frames are empty and no picture is named, so there is no other file
    // to blame.
    EXPECT_THAT(errorsOfAPlayWith("MainGame_2.plist", formatPropertyList({{"frames", ValueMap()}})),
                ElementsAre(HasSubstr("MainGame_2.plist")));
}

}  // namespace
}  // namespace zelvor
