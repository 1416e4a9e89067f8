/*
 * Swaps scenes, counts the fade in steps and draws the scene that shows under a black veil: the
 * outgoing one before the halfway point, the running one from there on.
 */
#include "engine/scene/Stage.h"

#include <limits>

#include "engine/core/Time.h"

namespace engine {

void Stage::replaceScene(Scene* scene, float fadeSeconds) {
    if (running_) {
        releasePool().add(running_.get());
        running_->exit();
    }
    // Asked before the fade's fields and `running_` change, so this is the scene that shows right
    // now, even in the middle of another fade.
    outgoing_ = RefPtr(fadeSeconds > 0 ? visibleScene() : nullptr);
    fadeSeconds_ = fadeSeconds;
    fadeSteps_ = 0;
    running_ = RefPtr(scene);
    running_->enter();
}

void Stage::step() {
    if (!isFading() || !hasElapsed(fadeSeconds_, ++fadeSteps_)) return;
    fadeSeconds_ = 0;
    outgoing_ = {};
}

float Stage::fadeProgress() const {
    return isFading() ? static_cast<float>(fadeSteps_) * kStepSeconds / fadeSeconds_ : 1;
}

Scene* Stage::visibleScene() const {
    return fadeProgress() < 0.5f ? outgoing_.get() : running_.get();
}

DrawList Stage::draw(Size screen) const {
    DrawList list(screen, lastQuadCount_);
    if (Scene* scene = visibleScene()) scene->visit(list, {});

    // Progress 0.25 gives 0.5, 0.5 gives full black, and 1 gives 0.
    const float darkness = 1 - std::abs(2 * fadeProgress() - 1);
    list.add({}, {0, 0, screen.width, screen.height}, nullptr, {},
             black(static_cast<std::uint8_t>(darkness * kOpaque)), std::numeric_limits<int>::max());
    list.sort();
    lastQuadCount_ = list.quads().size();
    return list;
}

}  // namespace engine
