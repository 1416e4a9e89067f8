/*
 * Turns one finger's touch into an offset of the content node. A touch runs through `grab`, `drag`
 * and `letGo`, while `update` moves the travel history along by one slot a step; `letGo` averages
 * that history into a velocity for the subclass's `released`. A subclass that overrides `update`
 * must call this one, or the history never ages.
 */
#include "engine/widgets/Scroller.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Time.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

/// Past an end the content covers this share of the finger's way.
constexpr float kOverscrollGive = 0.4f;

}  // namespace

Scroller::Scroller(Size size, Vec2 axis) : axis_(axis), content_(addChild(make<Node>())) {
    setContentSize(size);
    setAnchor(kCentre);
    setUpdating(true);
}

void Scroller::onEnter() {
    input().listen(*this, TouchListener{
                              .priority = kPriorityWidget,
                              .began = [this](Vec2 point) { return grab(point); },
                              .moved = [this](Vec2 point) { drag(point); },
                              .ended = [this](Vec2) { letGo(TouchPhase::Ended); },
                              .cancelled = [this](Vec2) { letGo(TouchPhase::Cancelled); },
                          });
}

float Scroller::offset() const {
    return along(content_->position());
}

float Scroller::withinRange(float offset) const {
    const auto length = [this](Size size) { return along({size.width, size.height}); };
    // For a view of 320 and content of 960 the furthest offset is -640. Content shorter than the
    // view gives a positive number, which the min turns into 0, so it cannot scroll.
    const float furthest = length(contentSize()) - length(content_->contentSize());
    return std::clamp(offset, std::min(furthest, 0.0f), 0.0f);
}

bool Scroller::grab(Vec2 point) {
    const Vec2 local = fromWorld(point);
    if (held_ || !Rect{0, 0, contentSize().width, contentSize().height}.contains(local)) return false;
    held_ = true;
    finger_ = along(local);
    recentTravel_ = {};
    stepsHeld_ = 0;
    grabbed();
    report(TouchPhase::Began);
    return true;
}

void Scroller::drag(Vec2 point) {
    const float finger = along(fromWorld(point));
    const float travel = finger - std::exchange(finger_, finger);
    recentTravel_.front() += travel;

    // Resistance is applied to where the finger alone would have the content, so going back retraces the way.
    const float rest = withinRange(offset());
    // Dividing by the give undoes the earlier resistance: at offset 40 past the start the finger
    // alone stands at 100, 10 more makes 110, and the lerp gives 44.
    const float pulledTo = rest + (offset() - rest) / kOverscrollGive + travel;
    setOffset(std::lerp(withinRange(pulledTo), pulledTo, kOverscrollGive));
    report(TouchPhase::Moved);
}

void Scroller::update() {
    if (!held_) return;
    std::shift_right(recentTravel_.begin(), recentTravel_.end(), 1);
    recentTravel_.front() = 0;
    ++stepsHeld_;
}

float Scroller::flickVelocity() const {
    // At least one step, so that a touch let go before the first update does not divide by zero.
    const auto steps = std::clamp<std::size_t>(stepsHeld_, 1, recentTravel_.size());
    return std::reduce(recentTravel_.begin(), recentTravel_.end()) /
           (static_cast<float>(steps) * kStepSeconds);
}

void Scroller::letGo(TouchPhase phase) {
    held_ = false;
    released(phase == TouchPhase::Ended ? flickVelocity() : 0);
    report(phase);
}

void Scroller::report(TouchPhase phase) const {
    if (touchCallback_) touchCallback_(phase);
}

}  // namespace engine
