#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

/// A change of a node over time. It is only a description: it can be held, shared and run on any node, even
/// while it still runs. The default one does nothing.
class Action {
public:
    /// Puts the node where it belongs at a progress from 0 to 1.
    using Tween = std::function<void(float progress)>;

    /// One stretch of an action. `begin` looks at the node as the stretch starts.
    struct Stretch {
        float seconds;
        std::function<Tween(Node&)> begin;
    };

    Action() : Action(std::vector<Stretch>()) {}
    explicit Action(std::vector<Stretch> stretches, bool endless = false)
        : stretches_(std::make_shared<const std::vector<Stretch>>(std::move(stretches))), endless_(endless) {}

    const std::vector<Stretch>& stretches() const { return *stretches_; }
    bool isEndless() const { return endless_; }

private:
    std::shared_ptr<const std::vector<Stretch>> stretches_;
    bool endless_;
};

/// One run of an action on the owner of a task.
class ActionRun {
public:
    explicit ActionRun(Action action) : action_(std::move(action)) {}
    void operator()(Task& task);

private:
    Action action_;
    std::size_t index_ = 0;
    long steps_ = 0;
    double stretchStart_ = 0;
    Action::Tween tween_;
};

/// A cubic curve, its points relative to where the node starts.
struct Bezier {
    Vec2 firstControl;
    Vec2 secondControl;
    Vec2 end;
};

// Moves that run on one node at the same time add up.
Action moveTo(float seconds, Vec2 target);
Action moveBy(float seconds, Vec2 offset);
Action jumpTo(float seconds, Vec2 target, float height);
Action bezierBy(float seconds, const Bezier& curve);

Action scaleTo(float seconds, float scale);
Action rotateBy(float seconds, float degrees);
Action fadeOut(float seconds);
/// Shows the frames in turn on a sprite, which stays on the last.
Action animate(std::vector<FramePtr> frames, float secondsPerFrame);
Action delay(float seconds);
Action call(std::function<void()> callback);

Action easeSineInOut(const Action& action);
Action easeQuinticOut(const Action& action);
Action easeElasticOut(const Action& action, float period);
Action easeBounceOut(const Action& action);

/// The action must take some time.
Action repeatForever(const Action& action);

template <class... Actions>
Action sequence(const Actions&... actions) {
    std::vector<Action::Stretch> all;
    (all.insert(all.end(), actions.stretches().begin(), actions.stretches().end()), ...);
    return Action(std::move(all));
}

}  // namespace engine
