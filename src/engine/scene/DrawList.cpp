#include "engine/scene/DrawList.h"

#include <algorithm>
#include <utility>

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
    const float left = std::min(std::min(a.x, b.x), std::min(c.x, d.x));
    const float right = std::max(std::max(a.x, b.x), std::max(c.x, d.x));
    const float bottom = std::min(std::min(a.y, b.y), std::min(c.y, d.y));
    const float top = std::max(std::max(a.y, b.y), std::max(c.y, d.y));
    return right > 0 && left < screen.width && top > 0 && bottom < screen.height;
}

/// The values of z that the quads have, in order.
std::vector<int> valuesOfZ(const std::vector<Quad>& quads) {
    std::vector<int> values;
    for (const Quad& quad : quads) {
        if (values.empty() || values.back() != quad.globalZ) values.push_back(quad.globalZ);
    }
    std::ranges::sort(values);
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

/// Calls `use(quad, index)` for each quad in turn, where `index` is that of its z among `values`.
template <class Use>
void forEachWithItsValue(const std::vector<Quad>& quads, const std::vector<int>& values, Use use) {
    std::size_t index = 0;
    for (const Quad& quad : quads) {
        // Quads come in long runs of one z, and only where a run starts is its value looked for.
        if (values[index] != quad.globalZ) {
            index = static_cast<std::size_t>(std::ranges::lower_bound(values, quad.globalZ) - values.begin());
        }
        use(quad, index);
    }
}

}  // namespace

DrawList::DrawList(Size screen, std::size_t expectedQuads) : screen_(screen) {
    quads_.reserve(expectedQuads);
}

bool DrawList::isOnScreen(const Transform& toWorld, const Rect& bounds) const {
    return overlaps(cornersOf(toWorld, bounds), screen_);
}

void DrawList::add(const Transform& toWorld, const Rect& bounds, const TexturePtr* texture, const Rect& area,
                   Colour colour, int globalZ) {
    if (colour.alpha == 0) return;
    const Corners corners = cornersOf(toWorld, bounds);
    if (!overlaps(corners, screen_)) return;
    Quad& quad = quads_.emplace_back();
    quad.corners = corners;
    quad.picture = texture;
    quad.area = area;
    quad.colour = colour;
    quad.globalZ = globalZ;
}

void DrawList::sort() {
    if (std::ranges::is_sorted(quads_, {}, &Quad::globalZ)) return;
    // A frame's quads share a handful of values of z. Counting how many have each, and then copying each quad
    // once, straight to its place, beats any sort that compares them.
    const std::vector<int> values = valuesOfZ(quads_);
    std::vector<std::size_t> nextPlace(values.size());
    forEachWithItsValue(quads_, values, [&](const Quad&, std::size_t value) { ++nextPlace[value]; });
    std::size_t place = 0;
    for (std::size_t& next : nextPlace) place += std::exchange(next, place);

    std::vector<Quad> sorted(quads_.size());
    forEachWithItsValue(quads_, values,
                        [&](const Quad& quad, std::size_t value) { sorted[nextPlace[value]++] = quad; });
    quads_ = std::move(sorted);
}

}  // namespace engine
