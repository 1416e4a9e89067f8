#include <csignal>
#include <cstdlib>

#include "app/ApplicationShell.h"
#include "engine/Engine.h"
#include "engine/core/Environment.h"
#include "engine/core/Log.h"
#include "engine/sdl/Window.h"
#include "engine/storage/SaveFolderLock.h"
#include "host/desktop/DesktopHost.h"
#include "host/desktop/SaveFolder.h"

namespace zelvor {
namespace {

/// Beside the program in a build tree; under the same prefix once installed.
Path resourceDirectory() {
    const Path beside = programDirectory() / "resources";
    std::error_code ignored;
    return std::filesystem::is_directory(beside, ignored) ? beside
                                                          : programDirectory() / ZELVOR_INSTALLED_RESOURCES;
}

/// While it lasts, the game ends as closing its window would when the terminal that started it closes, and
/// when the display goes away, which Xlib answers with exit() past every destructor.
class EndingLikeClosing {
public:
    EndingLikeClosing() {
        static const bool registered = std::atexit(saveAtExit) == 0;
        running = registered;
        // A frame that is being sent as the display goes away would otherwise end the game by SIGPIPE,
        // unsaved, before Xlib hears of it.
        std::signal(SIGPIPE, SIG_IGN);
        struct sigaction inherited {};
        sigaction(SIGHUP, nullptr, &inherited);
        followsHangUp_ = inherited.sa_handler != SIG_IGN;  // as under nohup
        if (followsHangUp_) handleHangUp(quitOnHangUp);
    }
    EndingLikeClosing(const EndingLikeClosing&) = delete;
    EndingLikeClosing& operator=(const EndingLikeClosing&) = delete;
    // The engine is about to write the settings, and nothing is left to end.
    ~EndingLikeClosing() {
        running = false;
        if (followsHangUp_) handleHangUp(SIG_IGN);
    }

private:
    static void saveAtExit() {
        if (running) settings().flush();
    }
    static void quitOnHangUp(int) { Engine::get().quit(); }
    static void handleHangUp(void (*handler)(int)) {
        struct sigaction action {};
        action.sa_handler = handler;
        sigaction(SIGHUP, &action, nullptr);
    }

    static inline bool running = false;
    bool followsHangUp_;
};

void play() {
    const std::optional<Path> saves = saveFolder();
    std::optional<SaveFolderLock> lock;
    if (saves) lock.emplace(*saves, SaveFolderLock::Folder::TheGamesOwn);
    initialiseGame();
    const DesktopHost host(environmentOr("ZELVOR_STORE_URL", ZELVOR_STORE_URL), Dialog::ask);
    EngineOptions options{resourceDirectory(), std::nullopt, host, DesktopHost::opensLink};
    if (lock) options.keepSavesIn(*lock);
    Engine engine(std::move(options));
    const EndingLikeClosing ending;
    engine.launch();
    engine.window()->setIcon("icon.png");
    engine.runFrameLoop();
}

}  // namespace
}  // namespace zelvor

int main() {
    try {
        zelvor::play();
        return EXIT_SUCCESS;
    } catch (const std::exception& fault) {
        engine::logError(std::string("Zelvor: ") + fault.what());
        return EXIT_FAILURE;
    }
}
