/*
 * Carries out what the game asks of the desktop: it opens each envelope, matches the message name,
 * and quits, shows a dialog or starts a browser. Links and the store page both pass through
 * `openLink`, which tells the player when nothing opened. Only the rating prompt sends a reply
 * back through the bridge.
 */
#include "host/desktop/DesktopHost.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "services/HostMessages.h"

namespace zelvor {

void DesktopHost::operator()(const std::string& envelope) const {
    const auto received = Message::fromEnvelope(envelope);
    if (!received) return logError("Dropped a message from the game that is not an envelope");
    const auto& [name, parameters] = *received;
    if (name == message::kExitGame) Engine::get().quit();
    if (name == message::kTopScore) showBestScore(parameters[message::kTopScoreKey].asText());
    if (name == message::kMoreGame) openLink(parameters[message::kMoreGameKey].asText());
    if (name == message::kRateGame) openStorePage();
    if (name == message::kRatePrompt) promptForRating();
}

void DesktopHost::showBestScore(const std::string& score) const {
    ask_({"Best score", score + " points in Arcade"});
}

void DesktopHost::promptForRating() const {
    // Without a store page there is no question, and no reply either.
    if (storePage_.empty()) return;
    // A player whose page did not open has not rated yet, and is asked again some day.
    const bool rated =
        ask_({"Enjoying Zelvor?", "Please take a moment to rate it.", "Rate", "Later"}) && openStorePage();
    const ValueMap answer{{message::kRateReplyKey, rated ? message::kAnswerRate : message::kAnswerRemind}};
    bridge().receiveReply(Message{message::kRateReply, answer}.toEnvelope());
}

bool DesktopHost::openStorePage() const {
    if (!storePage_.empty()) return openLink(storePage_);
    ask_({"Thank you!", "This build has no store page."});
    return false;
}

bool DesktopHost::openLink(const std::string& link) const {
    const auto address = webAddressIn(link);
    if (address && startBrowser(*address)) return true;
    // An empty address means the link was refused before a browser was tried; a filled one means
    // the start failed.
    ask_({"Sorry!", address ? "No browser could be started." : "There is no web page to open."});
    return false;
}

}  // namespace zelvor
