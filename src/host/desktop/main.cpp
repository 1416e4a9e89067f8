#include "app/ApplicationShell.h"
#include "engine/Engine.h"
#include "engine/core/Environment.h"
#include "engine/core/Log.h"
#include "engine/sdl/Window.h"
#include "engine/storage/SaveFolderLock.h"
#include "host/desktop/DesktopHost.h"

namespace zelvor {
namespace {

/// Beside the program in a build tree; under the same prefix once installed.
Path resourceDirectory() {
    const Path beside = programDirectory() / "resources";
    std::error_code ignored;
    return std::filesystem::is_directory(beside, ignored) ? beside
                                                          : programDirectory() / ZELVOR_INSTALLED_RESOURCES;
}

Path saveDirectory() {
    const Path dataHome = environmentOr("XDG_DATA_HOME", "");
    return (dataHome.is_absolute() ? dataHome : Path(environmentOr("HOME", ".")) / ".local/share") / "zelvor";
}

void play() {
    const SaveFolderLock saves(saveDirectory());
    initialiseGame();
    const DesktopHost host(environmentOr("ZELVOR_STORE_URL", ZELVOR_STORE_URL), Dialog::ask);
    Engine engine({resourceDirectory(), saveDirectory(), host});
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
