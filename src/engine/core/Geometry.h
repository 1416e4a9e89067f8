#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

inline constexpr float kRadiansPerDegree = 0.017453292f;
inline constexpr float kDegreesPerRadian = 57.29578f;

/// A point or an offset, in points: x to the right, y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }

    constexpr float lengthSquared() const { return x * x + y * y; }
    float length() const { return std::sqrt(lengthSquared()); }
};

/// Exactly `to` at 1, so that whatever moves ends on the spot it was sent to.
constexpr Vec2 lerp(Vec2 from, Vec2 to, float share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

struct Size {
    float width = 0;
    float height = 0;
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static constexpr Rect centredOn(Vec2 centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }
    constexpr bool contains(Vec2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
};

/// Takes points from one space into another: where the first one's axes and origin lie in the second.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    constexpr Vec2 applyToOffset(Vec2 offset) const { return xAxis * offset.x + yAxis * offset.y; }
    constexpr Vec2 apply(Vec2 point) const { return applyToOffset(point) + origin; }

    constexpr Vec2 applyInverse(Vec2 point) const {
        const Vec2 offset = point - origin;
        const float area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
        return {(offset.x * yAxis.y - offset.y * yAxis.x) / area,
                (offset.y * xAxis.x - offset.x * xAxis.y) / area};
    }

    /// First `inner`, then this.
    constexpr Transform operator*(const Transform& inner) const {
        return {applyToOffset(inner.xAxis), applyToOffset(inner.yAxis), apply(inner.origin)};
    }
};

inline constexpr std::uint8_t kOpaque = 255;

struct Colour {
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::uint8_t alpha = kOpaque;
};

constexpr Colour black(std::uint8_t alpha = kOpaque) {
    return {0, 0, 0, alpha};
}

}  // namespace engine
