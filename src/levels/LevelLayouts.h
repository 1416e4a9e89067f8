#pragma once

#include <string_view>
#include <vector>

#include "Common.h"
#include "play/Cell.h"

namespace zelvor {

/// One starting ball of a puzzle level, which always has family One on top.
struct Placement {
    int row;
    int column;
    typeArrContainerBall family;
    int colour;
};

/// The balls of a drawn grid, in reading order.
std::vector<Placement> readGrid(std::string_view grid);

/// The balls of a 1-based level in the order of their placing; none for a number outside the catalogue.
std::vector<Placement> puzzleLayout(int level);

}  // namespace zelvor
