#pragma once

#include "engine/scene/Action.h"
#include "support/GameTest.h"

namespace zelvor {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    return (arg - Vec2{static_cast<float>(x), static_cast<float>(y)}).length() < 0.01f;
}

/// The running engine with an empty scene on its stage, and a diary for callbacks to write in.
class EngineTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        scene = make<Scene>();
        stage().replaceScene(scene);
    }

    template <class T = Node, class... Arguments>
    T* add(Arguments&&... arguments) {
        return scene->addChild(make<T>(std::forward<Arguments>(arguments)...));
    }

    std::function<void()> note(const std::string& entry) {
        return [this, entry] { diary_.push_back(entry); };
    }
    std::vector<std::string> takeNotes() { return std::exchange(diary_, {}); }

    /// Steps, and returns what has been noted since this was last asked.
    std::vector<std::string> notesAfter(int steps) {
        game->frames(steps);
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

    Scene* scene = nullptr;

private:
    std::vector<std::string> diary_;
};

}  // namespace zelvor
