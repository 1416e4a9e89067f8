// Any bytes as an action-puzzle level. One that the loader accepts is started and shot at.

#include <fstream>

#include "actionpuzzle/LevelFile.h"
#include "engine/storage/PropertyList.h"
#include "harness/Harness.h"
#include "harness/TemporaryDirectory.h"

namespace zelvor {
namespace {

constexpr float kAims[] = {0, -25, 50};
/// Long enough for what the last shot set off to play out.
constexpr int kAftermathSteps = 60;

/// Refusing a level in the game builds the map, which would take most of the run.
bool isAccepted(std::string_view bytes) {
    try {
        LevelFile::read(parsePropertyList(bytes).value_or(Value()));
        return true;
    } catch (const BadLevel&) {
        return false;
    }
}

void play(std::string_view bytes) {
    static const TemporaryDirectory directory;
    static const Path resourceDirectory = linkResources(directory.path() / "resources");
    static Harness game({directory.path() / "saves", resourceDirectory});

    const Path file = resourceDirectory / LevelFile::resourceName(1);
    std::filesystem::remove(file);
    std::ofstream(file, std::ios::binary) << bytes;

    chance().seed(1);
    game.start(Mode::Action, 1);
    for (const float degrees : kAims) game.fire(degrees);
    game.frames(kAftermathSteps);
    game.takeSent();
    game.takeSounds();
}

}  // namespace
}  // namespace zelvor

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    if (zelvor::isAccepted({bytes, size})) zelvor::play({bytes, size});
    return 0;
}
