#pragma once

#include <string>

#include "bot/Deal.h"

namespace zelvor {

/// A table with a row for each level: the deals won, the shots those took, and the stars they earned.
std::string rateLevels(Mode mode, int first, int last);
/// A script for zelvor-drive that wins a level, up to its win panel.
std::string winningScript(Level level);

}  // namespace zelvor
