#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Fixture.h"
#include "harness/Harness.h"
#include "harness/TemporaryDirectory.h"
#include "play/BaseBall.h"

namespace zelvor {

/// Where a player taps.
namespace at {

// The menu
inline constexpr Vec2 kPuzzleMode{240, 520};
inline constexpr Vec2 kActionMode{240, 640};
inline constexpr Vec2 kArcadeMode{240, 400};
inline constexpr Vec2 kQuit{90, 260};
inline constexpr Vec2 kRate{240, 180};
inline constexpr Vec2 kTopScore{390, 260};

// A play
inline constexpr Vec2 kPause{445, 767};
inline constexpr Vec2 kSwap{361, 92};

// The popups
inline constexpr Vec2 kClosePopup{387, 529};
inline constexpr Vec2 kPauseSound{170, 445};
inline constexpr Vec2 kPauseRate{310, 445};
inline constexpr Vec2 kPauseReplay{310, 335};
inline constexpr Vec2 kPauseHome{170, 335};
inline constexpr Vec2 kWinHome{135, 332};
inline constexpr Vec2 kWinReplay{240, 332};
inline constexpr Vec2 kWinNext{345, 332};
inline constexpr Vec2 kLossHome{170, 332};
inline constexpr Vec2 kLossReplay{310, 332};
inline constexpr Vec2 kQuitYes{145, 344};
inline constexpr Vec2 kQuitNo{321, 344};

}  // namespace at

/// Long enough for any popup's panel to come and to stop bouncing.
inline constexpr int kPanelSteps = 80;

/// The real game, freshly installed, seeded and at its menu. A line on standard error that the test has not
/// taken fails it, so asking for a resource that does not exist never goes unnoticed.
class GameTest : public ::testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    void SetUp() override { launch(); }

    /// Closes the game, if it runs, and starts it again with the same saves.
    void launch();
    void shutDown() { game.reset(); }

    /// Puts a file of this test's own in the place of a resource, or takes the resource away. The first call
    /// restarts the game.
    void replaceResource(const std::string& name, const std::optional<std::string>& bytes);

    Path savePath(const std::string& name) const { return options.dataDirectory / name; }
    /// A setting as it is on disk now.
    static int savedSetting(const std::string& key) { return Settings(saveFiles()).getInt(key); }
    static void writeFile(const Path& path, const std::string& bytes) { engine::writeFile(path, bytes); }

    /// Taps, and steps to the end of the fade that it starts.
    void tapThrough(Vec2 point);
    /// Drags a finger at an even pace and lifts it; it does not step after that.
    void drag(Vec2 from, Vec2 to, int steps) {
        engine::drag(from, to, steps, [this] { game->frames(1); });
    }
    /// Steps until the condition holds, and says how many steps that took. Throws if it never does.
    int stepsUntil(const std::function<bool()>& condition);

    /// A stand-in for the flying ball, to offer to a field.
    static BaseBall* shotAt(Vec2 place, int colour);

    static GameState state() { return GameState::observe(); }
    static PlayState play() { return state().play.value(); }
    /// The names of the messages sent to the host since this was last asked.
    std::vector<std::string> takeSentNames();
    std::vector<std::string> takeErrors() { return errors_.take(); }

    /// Every `T` that is shown at or under a node, on the screen or off it, in tree order.
    template <class T>
    static std::vector<T*> shown(Node* node = runningLayer()) {
        std::vector<T*> found;
        if (!node->isVisible()) return found;
        if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        for (const auto& child : node->children())
            std::ranges::copy(shown<T>(child.get()), back_inserter(found));
        return found;
    }
    static std::vector<std::string> shownTexts();
    static std::vector<Sprite*> shownSprites(const std::string& frameName);

    TemporaryDirectory directory;
    Harness::Options options;
    std::unique_ptr<Harness> game;

private:
    engine::ErrorLines errors_;
};

}  // namespace zelvor
