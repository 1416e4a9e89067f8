#pragma once

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/storage/SaveFolderLock.h"
#include "harness/GameState.h"
#include "host/desktop/DesktopHost.h"

namespace zelvor {

enum class Mode { Puzzle, Action, Arcade };

/// Where the build has put the resources.
inline Path builtResources() {
    return programDirectory() / "resources";
}

/// Fills a new directory with links to the resources, so that single files can be replaced, and returns it.
Path linkResources(const Path& directory);

/// The real game with no window or sound device, on a clock that moves only when told. Making one launches it
/// to the menu as a fresh process would, and throws `SavesInUse` as one would; destroying it shuts it down as
/// closing the window does. There can be one at a time.
class Harness {
public:
    struct Options {
        Path dataDirectory;
        Path resourceDirectory = builtResources();
        NetworkOptions network{.enabled = false};
        /// The host's answer; by default the desktop's.
        MessageBridge::LinkQuestion opensLink = DesktopHost::opensLink;
    };

    /// The plain view shows nothing; the benchmark brings a window.
    explicit Harness(const Options& options, std::unique_ptr<View> view = std::make_unique<View>());

    /// Starts a mode and 1-based level as the menu and its cell would, from any screen, and steps until the
    /// play takes touches or has been refused.
    void start(Mode mode, int level = 1);

    void frames(int steps);
    /// Steps to the end of the fade, if one is running.
    void finishFade();

    // Single events go straight to `input()`; these take time as well.
    void tap(Vec2 point);
    void back();
    /// Taps in that direction from the gun, and steps until the shot no longer flies or the play has ended.
    void fire(float degrees);
    /// Where `fire` taps.
    Vec2 aimPoint(float degrees) const;

    Image picture(float scale = 1) const { return takePicture(engine_.draw(), scale); }

    /// The texts sent to the host since this was last asked.
    std::vector<std::string> takeSent() { return std::exchange(sent_, {}); }
    /// The sound files played since this was last asked.
    std::vector<std::string> takeSounds() { return std::exchange(sounds_, {}); }

private:
    EngineOptions hostOptions(const Options& options);

    std::vector<std::string> sent_;
    std::vector<std::string> sounds_;
    SaveFolderLock saveLock_;
    Engine engine_;
};

}  // namespace zelvor
