// Any bytes as the host's reply, while the menu waits for the answer to its rate prompt.

#include <limits>

#include "harness/Harness.h"
#include "harness/TemporaryDirectory.h"
#include "state/SettingKeys.h"
#include "ui/MenuScene.h"

namespace zelvor {
namespace {

void openRatePrompt(Harness& game) {
    settings().setInt(setting::kRatePrompt, 0);
    settings().setInt(setting::kModeStarts, std::numeric_limits<int>::max());
    MenuScene::isBackFromGamePlay = true;
    stage().replaceScene(MenuScene::scene());
    while (game.takeSent().empty()) game.frames(1);
}

void reply(std::string_view bytes) {
    static const TemporaryDirectory directory;
    static Harness game({directory.path()});
    openRatePrompt(game);
    bridge().receiveReply(bytes);
    game.frames(1);
}

}  // namespace
}  // namespace zelvor

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    zelvor::reply({bytes, size});
    return 0;
}
