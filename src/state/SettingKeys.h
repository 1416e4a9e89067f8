#pragma once

/// The names under which the game keeps its saved settings.
namespace zelvor::setting {

inline constexpr const char* kInitialised = "IsStartInitialGame";
/// 0-based: the furthest puzzle level that is open.
inline constexpr const char* kFurthestPuzzleLevel = "CurrentLevelPlay";
/// Since the installation, or since the player last asked to be reminded to rate.
inline constexpr const char* kModeStarts = "COUNT_PLAY_GAME";
inline constexpr const char* kRatePrompt = "IS_ENABLE_SHOW_RATE_GAME";
inline constexpr const char* kBestArcadeScore = "SaveHeightScore";

// Where the level map opens next: the first if it is set, else the second. The map clears both.
inline constexpr const char* kMapOffset = "SAVE_POS_SCROLL_ACTION_PUZZLE";
inline constexpr const char* kMapLevel = "CURRENT_LEVEL_PLAY_ACTION_PUZZLE";

}  // namespace zelvor::setting
