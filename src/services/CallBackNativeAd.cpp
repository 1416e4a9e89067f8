/*
 * Turns requests into named messages on the bridge, with an empty map where there is nothing to
 * add. The score and the link are looked up at the moment of sending.
 */
#include "services/CallBackNativeAd.h"

#include "engine/bridge/MessageBridge.h"
#include "engine/storage/Settings.h"
#include "services/DownloadLinkImageGame.h"
#include "services/HostMessages.h"
#include "state/SettingKeys.h"

namespace zelvor {
namespace {

void send(const char* name, ValueMap parameters = {}) {
    bridge().send({name, std::move(parameters)});
}

}  // namespace

// The one instance is made on the first call and kept until the program ends.
CallBackNativeAd* CallBackNativeAd::getInstance() {
    static CallBackNativeAd instance;
    return &instance;
}

void CallBackNativeAd::rateGame() const {
    send(message::kRateGame);
}

void CallBackNativeAd::exitGame() const {
    send(message::kExitGame);
}

void CallBackNativeAd::showAdFullScreen() const {
    send(message::kShowAd);
}

void CallBackNativeAd::topScore() const {
    // This is the stored best, so points of a play still running are not in it.
    const int best = settings().getInt(setting::kBestArcadeScore);
    send(message::kTopScore, {{message::kTopScoreKey, std::to_string(best)}});
}

void CallBackNativeAd::moreGame() const {
    send(message::kMoreGame, {{message::kMoreGameKey, DownloadLinkImageGame::getInstance()->getLinkGame()}});
}

}  // namespace zelvor
