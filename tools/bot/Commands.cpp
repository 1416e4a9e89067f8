#include "bot/Commands.h"

#include <algorithm>
#include <iomanip>
#include <numeric>
#include <sstream>

#include "bot/Workers.h"

namespace zelvor {
namespace {

constexpr std::uint32_t kDeals = 100;
constexpr std::uint32_t kMostDealsForWin = 2000;
constexpr int kPanelSteps = 80;
constexpr int kColumnWidth = 7;

template <class... Cells>
std::string tableRow(const Cells&... cells) {
    std::ostringstream row;
    ((row << std::setw(kColumnWidth) << cells), ...) << '\n';
    return row.str();
}

std::string rateLevel(Harness& game, Level level) {
    std::vector<std::size_t> shots;
    std::array<int, 4> stars{};
    for (std::uint32_t seed = 1; seed <= kDeals; ++seed) {
        Deal deal(game, level, seed);
        deal.playOut();
        if (!deal.isWon()) continue;
        shots.push_back(deal.shots().size());
        ++stars[static_cast<std::size_t>(deal.stars())];
    }
    if (shots.empty()) return tableRow(level.number, 0);
    std::ranges::sort(shots);
    return tableRow(level.number, shots.size(), shots.front(), shots[shots.size() / 2], shots.back(),
                    stars[0], stars[1], stars[2], stars[3]);
}

}  // namespace

std::string rateLevels(Mode mode, int first, int last) {
    const auto rows = runJobs(first, last, [mode](Harness& game, int number) {
        return rateLevel(game, {mode, number});
    });
    return std::accumulate(rows.begin(), rows.end(),
                           tableRow("level", "won", "fewest", "median", "most", "0*", "1*", "2*", "3*"));
}

std::string winningScript(Level level) {
    return runJobs(level.number, level.number,
                   [level](Harness& game, int) {
                       for (std::uint32_t seed = 1; seed <= kMostDealsForWin; ++seed) {
                           Deal deal(game, level, seed);
                           deal.playOut();
                           if (deal.isWon())
                               return deal.script() + "frames " + std::to_string(kPanelSteps) + "\n";
                       }
                       throw std::runtime_error("no win");
                   })
        .front();
}

}  // namespace zelvor
