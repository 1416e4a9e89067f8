#pragma once

#include "engine/storage/FileIo.h"

/// The figures of the levels that come from the bot's own results.
namespace zelvor {

/// Writes the source of the puzzle levels' star goals.
void setStarGoals(const engine::Path& file);
/// Rewrites the shot counts in the page files of the action levels, and nothing else there.
void setShotCounts(const engine::Path& directory);

}  // namespace zelvor
