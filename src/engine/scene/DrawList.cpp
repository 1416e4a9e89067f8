#include "engine/scene/DrawList.h"

#include <algorithm>
#include <cstdint>

namespace engine {
namespace {

using Corners = std::array<Vec2, 4>;

Corners cornersOf(const Transform& toWorld, const Rect& bounds) {
    const Vec2 origin = toWorld.apply({bounds.x, bounds.y});
    const Vec2 across = toWorld.xAxis * bounds.width;
    const Vec2 up = toWorld.yAxis * bounds.height;
    return {origin, origin + across, origin + across + up, origin + up};
}

bool overlaps(const Corners& corners, Size screen) {
    const auto [a, b, c, d] = corners;
    const auto [left, right] = std::minmax({a.x, b.x, c.x, d.x});
    const auto [bottom, top] = std::minmax({a.y, b.y, c.y, d.y});
    return right > 0 && left < screen.width && top > 0 && bottom < screen.height;
}

/// A quad's global z above its place in tree order, so that plain numbers sort as the quads should.
std::uint64_t sortingKey(int globalZ, std::size_t place) {
    const auto z = static_cast<std::uint32_t>(globalZ) ^ (std::uint32_t{1} << 31);  // negative ones first
    return std::uint64_t{z} << 32 | place;
}

}  // namespace

DrawList::DrawList(Size screen, std::size_t expectedQuads) : screen_(screen) {
    quads_.reserve(expectedQuads);
}

bool DrawList::isOnScreen(const Transform& toWorld, const Rect& bounds) const {
    return overlaps(cornersOf(toWorld, bounds), screen_);
}

void DrawList::add(const Transform& toWorld, const Rect& bounds, const TexturePtr& texture, const Rect& area,
                   Colour colour, int globalZ) {
    if (colour.alpha == 0) return;
    const Corners corners = cornersOf(toWorld, bounds);
    if (overlaps(corners, screen_)) quads_.push_back({corners, texture, area, colour, globalZ});
}

void DrawList::sort() {
    // Most quads share a few values of z, so sorting numbers and moving each quad once beats a stable sort of
    // the quads themselves.
    std::vector<std::uint64_t> keys(quads_.size());
    for (std::size_t place = 0; place < quads_.size(); ++place) {
        keys[place] = sortingKey(quads_[place].globalZ, place);
    }
    if (std::ranges::is_sorted(keys)) return;
    std::ranges::sort(keys);
    std::vector<Quad> sorted;
    sorted.reserve(quads_.size());
    constexpr std::uint64_t kPlaceBits = 0xFFFFFFFF;
    for (const std::uint64_t key : keys) sorted.push_back(std::move(quads_[key & kPlaceBits]));
    quads_ = std::move(sorted);
}

}  // namespace engine
