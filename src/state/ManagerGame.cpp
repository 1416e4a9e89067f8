/*
 * Stores the stars of both puzzle modes, one save file each, and keeps the mode starts and the
 * furthest open level in the settings. Both modes run through the same StarFile code, which asks
 * for the file at each load and writes it whole at each save. No stars are held between calls, so
 * a caller that changes one level hands back the stars of all the others with it.
 */
#include "state/ManagerGame.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/storage/Resources.h"
#include "engine/storage/Settings.h"
#include "state/SettingKeys.h"

namespace zelvor {
namespace {

/// The saved stars of one mode.
struct StarFile {
    const char* name;
    const char* keyPrefix;
    int levelCount;

    std::string keyOf(int level) const { return keyPrefix + std::to_string(level); }
    // A negative saved number reads 0, so callers can take a count above 0 to mean that the level
    // was won.
    int starsIn(const Value& file, int level) const { return std::max(file[keyOf(level)].asInt(), 0); }

    int load(int level) const { return starsIn(saveFiles().read(name), level); }

    std::vector<int> loadAll() const {
        const Value file = saveFiles().read(name);
        std::vector<int> stars(static_cast<std::size_t>(levelCount));
        for (int level = 0; int& saved : stars) saved = starsIn(file, level++);
        return stars;
    }

    // Writes a key for each level of the mode, not just the changed one, so the list must hold the
    // current stars of the rest. A short list is padded with zeros: ten entries would clear every
    // level from index 10 on, apart from the changed one. An empty list clears the file.
    bool save(std::vector<int> starsOfAllLevels, int changedLevel, int stars) const {
        starsOfAllLevels.resize(static_cast<std::size_t>(levelCount));
        ValueMap file;
        for (int level = 0; const int saved : starsOfAllLevels) {
            file[keyOf(level)] = level == changedLevel ? stars : saved;
            ++level;
        }
        return saveFiles().write(name, file);
    }

    /// Clears every level. Returns the copy of the stars that it held, where they were copied and cleared.
    std::optional<Path> reset() const {
        // Taking the maximum needs at least one element, so a mode's level count must be above 0.
        if (std::ranges::max(loadAll()) == 0) {
            save({}, 0, 0);
            return std::nullopt;
        }
        auto copy = saveFiles().backUp(name);
        // The copy comes first, and without one the clearing is not tried, so stars are not wiped
        // while no copy of them exists.
        return copy && save({}, 0, 0) ? copy : std::nullopt;
    }
};

constexpr StarFile kPuzzleStars{"SaveCountStarLevelGame.plist", "ItemCountStarLevel", kPuzzleLevelCount};
constexpr StarFile kActionPuzzleStars{"SaveCountStarsActionPuzzle.plist", "ItemCountStarActionPuzzle",
                                      kActionPuzzleLevelCount};

}  // namespace

void ManagerGame::resetTypeGame() {
    isPuzzleGame = isActionPuzzle = isArcadeGame = false;
}

void ManagerGame::chooseMode(bool& modeFlag) {
    const int starts = settings().getInt(setting::kModeStarts);
    // The count stays at the largest int once it gets there, since adding one more would overflow.
    if (starts < std::numeric_limits<int>::max()) settings().setInt(setting::kModeStarts, starts + 1);
    settings().flush();
    // The parameter refers to one of the flags cleared here, so it can be set only afterwards.
    resetTypeGame();
    modeFlag = true;
}

void ManagerGame::enterLevelScreen() {
    isStartGamePuzzleFromLevel = true;
    countFinishedLevelPlay = 0;
}

void ManagerGame::resetCountStarAllLevel() {
    std::string copies;
    for (const StarFile& file : {kPuzzleStars, kActionPuzzleStars}) {
        if (const auto copy = file.reset()) copies += (copies.empty() ? "" : " and ") + copy->string();
    }
    // Else every star would be gone without a word.
    if (!copies.empty()) {
        engine::logError(std::string(Settings::kFileName) +
                         " records no earlier run, so the stars start afresh; the old ones are kept in " +
                         copies);
    }
    settings().setInt(setting::kFurthestPuzzleLevel, 0);
    settings().flush();
}

void ManagerGame::reopenPuzzleLevelsFromStars() {
    const std::vector<int> stars = loadArrCountStarLevel();
    // Searches from the last level back, so unstarred gaps before the furthest win do not matter.
    // Stars of 3, 2, 0, 1, 0 stop the search at index 3, four steps from the reverse end, and 4 is
    // saved.
    const auto furthestStarred =
        std::ranges::find_if(stars.rbegin(), stars.rend(), [](int saved) { return saved > 0; });
    // The index after it, as a win saves it; 0 with no stars.
    settings().setInt(setting::kFurthestPuzzleLevel, static_cast<int>(stars.rend() - furthestStarred));
}

std::vector<int> ManagerGame::loadArrCountStarLevel() {
    return kPuzzleStars.loadAll();
}

int ManagerGame::loadCountStarWithLevel(int level) {
    return kPuzzleStars.load(level);
}

void ManagerGame::saveCountStarWithLevel(std::vector<int> starsOfAllLevels, int level, int stars) {
    kPuzzleStars.save(std::move(starsOfAllLevels), level, stars);
}

std::vector<int> ManagerGame::loadCountStarLevelActionPuzzle() {
    return kActionPuzzleStars.loadAll();
}

int ManagerGame::loadCountStarWithLevelActionPuzzle(int level) {
    return kActionPuzzleStars.load(level);
}

void ManagerGame::saveCountStarActionPuzzleWithLevel(std::vector<int> starsOfAllLevels, int level,
                                                     int stars) {
    kActionPuzzleStars.save(std::move(starsOfAllLevels), level, stars);
}

std::array<int, 2> ManagerGame::loadGoalStarWithLevel(int level) {
    const Value goals = resources().readPropertyList(kStarGoalFile);
    // Three stars come first, then two: level 4 reads Level_4_GoalStar_3 into element 0 and
    // Level_4_GoalStar_2 into element 1.
    return {goals[starGoalKey(level, 3)].asInt(), goals[starGoalKey(level, 2)].asInt()};
}

std::string ManagerGame::starGoalKey(int level, int stars) {
    return "Level_" + std::to_string(level) + "_GoalStar_" + std::to_string(stars);
}

int ManagerGame::loadFurthestPuzzleLevel() {
    const int level = settings().getInt(setting::kFurthestPuzzleLevel);
    // The level count itself is allowed, because stars on the last level save the index after it.
    // A caller must therefore expect a result one past the last level.
    return level >= 0 && level <= kPuzzleLevelCount ? level : 0;
}

}  // namespace zelvor
