/*
 * Tries XDG_DATA_HOME, then HOME, then a lookup that the caller can replace; a relative path in
 * either variable is passed over as if it were unset.
 */
#include "host/desktop/SaveFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "engine/core/Environment.h"
#include "engine/core/Log.h"

namespace zelvor {
namespace {

/// A relative one would put the saves wherever the game happens to be started.
std::optional<Path> absolute(const Path& path) {
    return path.is_absolute() ? std::optional(path) : std::nullopt;
}

}  // namespace

std::optional<Path> homeInPasswordDatabase() {
    constexpr std::size_t kFirstGuess = 1024;
    std::vector<char> strings(kFirstGuess);
    passwd entry{};
    passwd* found = nullptr;
    int error = 0;
    // ERANGE means the buffer is too small for the entry's strings, so it doubles, from 1024 to
    // 2048 and on, until they fit.
    while ((error = getpwuid_r(getuid(), &entry, strings.data(), strings.size(), &found)) == ERANGE) {
        strings.resize(strings.size() * 2);
    }
    // A user without an entry gives error 0 and a null result, so the error alone does not tell.
    if (error != 0 || found == nullptr || found->pw_dir == nullptr) return std::nullopt;
    return absolute(found->pw_dir);
}

std::optional<Path> saveFolder(const std::function<std::optional<Path>()>& lookUpHome) {
    constexpr const char* kName = "zelvor";
    if (const auto dataHome = absolute(engine::environmentOr("XDG_DATA_HOME", ""))) return *dataHome / kName;
    auto home = absolute(engine::environmentOr("HOME", ""));
    if (!home) home = lookUpHome();
    if (home) return *home / ".local/share" / kName;
    engine::logError("Cannot find a home folder for the saves; the game plays on, and nothing is saved");
    return std::nullopt;
}

}  // namespace zelvor
