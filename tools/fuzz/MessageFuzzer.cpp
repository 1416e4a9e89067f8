// Any bytes as the text of a message that the game sends: the promotion link or the best score. Every host
// must be able to read the envelope, and the desktop one must come through its handling of it.

#include <algorithm>
#include <cstdlib>

#include "engine/bridge/MessageBridge.h"
#include "host/desktop/DesktopHost.h"
#include "services/HostMessages.h"

namespace zelvor {
namespace {

struct Carrier {
    const char* name;
    const char* key;
};
constexpr Carrier kCarriers[] = {{message::kMoreGame, message::kMoreGameKey},
                                 {message::kTopScore, message::kTopScoreKey}};

/// Java takes the envelope as it is only if it is ASCII without a NUL, and JSON escapes every control
/// character but DEL.
bool isPlainAscii(std::string_view envelope) {
    return std::ranges::all_of(envelope, [](unsigned char byte) { return byte >= ' ' && byte < 0x80; });
}

bool isAscii(std::string_view text) {
    return std::ranges::all_of(text, [](unsigned char byte) { return byte < 0x80; });
}

/// What the host reads is what was sent, but for a text that is not UTF-8, which is left out.
bool readsAsSent(const std::string& envelope, const Carrier& carrier, const std::string& text) {
    const auto received = Message::fromEnvelope(envelope);
    if (!received || received->name != carrier.name) return false;
    const auto* heard = received->parameters[carrier.key].getIf<std::string>();
    return heard ? *heard == text : !isAscii(text);
}

void send(std::string_view bytes) {
    if (bytes.empty()) return;
    const Carrier& carrier = kCarriers[static_cast<unsigned char>(bytes[0]) % std::size(kCarriers)];
    const std::string text(bytes.substr(1));
    const std::string envelope = Message{carrier.name, ValueMap{{carrier.key, text}}}.toEnvelope();
    if (!isPlainAscii(envelope) || !readsAsSent(envelope, carrier, text)) std::abort();

    // No browser is found, and the player closes every dialog.
    [[maybe_unused]] static const int kNoBrowser = setenv("PATH", "/nonexistent", 1);
    static const DesktopHost host("", [](const Dialog::Words&) { return false; });
    host(envelope);
}

}  // namespace
}  // namespace zelvor

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    zelvor::send({bytes, size});
    return 0;
}
