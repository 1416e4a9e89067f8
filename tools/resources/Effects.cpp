/*
 * Paints single moments of animation effects on a canvas and keeps no state between calls.
 * Sparkles and drops take their directions from ringOf, whose result depends only on its
 * arguments, so successive frames find a particle on the same path. The easing functions turn
 * progress into distance, size and fade.
 */
#include "Effects.h"

#include "Easing.h"

namespace resources {

std::vector<Particle> ringOf(int count, double firstTurns) {
    std::vector<Particle> particles;
    for (int i = 0; i < count; ++i) {
        // Multiples of the golden ratio look random but never clump.
        const double chance = std::fmod((i + firstTurns) * std::numbers::phi, 1);
        // The jitter stays below 0.4 of a slot, so neighbours keep more than 0.6 of a slot between
        // them. With 4 particles from 0, the second has chance 0.618 and points to (1 + 0.247) /
        // 4, about 0.312 turns.
        particles.push_back({firstTurns + (i + 0.4 * chance) / count, chance});
    }
    return particles;
}

void drawWhitened(Canvas& canvas, const Svg& svg, double whiteness, const Pose& pose, const std::string& id) {
    canvas.draw(svg, pose, id);
    canvas.stencil(svg, kWhite.faded(whiteness), pose, id);
}

void glow(Canvas& canvas, const Pose& pose, Colour colour) {
    canvas.disc(pose, {{0, kWhite}, {0.25, kWhite}, {0.55, colour.faded(0.7)}, {1, colour.faded(0)}});
}

void shockwave(Canvas& canvas, double progress, double from, double to, double thickness, Colour colour) {
    if (progress <= 0) return;
    // Halfway through, the ring has covered 0.875 of its way and keeps a quarter of its thickness
    // and three quarters of its opacity.
    canvas.ring(std::lerp(from, to, easeOut(progress)), thickness * easeIn(1 - progress),
                colour.faded(1 - easeIn(progress)));
}

void twinkle(Canvas& canvas, const Drawings& drawings, double progress, int count, double reach,
             double scale) {
    const Svg sparkle = drawings.part("sparkle");
    for (const auto [turns, chance] : ringOf(count, 0.13)) {
        // A sparkle lives for 0.7 of the effect and starts later the higher its chance: at 0.5 it
        // lasts from 0.15 to 0.85.
        const double life = during(progress, 0.3 * chance, 0.7 + 0.3 * chance);
        canvas.draw(sparkle,
                    {.at = polar(reach * (1 - 0.3 * chance) * std::lerp(0.4, 1, easeOut(life)), turns),
                     .scale = scale * arch(life),
                     .turns = 0.15 * life});
    }
}

void spray(Canvas& canvas, double progress, const Spray& drops, const Svg& drop, const std::string& id) {
    constexpr double kSinking = 9;
    if (progress <= 0) return;
    for (const auto [turns, chance] : ringOf(drops.count, drops.firstTurns)) {
        const double life = during(progress, 0, 1 - 0.15 * chance);
        const double distance = std::lerp(drops.from, drops.to * (1 - 0.25 * chance), easeOut(life));
        // Turning the drop by its own direction lays the stretched x axis along its flight.
        canvas.draw(drop,
                    {.at = polar(distance, turns) + Point{0, kSinking * easeIn(life)},
                     .scale = drops.scale * (0.7 + 0.3 * chance) * (1 - easeInLate(life)),
                     .stretch = 1 + 0.5 * easeIn(1 - life),
                     .turns = turns},
                    id);
    }
}

}  // namespace resources
