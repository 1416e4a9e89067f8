#include "play/ControlPlayer.h"

#include <algorithm>

#include "ui/Layout.h"

namespace zelvor {
namespace {

constexpr Picture kParts[] = {
    {"top_gun.png", {0, 36}, kZGunTop, uniform(0.9f)},
    {"gun_main.png", {0, 36}, kZGunBody, uniform(0.9f)},
};

}  // namespace

ControlPlayer* ControlPlayer::createEntity() {
    auto* gun = make<ControlPlayer>();
    gun->initEntity();
    return gun;
}

void ControlPlayer::initEntity() {
    addPictures(*this, kParts);
}

bool ControlPlayer::rotatePlayerShoot(Vec2 point) {
    const Vec2 aim = point - position();
    if (aim.y <= 0) return false;

    const float angle = std::atan(aim.x / aim.y) * kDegreesPerRadian;
    angleRotation = std::clamp(angle, -maxAngle, maxAngle);
    if (angleRotation != angle) return false;
    setRotation(angle);
    return true;
}

}  // namespace zelvor
