#pragma once

#include <string>

#include "bot/Campaign.h"

namespace zelvor {

/// A table with a row for each level: the deals won, the shots those took, and the stars they earned.
std::string rateLevels(const Campaign& campaign, int first, int last);
/// A script for zelvor-drive that wins a level, up to its win panel.
std::string winningScript(Level level);
/// Writes a three-star win of every level.
void recordWins(const Campaign& campaign, const Path& file);

}  // namespace zelvor
