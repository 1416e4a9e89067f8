/*
 * Builds actions out of timed stretches and plays them step by step. A stretch's begin captures
 * the node's state when its turn comes and returns a tween, which then places the node for a given
 * progress; easings wrap these tweens. ActionRun counts steps, picks the current stretch and
 * closes it with a progress of exactly 1. Tweens refer to the node directly, so a run must not go
 * on after its node is gone.
 */
#include "engine/scene/Action.h"

#include <algorithm>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Action over(float seconds, std::function<Action::Tween(Node&)> begin) {
    return Action({{seconds, std::move(begin)}});
}

/// Takes the node along `path(start, progress)`, carrying over whatever else moves it meanwhile.
template <class Path>
Action along(float seconds, Path path) {
    return over(seconds, [path](Node& node) {
        const Vec2 start = node.position();
        return [&node, path, start, last = start, drift = Vec2()](float progress) mutable {
            // Whatever moved the node since the last step is added to the drift. If the path put
            // it at x 10 and something else pushed it to 13, drift becomes 3, and a path value of
            // 20 then places it at 23.
            drift += node.position() - last;
            last = path(start, progress) + drift;
            node.setPosition(last);
        };
    });
}

template <class Curve>
Action eased(const Action& action, Curve curve) {
    // Each stretch is eased from 0 to 1 on its own, so easing a sequence eases its parts
    // separately and not the whole.
    auto stretches = action.stretches();
    for (auto& stretch : stretches) {
        stretch.begin = [begin = stretch.begin, curve](Node& node) {
            // Curves need not end on 1. The elastic one with a period of 0.3 gives about 1.0005
            // there, so the last value is forced and the node lands exactly on its target.
            return
                [tween = begin(node), curve](float progress) { tween(progress < 1 ? curve(progress) : 1); };
        };
    }
    return Action(std::move(stretches));
}

/// A drop and three bounces, each a quarter as high as the one before.
float bounceOut(float progress) {
    // Within an arc the value is a parabola that is lowest, at 1 - depth, when time equals apex,
    // and reaches 1 at end. Progress 0.5 gives time 1.375, hence the second arc and 0.75 + 0.125 *
    // 0.125 = 0.765625.
    struct Arc {
        float end;
        float apex;
        float depth;
    };
    constexpr float kSpan = 2.75f;
    constexpr Arc kArcs[] = {{1, 0, 1}, {2, 1.5f, 0.25f}, {2.5f, 2.25f, 0.0625f}, {kSpan, 2.625f, 0.015625f}};
    const float time = progress * kSpan;
    for (const Arc& arc : kArcs) {
        if (time < arc.end) return 1 - arc.depth + (time - arc.apex) * (time - arc.apex);
    }
    return 1;
}

}  // namespace

// Time is measured from the start of the run and not of the stretch, so rounding to whole steps
// does not add up over a sequence. The loop lets several stretches end in one step: a call after a
// delay runs in the step that ends the delay.
void ActionRun::operator()(Task& task) {
    ++steps_;
    const auto& stretches = action_.stretches();
    while (!task.stopped && index_ < stretches.size()) {
        const Action::Stretch& stretch = stretches[index_];
        if (!tween_) tween_ = stretch.begin(*task.owner);

        const double end = stretchStart_ + stretch.seconds;
        if (!hasElapsed(end, steps_)) {
            const double seconds = static_cast<double>(steps_) / kStepsPerSecond - stretchStart_;
            // The lower bound keeps progress from going below 0 when the step count still falls
            // short of the stretch's start.
            tween_(static_cast<float>(std::max(seconds, 0.0) / stretch.seconds));
            return;
        }
        // The tween is taken out before its last call, so that the next pass finds none and begins
        // the next stretch afresh.
        std::exchange(tween_, nullptr)(1);
        stretchStart_ = end;
        // Only the index returns to 0; the time runs on, so laps do not drift. An endless action
        // of no length would keep this loop turning within one step.
        if (++index_ == stretches.size() && action_.isEndless()) index_ = 0;
        // A callback may have paused the node or taken it off the stage.
        if (!task.owner->isActive()) return;
    }
    task.stopped = true;
}

Action moveTo(float seconds, Vec2 target) {
    return along(seconds, [target](Vec2 start, float progress) { return lerp(start, target, progress); });
}

Action moveBy(float seconds, Vec2 offset) {
    return along(seconds, [offset](Vec2 start, float progress) { return start + offset * progress; });
}

Action jumpTo(float seconds, Vec2 target, float height) {
    return along(seconds, [target, height](Vec2 start, float progress) {
        // The added height is 0 at both ends and peaks halfway: for a height of 40, 4 * 40 * 0.5 *
        // 0.5 = 40.
        return lerp(start, target, progress) + Vec2{0, 4 * height * progress * (1 - progress)};
    });
}

Action bezierBy(float seconds, const Bezier& curve) {
    return along(seconds, [curve](Vec2 start, float done) {
        const float left = 1 - done;
        // The start is the curve's zero point, so its term drops out. Halfway, the other three
        // points weigh 0.375, 0.375 and 0.125.
        return start + curve.firstControl * (3 * left * left * done) +
               curve.secondControl * (3 * left * done * done) + curve.end * (done * done * done);
    });
}

Action scaleTo(float seconds, float scale) {
    return over(seconds, [scale](Node& node) {
        return [&node, scale, start = node.scale()](float progress) {
            node.setScale(lerp(start, {scale, scale}, progress));
        };
    });
}

Action rotateBy(float seconds, float degrees) {
    return over(seconds, [degrees](Node& node) {
        // Whole turns are dropped, so 725 degrees starts as 5. An endless rotation thus keeps its
        // angle small and does not lose float precision.
        return [&node, degrees, start = std::fmod(node.rotation(), 360.0f)](float progress) {
            node.setRotation(start + degrees * progress);
        };
    });
}

Action fadeOut(float seconds) {
    return over(seconds, [](Node& node) {
        return [&node, start = static_cast<float>(node.colour().alpha)](float progress) {
            node.setOpacity(static_cast<std::uint8_t>(start * (1 - progress)));
        };
    });
}

Action animate(std::vector<FramePtr> frames, float secondsPerFrame) {
    const auto count = static_cast<float>(frames.size());
    const auto shared = std::make_shared<const std::vector<FramePtr>>(std::move(frames));
    return over(count * secondsPerFrame, [shared, count](Node& node) {
        // A node that is not a Sprite makes this cast throw as the stretch begins.
        return [&sprite = dynamic_cast<Sprite&>(node), shared, count](float progress) {
            // With 4 frames, progress 0.6 gives 2.4 and so index 2. Progress 1 would give 4, which
            // the minimum holds at 3.
            sprite.setFrame((*shared)[static_cast<std::size_t>(std::min(progress * count, count - 1))]);
        };
    });
}

Action delay(float seconds) {
    return over(seconds, [](Node&) { return [](float) {}; });
}

Action call(std::function<void()> callback) {
    return over(0, [callback = std::move(callback)](Node&) { return [callback](float) { callback(); }; });
}

Action easeSineInOut(const Action& action) {
    return eased(action, [](float progress) { return (1 - std::cos(kPi * progress)) / 2; });
}

Action easeQuinticOut(const Action& action) {
    return eased(action, [](float progress) { return 1 - std::pow(1 - progress, 5.0f); });
}

Action easeElasticOut(const Action& action, float period) {
    return eased(action, [period](float progress) {
        return 1 - std::exp2(-10 * progress) * std::cos(2 * kPi * progress / period);
    });
}

Action easeBounceOut(const Action& action) {
    return eased(action, bounceOut);
}

Action repeatForever(const Action& action) {
    return Action(action.stretches(), true);
}

}  // namespace engine
