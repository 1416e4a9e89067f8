#pragma once

#include "Common.h"
#include "engine/scene/Node.h"

namespace zelvor {

/// Sends the game's one-way requests to the host. Nothing comes back.
class CallBackNativeAd : public Node {
public:
    static CallBackNativeAd* getInstance();

    void rateGame() const;
    void exitGame() const;
    void showAdFullScreen() const;
    void topScore() const;
    void moreGame() const;
};

}  // namespace zelvor
