#include "engine/widgets/ScrollView.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr float kTopSpeed = 5000;
constexpr float kStandstill = 6;
/// The share of its speed that a glide keeps from one step to the next.
constexpr float kGlideFriction = 0.962f;
/// The natural frequency of the spring at either end, in radians a second.
constexpr float kSpringRate = 14;
constexpr float kSettled = 0.2f;

}  // namespace

void ScrollView::jumpTo(float offset) {
    velocity_ = 0;
    setOffset(withinRange(offset));
}

void ScrollView::released(float velocity) {
    velocity_ = std::clamp(velocity, -kTopSpeed, kTopSpeed);
}

void ScrollView::update() {
    Scroller::update();
    if (isHeld()) return;
    const float rest = withinRange(offset());
    if (rest == offset()) {
        glide();
    } else {
        springBack(rest);
    }
}

void ScrollView::glide() {
    velocity_ = std::abs(velocity_) < kStandstill ? 0 : velocity_ * kGlideFriction;
    setOffset(offset() + velocity_ * kStepSeconds);
}

/// One step of a critically damped spring, the quickest return that does not overshoot.
void ScrollView::springBack(float rest) {
    const float stretch = offset() - rest;
    const float drive = (velocity_ + kSpringRate * stretch) * kStepSeconds;
    const float decay = std::exp(-kSpringRate * kStepSeconds);
    velocity_ = (velocity_ - kSpringRate * drive) * decay;
    setOffset(rest + (stretch + drive) * decay);
    if (std::abs(offset() - rest) < kSettled && std::abs(velocity_) < kStandstill) jumpTo(rest);
}

}  // namespace engine
