#pragma once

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

    /// Turns the gun to a point of its parent, if that lies above it and within the limit. Beyond the limit
    /// the gun stays as it is, but a shot will leave at the limit.
    bool rotatePlayerShoot(Vec2 point);
    float getAngleRotation() const { return angleRotation; }
    /// The muzzle, in world points.
    Vec2 getPosBallShooter() const { return toWorld(kMuzzle); }

private:
    void initEntity();

    float angleRotation = 0;
};

}  // namespace zelvor
