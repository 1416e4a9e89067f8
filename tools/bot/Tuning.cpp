#include "bot/Tuning.h"

#include <algorithm>
#include <regex>

#include "actionpuzzle/LevelFile.h"
#include "bot/Deal.h"
#include "bot/Workers.h"
#include "engine/storage/PropertyList.h"

namespace zelvor {
namespace {

/// Extra shots on the first pages, for a hand that is still learning to aim.
constexpr int kSlackByPage[] = {3, 2, 1};

// Star goals, as shares of the bot's wins
constexpr float kThreeStarShare = 0.25f;
constexpr float kTwoStarShare = 0.85f;
/// Some levels fall to one or two shots, but only when the colours are lucky.
constexpr int kLeastGoal = 2;
constexpr const char* kGoalsHeading =
    "# Written by `zelvor-bot goals`. A puzzle level, and the most shots that earn three stars and two.\n"
    "# The winning shot is not counted.\n";

// Shot counts, as the deals of a level that the bot is to win
constexpr float kFirstPageWins = 95;
constexpr float kLastPageWins = 60;
/// Breathers lie this far above the mean of their page, and hard levels as far below.
constexpr float kSwing = 10;
constexpr int kLeastWins = 40;
/// Whole shots overshoot or fall short. Each level makes up this share of its page's error so far.
constexpr float kCorrection = 1.0f / 3;
/// A deal that takes more than this has gone astray.
constexpr int kAmpleShots = 80;

/// How many shots the bot needs for a level, over all the deals that it wins.
class Needs {
public:
    Needs(Harness& game, Level level) {
        for (int seed = 1; seed <= kDealsPerLevel; ++seed) {
            Deal deal(game, level, seed);
            if (deal.playOut()) shots_.push_back(deal.shotCount());
        }
        if (shots_.empty()) throw std::runtime_error(level.name() + " was never won");
        std::ranges::sort(shots_);
    }

    int winsWithin(int shots) const {
        return static_cast<int>(std::ranges::upper_bound(shots_, shots) - shots_.begin());
    }

    /// The fewest shots that come nearest to this many wins.
    int shotsFor(float wins) const {
        return std::ranges::min(
            shots_, {}, [&](int shots) { return std::abs(static_cast<float>(winsWithin(shots)) - wins); });
    }

    /// What is enough for this many wins; throws if nothing is.
    int shotsForAtLeast(int wins) const { return shots_.at(static_cast<std::size_t>(wins - 1)); }
    int shotsForShare(float share) const { return shotsFor(share * static_cast<float>(shots_.size())); }

private:
    std::vector<int> shots_;
};

int slackOn(int page) {
    return page <= std::ssize(kSlackByPage) ? kSlackByPage[page - 1] : 0;
}

std::string goalsLine(Harness& game, int number) {
    const Needs needs(game, {kPuzzleCampaign, number});
    const int slack = slackOn(kPuzzleCampaign.pageOf(number));
    const int forThree = std::max(needs.shotsForShare(kThreeStarShare) - 1 + slack, kLeastGoal);
    const int forTwo = std::max(needs.shotsForShare(kTwoStarShare) - 1 + 2 * slack, forThree + 1);
    return std::to_string(number) + " " + std::to_string(forThree) + " " + std::to_string(forTwo) + "\n";
}

/// After the first page the odd levels are breathers and the even ones hard.
float winsWanted(int level) {
    const int page = kActionCampaign.pageOf(level);
    const float progress = static_cast<float>(page - 1) / (kActionCampaign.pageCount() - 1);
    const float mean = std::lerp(kFirstPageWins, kLastPageWins, progress);
    const float swing = page == 1 ? 0 : std::min(kSwing, kDealsPerLevel - mean);
    return level % 2 == 1 ? mean + swing : mean - swing;
}

/// The stars depend on the count in the level's file, so that is where a count has to be tried.
void tryShots(int level, int shots) {
    const std::string name = LevelFile::resourceName(level);
    LevelFile file = LevelFile::read(resources().readPropertyList(name));
    file.shots = shots;
    writeText(resources().pathOf(name), formatPropertyList(file.write()));
}

/// The third star comes with the bonus for unused shots.
int raiseForThreeStars(Harness& game, Level level, int shots) {
    for (; shots < kAmpleShots; ++shots) {
        tryShots(level.number, shots);
        if (findWin(game, level, kMostStars)) return shots;
    }
    throw std::runtime_error(level.name() + " never gave three stars");
}

std::string withShots(const std::string& source, int level, int shots) {
    const std::string heading = "level " + std::to_string(level) + " shots ";
    return std::regex_replace(source, std::regex(heading + "[0-9]+"), heading + std::to_string(shots));
}

std::string tunedPage(Harness& game, int page, std::string source) {
    const int slack = slackOn(page);
    float surplus = 0;
    for (int number = kActionCampaign.firstLevelOf(page); number <= kActionCampaign.lastLevelOf(page);
         ++number) {
        const Level level{kActionCampaign, number};
        // The bot never looks at the shots it has left, so one round tells what any count would give.
        tryShots(number, kAmpleShots);
        const Needs needs(game, level);
        const float wanted = winsWanted(number);
        const int tight =
            std::max(needs.shotsFor(wanted - surplus * kCorrection), needs.shotsForAtLeast(kLeastWins));
        const int shots = raiseForThreeStars(game, level, tight + slack);
        surplus += static_cast<float>(needs.winsWithin(shots - slack)) - wanted;
        source = withShots(source, number, shots);
    }
    return source;
}

}  // namespace

void setStarGoals(const Path& file) {
    writeText(file, kGoalsHeading + runJobs(1, kPuzzleLevelCount, goalsLine));
}

void setShotCounts(const Path& directory) {
    runJobs(1, kActionCampaign.pageCount(), [&](Harness& game, int page) {
        const Path file =
            directory / (std::string(page < 10 ? "page0" : "page") + std::to_string(page) + ".txt");
        const auto source = readFile(file);
        if (!source) throw std::runtime_error(file.string() + " cannot be read");
        writeText(file, tunedPage(game, page, *source));
        return std::string();
    });
}

}  // namespace zelvor
