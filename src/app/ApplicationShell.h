#pragma once

#include "Common.h"
#include "engine/Application.h"

namespace zelvor {

/// The window opens at this share of the design size.
inline constexpr float kWindowZoom = 0.8f;

/// The game as the engine sees it.
class ApplicationShell : private Application {
private:
    bool onLaunch() override;
    void onBackground() override;
    void onForeground() override;
    void onChooseSurface() override;
};

/// The initialisation hook: a host calls it when it has loaded the game, before it launches the engine.
void initialiseGame();

}  // namespace zelvor
