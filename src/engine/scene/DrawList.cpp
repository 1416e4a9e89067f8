#include "engine/scene/DrawList.h"

#include <algorithm>

namespace engine {
namespace {

std::array<Vec2, 4> cornersOf(const Transform& toWorld, const Rect& bounds) {
    const Vec2 origin = toWorld.apply({bounds.x, bounds.y});
    const Vec2 across = toWorld.xAxis * bounds.width;
    const Vec2 up = toWorld.yAxis * bounds.height;
    return {origin, origin + across, origin + across + up, origin + up};
}

}  // namespace

bool DrawList::isOnScreen(const Transform& toWorld, const Rect& bounds) const {
    const auto [a, b, c, d] = cornersOf(toWorld, bounds);
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return right > 0 && left < screen_.width && top > 0 && bottom < screen_.height;
}

void DrawList::add(const Transform& toWorld, const Rect& bounds, const TexturePtr& texture, const Rect& area,
                   Colour colour, int globalZ) {
    if (colour.alpha == 0 || !isOnScreen(toWorld, bounds)) return;
    quads_.push_back({cornersOf(toWorld, bounds), texture, area, colour, globalZ});
}

void DrawList::sort() {
    std::ranges::stable_sort(quads_, {}, &Quad::globalZ);
}

}  // namespace engine
