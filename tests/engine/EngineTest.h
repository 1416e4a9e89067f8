#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Fixture.h"
#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/scene/Action.h"
#include "harness/TemporaryDirectory.h"

namespace engine {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

inline constexpr Size kDesignSize{480, 800};
inline constexpr Vec2 kScreenCentre{240, 400};

/// The fixture's own resources.
inline constexpr const char* kFont = "fonts/test.otf";
/// Holds the frames `frame_1.png` to `frame_3.png`, and is loaded at launch.
inline constexpr const char* kSheet = "sheet.plist";
inline constexpr const char* kSheetPicture = "sheet.png";
inline constexpr int kSheetFrames = 3;

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    return (arg - Vec2{static_cast<float>(x), static_cast<float>(y)}).length() < 0.01f;
}

/// No more than a program needs to run on the engine: it loads the sheet, and halts time in the background.
class BareApplication : public Application {
public:
    bool onLaunch() override;
    void onBackground() override { Engine::get().stopFrameLoop(); }
    void onForeground() override { Engine::get().startFrameLoop(); }
    void onChooseSurface() override {}
};

/// The engine alone, with no window or sound device, an empty scene on its stage and a diary for callbacks to
/// write in. A line on standard error that the test has not taken fails it.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void SetUp() override { launch(); }

    /// Shuts the engine down, if it runs, and launches it again with the same saves and resources.
    void launch();
    /// Flushes the settings, as closing the program does.
    void shutDown() { engine_.reset(); }

    void frames(int steps);
    /// A touch and its lift, and one step.
    void tap(Vec2 point);
    /// Drags a finger at an even pace and lifts it; it does not step after that.
    void drag(Vec2 from, Vec2 to, int steps) {
        engine::drag(from, to, steps, [this] { frames(1); });
    }
    Image picture(float scale = 1) const { return takePicture(engine_->draw(), scale); }

    Path resourcePath(const std::string& name) const { return resourceDirectory_ / name; }
    Path savePath(const std::string& name) const { return saveDirectory_ / name; }
    std::vector<std::string> takeErrors() { return errors_.take(); }

    template <class T = Node, class... Arguments>
    T* add(Arguments&&... arguments) {
        return scene->addChild(make<T>(std::forward<Arguments>(arguments)...));
    }

    auto note(const std::string& entry) {
        return [this, entry] { diary_.push_back(entry); };
    }
    std::vector<std::string> takeNotes() { return std::exchange(diary_, {}); }

    /// Steps, and returns what has been noted since this was last asked.
    std::vector<std::string> notesAfter(int steps) {
        frames(steps);
        return takeNotes();
    }

    /// Claims every touch, and notes each of its phases after the name.
    TouchListener noteTouches(const std::string& name, int priority = 0, bool swallows = true) {
        const auto noting = [&](const char* phase) {
            return [write = note(name + ' ' + phase)](Vec2) {
                write();
                return true;
            };
        };
        return {priority, swallows, noting("began"), noting("moved"), noting("ended"), noting("cancelled")};
    }

    zelvor::TemporaryDirectory directory;
    Scene* scene = nullptr;

private:
    void writeResources() const;

    Path resourceDirectory_;
    Path saveDirectory_;
    BareApplication application_;
    std::unique_ptr<Engine> engine_;
    ErrorLines errors_;
    std::vector<std::string> diary_;
};

}  // namespace engine
