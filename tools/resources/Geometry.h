#pragma once

#include <cmath>
#include <numbers>

namespace resources {

constexpr double kFullTurn = 2 * std::numbers::pi;

// A place or an offset in a picture, in points. As in SVG, y runs down.
struct Point {
    double x = 0;
    double y = 0;

    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
};

// The point at a distance from the origin, so many turns clockwise from the right.
inline Point polar(double distance, double turns) {
    return {distance * std::cos(turns * kFullTurn), distance * std::sin(turns * kFullTurn)};
}

// The extent of a picture, in points.
struct Size {
    double width = 0;
    double height = 0;
};

// A rectangle of whole pixels, measured from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

}  // namespace resources
