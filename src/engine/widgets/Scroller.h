#pragma once

#include <array>
#include <functional>

#include "engine/scene/Node.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A view whose content follows one finger along one axis and resists being pulled past its ends. What
/// happens once the finger lifts is up to the subclass.
class Scroller : public Node {
public:
    /// Told of each phase of the touch, after the view has followed it.
    void setTouchCallback(std::function<void(TouchPhase)> callback) { touchCallback_ = std::move(callback); }

    Node* content() const { return content_; }
    /// Where the content stands along the axis: 0 at its start, negative further on.
    float offset() const;

protected:
    Scroller(Size size, Vec2 axis);

    void onEnter() override;
    void update() override;

    virtual void grabbed() = 0;
    /// The velocity is in points a second.
    virtual void released(float velocity) = 0;

    bool isHeld() const { return held_; }
    void setOffset(float offset) { content_->setPosition(axis_ * offset); }
    /// The nearest offset at which the content fills the view.
    float withinRange(float offset) const;

private:
    float along(Vec2 vector) const { return vector.x * axis_.x + vector.y * axis_.y; }
    bool grab(Vec2 point);
    void drag(Vec2 point);
    void letGo(TouchPhase phase);
    float flickVelocity() const;
    void report(TouchPhase phase) const;

    Vec2 axis_;
    Node* content_;
    std::function<void(TouchPhase)> touchCallback_;
    bool held_ = false;
    float finger_ = 0;
    /// How far the finger went in each of the last few steps, the present one first.
    std::array<float, 6> recentTravel_{};
    std::size_t stepsHeld_ = 0;
};

}  // namespace engine
