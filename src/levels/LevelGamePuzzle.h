#pragma once

namespace zelvor {

class TargetBallBase;
class TargetBallPuzzle;

/// Puts the starting balls of a built-in level on a fresh puzzle field, and is then of no further use.
class LevelGamePuzzle {
public:
    /// Builds the chosen level. The field must be a `TargetBallPuzzle`.
    void initLevelGamePuzzle(TargetBallBase* field);

private:
    /// The level is 1-based; a number outside the catalogue places nothing.
    void InitLevelGamePuzzle(int level);
    void placeLayout(int level);

#define LEVEL(number, grid)     \
    void InitLevel_##number() { \
        placeLayout(number);    \
    }
#include "levels/Catalogue.inc"
#undef LEVEL

    TargetBallPuzzle* puzzleField = nullptr;
};

}  // namespace zelvor
