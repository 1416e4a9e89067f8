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
    if (!view()) Engine::get().openWindow("Zelvor", kDesignSize, kWindowZoom);
    view()->setDesignSize(kDesignSize);
    for (const char* sheet : kSheets) frameCache().addSheet(sheet);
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
