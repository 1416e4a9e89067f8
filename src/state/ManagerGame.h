#pragma once

#include <array>
#include <string>
#include <vector>

#include "Common.h"

namespace zelvor {

/// What the screens share about the play at hand, and the store of stars. Levels are 0-based here.
class ManagerGame {
public:
    static constexpr int kNoActionPuzzleLevel = 301;
    static constexpr const char* kStarGoalFile = "DataGoalStarLevel.plist";

    // At most one mode is set.
    static inline bool isPuzzleGame = false;
    static inline bool isActionPuzzle = false;
    static inline bool isArcadeGame = false;

    /// No play is running: aiming, swapping and pausing are refused, and a play cannot end twice.
    static inline bool isFinishedGame = false;
    /// A level screen has been shown, so the next level opens with an advertisement.
    static inline bool isStartGamePuzzleFromLevel = false;
    /// Wins since the last advertisement that followed a win.
    static inline int countFinishedLevelPlay = 0;
    static inline int mLevelGamePlay = 0;
    static inline int mLevelActionPuzzle = kNoActionPuzzleLevel;

    ManagerGame() = delete;

    static void resetTypeGame();
    /// Sets one of the three mode flags and counts a start towards the rate prompt, saved at once.
    static void chooseMode(bool& modeFlag);
    /// What both level screens do to the pacing of advertisements.
    static void enterLevelScreen();

    /// The first-run reset. A file that holds any star is first copied beside itself, and a line names the
    /// copies.
    static void resetCountStarAllLevel();
    /// Where the settings were lost but the stars were not: opens the puzzle level after the furthest one
    /// with stars, as winning it did, and leaves the flush to the caller. The action-puzzle map reads its
    /// progress off its stars alone.
    static void reopenPuzzleLevelsFromStars();

    static std::vector<int> loadArrCountStarLevel();
    static int loadCountStarWithLevel(int level);
    static void saveCountStarWithLevel(std::vector<int> starsOfAllLevels, int level, int stars);

    static std::vector<int> loadCountStarLevelActionPuzzle();
    static int loadCountStarWithLevelActionPuzzle(int level);
    static void saveCountStarActionPuzzleWithLevel(std::vector<int> starsOfAllLevels, int level, int stars);

    /// The most shots before the winning one that still earn three stars, and two.
    static std::array<int, 2> loadGoalStarWithLevel(int level);
    static std::string starGoalKey(int level, int stars);

    /// A saved value that no win could have written reads 0, or no later win would ever raise it.
    static int loadFurthestPuzzleLevel();
};

}  // namespace zelvor
