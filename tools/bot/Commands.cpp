/*
 * Has the bot play whole levels and turns the outcome into text: a table of results, a script that
 * repeats one win, or a file of three-star wins. Each command gives runJobs a job, which gets a
 * game and a level number and plays deals from seed 1 upwards. Rating plays all the deals of a
 * level, while the other two take the first win with enough stars and throw if there is none.
 */
#include "bot/Commands.h"

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "bot/Deal.h"
#include "bot/RecordedWin.h"
#include "bot/Workers.h"

namespace zelvor {
namespace {

constexpr int kColumnWidth = 7;
/// From a win's popup until its panel has come and stopped bouncing.
constexpr const char* kWaitForPanel = "frames 80\n";
constexpr const char* kRecordHeading =
    "# Written by `zelvor-bot record`. A level, a seed, and the shots in degrees; s swaps the balls first.\n";

template <class... Cells>
std::string tableRow(const Cells&... cells) {
    // The width holds for one output only, so it is set again before each cell.
    std::ostringstream row;
    ((row << std::setw(kColumnWidth) << cells), ...) << '\n';
    return row.str();
}

std::string rateLevel(Harness& game, Level level) {
    std::vector<int> shots;
    std::array<int, kMostStars + 1> stars{};
    for (int seed = 1; seed <= kDealsPerLevel; ++seed) {
        Deal deal(game, level, seed);
        if (!deal.playOut()) continue;
        shots.push_back(deal.shotCount());
        // Stars are read from the running scene, so this has to come before the next deal starts.
        ++stars[static_cast<std::size_t>(deal.stars())];
    }
    if (shots.empty()) return tableRow(level.number, 0);
    std::ranges::sort(shots);
    // With an even number of wins the median is the upper of the middle two: 5, 6, 8 and 9 shots
    // give 8.
    return tableRow(level.number, shots.size(), shots.front(), shots[shots.size() / 2], shots.back(),
                    stars[0], stars[1], stars[2], stars[3]);
}

Deal requireWin(Harness& game, Level level, int leastStars) {
    if (const auto win = findWin(game, level, leastStars)) return *win;
    throw std::runtime_error(level.name() + " was never won with " + std::to_string(leastStars) + " stars");
}

}  // namespace

std::string rateLevels(const Campaign& campaign, int first, int last) {
    const auto rate = [&](Harness& game, int number) { return rateLevel(game, {campaign, number}); };
    return tableRow("level", "won", "fewest", "median", "most", "0*", "1*", "2*", "3*") +
           runJobs(first, last, rate);
}

std::string winningScript(Level level) {
    const auto win = [&](Harness& game, int) { return requireWin(game, level, 1).script(); };
    return runJobs(level.number, level.number, win) + kWaitForPanel;
}

void recordWins(const Campaign& campaign, const Path& file) {
    const auto record = [&](Harness& game, int number) {
        const Deal deal = requireWin(game, {campaign, number}, kMostStars);
        return RecordedWin{number, deal.seed(), deal.shots()}.format() + '\n';
    };
    writeText(file, kRecordHeading + runJobs(1, campaign.levelCount, record));
}

}  // namespace zelvor
