#pragma once

#include "play/PlayScene.h"

namespace zelvor {

/// One turn of a player.
struct Shot {
    bool swapFirst = false;
    int degrees = 0;
};

/// The bot's choice, from the field and the gun's two colours alone. It tries both balls at every whole
/// degree, and follows up the most promising shots with the other ball.
Shot chooseShot(const PlayScene& scene);

}  // namespace zelvor
