#pragma once

#include <optional>

#include "engine/scene/Node.h"
#include "play/PlayConstants.h"

namespace zelvor {

/// The gun. Its angles are degrees from upright, positive to the right.
class ControlPlayer : public Node {
public:
    static constexpr float maxAngle = 62;
    // In the gun's own space
    static constexpr Vec2 kChamber{0.5f, 28.5f};
    static constexpr Vec2 kMuzzle{0, 95};

    static ControlPlayer* createEntity();

    /// Turns the gun to a point of its parent, if that lies above it and within the limit; says whether it
    /// did. This is how an aim begins.
    bool rotatePlayerShoot(Vec2 point);
    /// Turns the gun towards a point of its parent that lies above it, as far as the limit. This is how an
    /// aim goes on.
    void followPoint(Vec2 point);
    float getAngleRotation() const { return angleRotation; }
    /// The muzzle, in world points.
    Vec2 getPosBallShooter() const { return toWorld(kMuzzle); }

private:
    void initEntity();
    /// Degrees from upright to a point of the parent, if it lies above the gun.
    std::optional<float> angleTo(Vec2 point) const;
    /// The barrel and the shot that it will fire always agree.
    void turnTo(float angle);

    float angleRotation = 0;
};

}  // namespace zelvor
