#pragma once

#include <string>
#include <vector>

#include "bot/Strategy.h"

namespace zelvor {

/// All that it takes to win a level again, as one line: "12 7 -14 s20 3" is level 12 with seed 7 and three
/// shots, in degrees, with a swap before the second.
struct RecordedWin {
    static RecordedWin parse(const std::string& line);
    std::string format() const;

    int level = 0;
    int seed = 0;
    std::vector<Shot> shots;
};

}  // namespace zelvor
