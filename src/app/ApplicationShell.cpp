#include "app/ApplicationShell.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "services/SoundGame.h"
#include "ui/MenuScene.h"

namespace zelvor {
namespace {

constexpr const char* kSheets[] = {"MainGame_1.plist", "MainGame_2.plist", "BallNewAnim.plist",
                                   "BallNormalAnim.plist"};
/// The menu draws from the first ones; the rest hold the animations of play.
constexpr std::size_t kMenuSheets = 2;

std::unique_ptr<ApplicationShell> application;

}  // namespace

void initialiseGame() {
    logDebug("main", "Zelvor is starting");
    application = std::make_unique<ApplicationShell>();
}

void ApplicationShell::onChooseSurface() {
    Engine::get().setSurfaceAttributes(
        {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8});
}

bool ApplicationShell::onLaunch() {
    if (!view()) {
        // Decoding the menu's pictures takes longer than making the window, so it goes on meanwhile.
        for (std::size_t sheet = 0; sheet < kMenuSheets; ++sheet)
            frameCache().decodeSheetAhead(kSheets[sheet]);
        frameCache().decodeImageAhead(MenuScene::kBackground);
        Engine::get().openWindow("Zelvor", kDesignSize, kWindowZoom);
    }
    view()->setDesignSize(kDesignSize);
    for (std::size_t sheet = 0; sheet < std::size(kSheets); ++sheet) {
        frameCache().addSheet(kSheets[sheet], sheet < kMenuSheets ? Need::Soon : Need::AfterFirstFrame);
    }
    SoundGame::preload();
    Engine::get().setFrameInterval(1.0 / kStepsPerSecond);
    stage().replaceScene(MenuScene::scene());
    return true;
}

void ApplicationShell::onBackground() {
    Engine::get().stopFrameLoop();
}

void ApplicationShell::onForeground() {
    Engine::get().startFrameLoop();
}

}  // namespace zelvor
