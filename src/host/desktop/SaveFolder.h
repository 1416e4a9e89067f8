#pragma once

#include <functional>
#include <optional>

#include "engine/storage/FileIo.h"

namespace zelvor {

using engine::Path;

/// The home folder in the user's entry in the password database, if it names one.
std::optional<Path> homeInPasswordDatabase();

/// Where the desktop game keeps its saves: `$XDG_DATA_HOME/zelvor`, or else `.local/share/zelvor` in `$HOME`,
/// or else in the home that `lookUpHome` finds. With no home at all it says so in a line, and there is none.
std::optional<Path> saveFolder(
    const std::function<std::optional<Path>()>& lookUpHome = homeInPasswordDatabase);

}  // namespace zelvor
