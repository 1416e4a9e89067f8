#include <fstream>
#include <sstream>

#include "harness/Script.h"
#include "support/GameTest.h"

namespace zelvor {
namespace {

using BotScript = GameTest;

TEST_F(BotScript, WinsItsLevelUpToTheWinPanel) {
    // Both fields move on the way, so the script must wait as the bot did.
    for (const auto& [level, winPopup] :
         {std::pair{"puzzle 498", kTypePopupWinGamePuzzle}, {"action 300", kTypePopupWinGameActionPuzzle}}) {
        SCOPED_TRACE(level);
        const Path file = directory.path() / "script";
        std::ostringstream command;
        command << programDirectory() / "zelvor-bot"
                << " script " << level << " > " << file;
        ASSERT_EQ(std::system(command.str().c_str()), 0);

        std::ifstream script(file);
        runScript(*game, script, std::cout);
        EXPECT_THAT(state().popups, testing::ElementsAre(winPopup));
        EXPECT_THAT(shownSprites("NextLevel.png"), testing::SizeIs(1));
    }
}

}  // namespace
}  // namespace zelvor
