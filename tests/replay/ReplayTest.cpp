// Every level can be won: a recorded win of each is played again. After a change to a level or a rule,
// `zelvor-bot record` finds new ones.

#include <fstream>

#include "bot/Deal.h"
#include "bot/RecordedWin.h"
#include "state/ManagerGame.h"
#include "support/GameTest.h"

namespace zelvor {
namespace {

/// Plays one page of a campaign.
class Replay : public GameTest, public testing::WithParamInterface<int> {
protected:
    // The function behind savedStars counts levels from 0, while a campaign counts them from 1,
    // hence the number - 1 below.
    void expectThreeStarWins(const Campaign& campaign, ccTypePopup winPopup, int (*savedStars)(int level)) {
        const auto wins = readWins(campaign);
        for (int number = campaign.firstLevelOf(GetParam()); number <= campaign.lastLevelOf(GetParam());
             ++number) {
            const Level level{campaign, number};
            SCOPED_TRACE(level.name());
            // A level without a recorded win makes at() throw, so a gap in the file fails the test
            // instead of being passed over. A file that cannot be opened ends the same way, as it
            // yields an empty map.
            replay(level, wins.at(number));
            EXPECT_THAT(state().popups, testing::ElementsAre(winPopup));
            EXPECT_EQ(savedStars(number - 1), kMostStars);
        }
    }

private:
    static std::map<int, RecordedWin> readWins(const Campaign& campaign) {
        std::ifstream file(ZELVOR_SOURCE_DIR "/tests/replay/" + std::string(campaign.name) + ".txt");
        std::map<int, RecordedWin> wins;
        for (std::string line; std::getline(file, line);) {
            if (line.starts_with('#')) continue;
            const RecordedWin win = RecordedWin::parse(line);
            // If a level is recorded twice, the later line wins.
            wins[win.level] = win;
        }
        return wins;
    }

    void replay(Level level, const RecordedWin& win) {
        // The recorded shots fit just the balls that this seed deals, so seed and shots belong
        // together.
        Deal deal(*game, level, win.seed);
        for (const Shot shot : win.shots) {
            // A failed ASSERT leaves this method alone; the caller still goes on to check popup
            // and stars.
            ASSERT_FALSE(play().finished) << "the play has ended with shots to go";
            deal.shoot(shot);
        }
        game->frames(kPanelSteps);
    }
};

using PuzzleReplay = Replay;
using ActionReplay = Replay;

TEST_P(PuzzleReplay, WinsEveryLevel) {
    expectThreeStarWins(kPuzzleCampaign, kTypePopupWinGamePuzzle, ManagerGame::loadCountStarWithLevel);
}

TEST_P(ActionReplay, WinsEveryLevel) {
    expectThreeStarWins(kActionCampaign, kTypePopupWinGameActionPuzzle,
                        ManagerGame::loadCountStarWithLevelActionPuzzle);
}

// The end of Range is exclusive, so the + 1 takes in the last page. Each page is a test of its
// own.
INSTANTIATE_TEST_SUITE_P(Page, PuzzleReplay, testing::Range(1, kPuzzleCampaign.pageCount() + 1),
                         testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(Page, ActionReplay, testing::Range(1, kActionCampaign.pageCount() + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace zelvor
