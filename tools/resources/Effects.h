#pragma once

// What several animations are made of. An effect shows the moment given by its progress, from 0 to 1.

#include "Canvas.h"

namespace resources {

constexpr Colour kWhite = rgb(0xffffff);

// The finished balls and items, and the loose parts that only animations use.
class Drawings {
public:
    explicit Drawings(Path art) : art_(std::move(art)) {}

    Svg ball(const std::string& name) const { return Svg(art_ / "MainGame_2" / ("ball_" + name + ".svg")); }
    Svg part(const std::string& name) const { return Svg(art_ / "parts" / (name + ".svg")); }

private:
    Path art_;
};

// One of a ring of things flung from the centre.
struct Particle {
    double turns;   // Its direction.
    double chance;  // From 0 to 1, unlike that of its neighbours: for whatever should vary.
};

std::vector<Particle> ringOf(int count, double firstTurns = 0);

// Round drops thrown outwards: long while they are fast, sinking and shrinking as they slow.
struct Spray {
    int count;
    double from;
    double to;
    double scale;
    double firstTurns = 0;
};

void spray(Canvas& canvas, double progress, const Spray& drops, const Svg& drop, const std::string& id = {});

// A ring that races outwards and thins to nothing.
void shockwave(Canvas& canvas, double progress, double from, double to, double thickness, Colour colour);

// Sparkles that drift out to the given reach, each lighting up and dying in its own time.
void twinkle(Canvas& canvas, const Drawings& drawings, double progress, int count, double reach,
             double scale);

// A soft light with a white heart. The pose's scale is its radius.
void glow(Canvas& canvas, const Pose& pose, Colour colour);

// A drawing as it heats up: itself at a whiteness of 0, a white shape at 1.
void drawWhitened(Canvas& canvas, const Svg& svg, double whiteness, const Pose& pose,
                  const std::string& id = {});

}  // namespace resources
