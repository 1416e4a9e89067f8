#pragma once

#include <string>

#include "harness/Harness.h"

namespace zelvor {

/// A mode that has levels. Levels and pages count from 1.
struct Campaign {
    Mode mode;
    const char* name;  ///< in commands, scripts and file names
    int levelCount;
    int levelsPerPage;

    constexpr int pageCount() const { return levelCount / levelsPerPage; }
    constexpr int pageOf(int level) const { return (level - 1) / levelsPerPage + 1; }
    constexpr int firstLevelOf(int page) const { return (page - 1) * levelsPerPage + 1; }
    constexpr int lastLevelOf(int page) const { return page * levelsPerPage; }
};

inline constexpr Campaign kPuzzleCampaign{Mode::Puzzle, "puzzle", kPuzzleLevelCount, 30};
inline constexpr Campaign kActionCampaign{Mode::Action, "action", kActionPuzzleLevelCount, 20};

/// One level of a campaign.
struct Level {
    Campaign campaign;
    int number;

    std::string name() const { return std::string(campaign.name) + ' ' + std::to_string(number); }
};

}  // namespace zelvor
