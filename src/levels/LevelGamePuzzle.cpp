/*
 * Takes the chosen level from ManagerGame to the field: a table of generated member functions, one
 * for each catalogue entry, leads to placeLayout, which hands over the balls one by one.
 */
#include "levels/LevelGamePuzzle.h"

#include "levels/LevelLayouts.h"
#include "play/TargetBallPuzzle.h"
#include "state/ManagerGame.h"

namespace zelvor {

void LevelGamePuzzle::initLevelGamePuzzle(TargetBallBase* field) {
    // A field of another type makes this cast throw std::bad_cast.
    puzzleField = &dynamic_cast<TargetBallPuzzle&>(*field);
    InitLevelGamePuzzle(ManagerGame::mLevelGamePlay + 1);
}

void LevelGamePuzzle::InitLevelGamePuzzle(int level) {
    static constexpr void (LevelGamePuzzle::*kLayouts[])() = {
#define LEVEL(number, grid) &LevelGamePuzzle::InitLevel_##number,
#include "levels/Catalogue.inc"
#undef LEVEL
    };
    static_assert(std::size(kLayouts) == kPuzzleLevelCount);

    if (level < 1 || level > kPuzzleLevelCount) return;
    // Goes by position, so the catalogue must list its levels in order from 1.
    const auto layOut = kLayouts[level - 1];
    (this->*layOut)();
}

void LevelGamePuzzle::placeLayout(int level) {
    puzzleField->InitBallWithTypeArr(kTypeArrContainerBallOne);
    for (const auto [row, column, family, colour] : puzzleLayout(level)) {
        puzzleField->InitInitialBallTarget(row, column, family, colour);
    }
}

}  // namespace zelvor
