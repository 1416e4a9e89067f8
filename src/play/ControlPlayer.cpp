/*
 * Turns the gun towards a point by working out its angle from upright. Starting an aim refuses a
 * point beyond the limit, while following one clamps it.
 */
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
    const std::optional<float> angle = angleTo(point);
    // A point 200 right and 100 up is at about 63.4 degrees: refused here, but followPoint would
    // turn to 62.
    if (!angle || std::abs(*angle) > maxAngle) return false;
    turnTo(*angle);
    return true;
}

void ControlPlayer::followPoint(Vec2 point) {
    if (const std::optional<float> angle = angleTo(point)) turnTo(std::clamp(*angle, -maxAngle, maxAngle));
}

std::optional<float> ControlPlayer::angleTo(Vec2 point) const {
    const Vec2 aim = point - position();
    // A level point would also mean dividing by zero below.
    if (aim.y <= 0) return std::nullopt;
    return std::atan(aim.x / aim.y) * kDegreesPerRadian;
}

void ControlPlayer::turnTo(float angle) {
    angleRotation = angle;
    setRotation(angle);
}

}  // namespace zelvor
