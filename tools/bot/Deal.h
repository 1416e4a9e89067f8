#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bot/Campaign.h"
#include "bot/Strategy.h"

namespace zelvor {

/// Figures come from the seeds 1 to this, so they repeat.
inline constexpr int kDealsPerLevel = 100;
inline constexpr int kMostStars = 3;

/// One play of a level in the real game, with the colours that a seed deals, made by touch alone.
class Deal {
public:
    Deal(Harness& game, Level level, int seed);

    /// Takes the shot, and waits for the field to come to rest or for the popup that ends the play.
    void shoot(Shot shot);
    /// Lets the bot play to the end, and says whether it has won.
    bool playOut();

    bool isWon() const;
    int stars() const;
    int shotCount() const { return static_cast<int>(shots_.size()); }
    int seed() const { return seed_; }
    const std::vector<Shot>& shots() const { return shots_; }
    /// All that has been done so far, for zelvor-drive.
    const std::string& script() const { return script_; }

private:
    void wait();

    Harness& game_;
    int seed_;
    std::vector<Shot> shots_;
    std::string script_;
};

/// The first deal that the bot wins with at least these stars.
std::optional<Deal> findWin(Harness& game, Level level, int leastStars);

}  // namespace zelvor
