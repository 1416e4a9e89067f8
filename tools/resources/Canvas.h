#pragma once

#include "Bitmap.h"
#include "Svg.h"

#include <algorithm>
#include <initializer_list>

namespace resources {

// A colour with its opacity, each part from 0 to 1.
struct Colour {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    constexpr Colour faded(double opacity) const { return {red, green, blue, alpha * opacity}; }
};

// The colour written 0xRRGGBB.
constexpr Colour rgb(unsigned hex) {
    return {(hex >> 16 & 0xff) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0};
}

inline Colour mix(Colour from, Colour to, double share) {
    return {std::lerp(from.red, to.red, share), std::lerp(from.green, to.green, share),
            std::lerp(from.blue, to.blue, share), std::lerp(from.alpha, to.alpha, share)};
}

// One colour of a gradient, placed from 0 at the centre to 1 at the rim.
struct Stop {
    double offset;
    Colour colour;
};

// How a shape or a drawing is put on the canvas: scaled and stretched, then turned, then moved.
struct Pose {
    Point at{};
    double scale = 1;
    double stretch = 1;  // Extra scale along the shape's own x.
    double turns = 0;    // Clockwise.
    double opacity = 1;
};

// A picture being painted. It is measured in points from its centre, whatever its density.
class Canvas {
public:
    Canvas(Size size, double density);

    // Everything that paint draws takes the pose, and fades as one piece.
    void posed(const Pose& pose, const auto& paint) {
        if (std::min({pose.scale, pose.stretch, pose.opacity}) < kTooSlightToSee) return;
        beginPose(pose);
        paint();
        endPose(pose);
    }

    // Draws an SVG, or its element with the given id, around the SVG's centre.
    void draw(const Svg& svg, const Pose& pose = {}, const std::string& id = {});
    // Fills the SVG's outline, or that of its element with the given id, with one colour.
    void stencil(const Svg& svg, Colour colour, const Pose& pose = {}, const std::string& id = {});
    // A disc of radius 1, so that the pose's scale is its radius.
    void disc(const Pose& pose, std::initializer_list<Stop> shading);
    void ring(double radius, double thickness, Colour colour);

    Bitmap toBitmap() const;

private:
    using Pattern = Owned<cairo_pattern_t, cairo_pattern_destroy>;

    // Skipping such poses also spares Cairo a transform that it cannot invert.
    static constexpr double kTooSlightToSee = 0.01;

    void drawTurned(const Svg& svg, const std::string& id, double density);
    void beginPose(const Pose& pose);
    void endPose(const Pose& pose);
    void setColour(Colour colour);

    Owned<cairo_surface_t, cairo_surface_destroy> surface_;
    Owned<cairo_t, cairo_destroy> context_;
};

}  // namespace resources
