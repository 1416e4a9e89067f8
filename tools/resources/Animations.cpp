#include "Animations.h"

#include "Easing.h"
#include "Effects.h"

namespace resources {
namespace {

constexpr Colour kSunshine = rgb(0xffe45c);
constexpr Colour kAmber = rgb(0xffae2e);  // For glows: thin yellow turns grey over the blue of the field.
constexpr Colour kFlame = rgb(0xff7a24);
constexpr Colour kSoap = rgb(0xcdf3ff);

constexpr double kBallRadius = 40;

// ---- The animations. Each is painted for a time from 0 (its first frame) to 1 (its last).

// Taken from the drawing itself, so that repainting a ball repaints its burst.
Colour juiceOf(const Svg& ball) {
    Canvas onePixel({1, 1}, 1);
    onePixel.draw(ball, {}, "sweet");
    const Pixel centre = onePixel.toBitmap().at(0, 0);
    return {centre.red / 255.0, centre.green / 255.0, centre.blue / 255.0};
}

// The sweet flashes and caves in, drops of it fly, and its mark lingers a moment.
void paintBurst(Canvas& canvas, const Drawings& drawings, double time, int colour) {
    const Svg ball = drawings.ball(std::to_string(colour));
    const Colour juice = juiceOf(ball);
    const double flight = during(time, 0.08, 1);
    const double collapse = during(time, 0, 0.25);
    const double flash = during(time, 0.05, 0.5);
    const double lingering = during(time, 0, 0.7);

    glow(canvas, {.scale = 62 * easeOut(flash), .opacity = 1 - easeIn(flash)}, juice);
    shockwave(canvas, during(time, 0.04, 0.5), 28, 54, 20, juice);
    shockwave(canvas, during(time, 0.04, 0.45), 28, 54, 8, kWhite);
    spray(canvas, flight, {.count = 9, .from = 10, .to = 46, .scale = 0.16, .firstTurns = 0.3}, ball,
          "sweet");
    spray(canvas, flight, {.count = 8, .from = 20, .to = 66, .scale = 0.32, .firstTurns = colour / 7.0}, ball,
          "sweet");
    drawWhitened(canvas, ball, collapse, {.scale = 1 - easeIn(collapse)}, "sweet");
    drawWhitened(canvas, ball, collapse,
                 {.scale = 1 + 0.4 * arch(lingering) - easeInLate(lingering), .turns = 0.06 * lingering},
                 "stamp");
    twinkle(canvas, drawings, during(time, 0.15, 1), 5, 60, 1.2);
}

// The film wobbles and is gone, leaving a ring of spray and a few smaller bubbles.
void paintBubble(Canvas& canvas, const Drawings& drawings, double time) {
    const Svg bubble = drawings.ball("bubble");
    const double strain = during(time, 0, 0.25);
    const double flight = during(time, 0.14, 1);

    canvas.draw(bubble, {.scale = 1 + 0.12 * strain,
                         .stretch = 1 + 0.14 * arch(2 * strain),
                         .opacity = 1 - easeInLate(strain)});
    shockwave(canvas, during(time, 0.14, 0.6), kBallRadius, 58, 7, kSoap);
    spray(canvas, flight, {.count = 14, .from = kBallRadius, .to = 66, .scale = 0.18}, bubble);
    spray(canvas, flight, {.count = 5, .from = 16, .to = 40, .scale = 0.36, .firstTurns = 0.1}, bubble);
    twinkle(canvas, drawings, flight, 4, 54, 0.9);
}

void drawChick(Canvas& canvas, const Drawings& drawings, const Svg& bird, double time) {
    constexpr int kWingBeats = 3;
    const Svg wing = drawings.part("wing");
    const double lift = 0.03 + 0.11 * std::sin(time * kWingBeats * kFullTurn);
    const double spread = easeOut(during(time, 0, 0.25));
    canvas.draw(wing, {.at = {22, 5}, .scale = spread, .turns = -lift});
    canvas.draw(wing, {.at = {-22, 5}, .scale = spread, .turns = 0.5 + lift});
    canvas.draw(bird, {}, "chick");
    const bool cheering = time > 0.15 && time < 0.85;
    if (cheering)
        canvas.draw(drawings.part("happy_eyes"));
    else
        canvas.draw(bird, {}, "eyes");
}

// The shell flies apart and the chick hops up flapping, then settles at the size of the bird icon.
void paintHatching(Canvas& canvas, const Drawings& drawings, double time) {
    constexpr double kIconScale = 0.64;
    const Svg bird = drawings.ball("bird");
    const double parting = during(time, 0, 0.55);
    const double shellScale = 1 - easeIn(parting);

    glow(canvas, {.scale = 58 * easeOut(parting), .opacity = 0.8 * arch(time)}, kAmber);
    twinkle(canvas, drawings, time, 7, 57, 0.8);
    canvas.posed({.at = {0, -9 * arch(time)},
                  .scale = std::lerp(1, kIconScale, easeIn(time)),
                  .turns = 0.02 * arch(2 * time)},
                 [&] { drawChick(canvas, drawings, bird, time); });
    canvas.draw(bird, {.at = {-14 * parting, 48 * parting}, .scale = shellScale, .turns = 0.1 * parting},
                "cup");
    canvas.draw(bird, {.at = {24 * parting, -48 * parting}, .scale = shellScale, .turns = 0.14 * parting},
                "cap");
}

// One colour of a cloud: a ring of puffs that roll outwards and shrink away. The size is 1 for its outline.
void billow(Canvas& canvas, double progress, double size, Colour colour) {
    for (const auto& [count, reach] : {std::pair{11, 46}, {5, 20}}) {
        for (const auto [turns, chance] : ringOf(count)) {
            const double life = during(progress, 0, 1 - 0.15 * chance);
            const double fullness = easeOut(during(life, 0, 0.2)) * (1 - 0.6 * easeInLate(life));
            const Point towardsLight = polar(12 * fullness * (1 - size), 0.65);
            canvas.disc({.at = polar(reach * easeOut(life), turns) + towardsLight,
                         .scale = (16 + 9 * chance) * fullness * size},
                        {{0, colour}});
        }
    }
}

// A ball of fire that cools into smoke and thins away.
void fireball(Canvas& canvas, double progress) {
    constexpr Colour kSmoke = rgb(0xe9e0fa), kSmokeShade = rgb(0x9d88d0);
    const double cooling = during(progress, 0.35, 0.6);
    canvas.posed({.opacity = easeIn(1 - during(progress, 0.55, 1))}, [&] {
        billow(canvas, progress, 1, mix(kFlame, kSmokeShade, cooling));
        billow(canvas, progress, 0.78, mix(kAmber, kSmoke, cooling));
        billow(canvas, progress, 0.5, mix(kSunshine, kWhite, cooling));
    });
}

// The bomb turns white hot and goes off: a flash, a shockwave, then fire that clears as smoke.
void paintExplosion(Canvas& canvas, const Drawings& drawings, double time) {
    const double heat = during(time, 0, 0.08);
    const double flash = during(time, 0.04, 0.36);

    shockwave(canvas, during(time, 0.06, 0.45), 30, 68, 10, kSunshine);
    fireball(canvas, during(time, 0.1, 1));
    canvas.draw(drawings.part("blast"), {.scale = std::sqrt(arch(flash)), .turns = 0.05 * flash});
    if (heat < 1) drawWhitened(canvas, drawings.ball("bomber"), heat, {.scale = 0.8 + 0.2 * heat});
    twinkle(canvas, drawings, during(time, 0.2, 1), 8, 66, 0.8);
}

// The game stretches the beam over this much of the screen, centred on the item.
constexpr Size kBeamOnScreen{1000, 90};
constexpr Size kBeamFrame{256, 48};

void paintBeamOnScreen(Canvas& canvas, const Drawings& drawings, double time) {
    constexpr double kReach = kBeamOnScreen.width / 2;
    constexpr int kSparkles = 26;
    const double fading = during(time, 0.35, 1);
    const double thickness = (26 + 10 * arch(during(time, 0, 0.5))) * (1 - fading);
    glow(canvas, {.scale = 44 * (1 - easeIn(fading)), .stretch = 2}, kAmber);
    for (const double side : {-1, 1}) {
        glow(canvas, {.at = {side * kReach * time, 0}, .scale = 40 * (1 - easeIn(time)), .stretch = 2.2},
             kAmber);
    }
    // An ellipse far longer than the screen, so that the beam hardly narrows towards the walls.
    canvas.disc({.scale = thickness, .stretch = 3 * kReach / std::max(thickness, 1.0)},
                {{0.3, kWhite}, {0.42, kSunshine}, {0.65, kFlame.faded(0.7)}, {1, kFlame.faded(0)}});
    const Svg sparkle = drawings.part("sparkle");
    for (const auto [along, chance] : ringOf(kSparkles)) {
        const double life = during(time, 0.3 * chance, 1);
        const Point place{(2 * along - 1) * kReach * (0.85 + 0.15 * life),
                          (2 * chance - 1) * (18 + 16 * life)};
        canvas.draw(sparkle, {.at = place, .scale = 1.2 * arch(life)});
    }
}

// A beam blazes along the row, pulses towards both walls and thins away.
void paintBeam(Canvas& canvas, const Drawings& drawings, double time) {
    // Squeezed by as much as the game will stretch it, so that round things come out round.
    const double down = kBeamFrame.height / kBeamOnScreen.height;
    const double across = kBeamFrame.width / kBeamOnScreen.width;
    canvas.posed({.scale = down, .stretch = across / down},
                 [&] { paintBeamOnScreen(canvas, drawings, time); });
}

// The star spins away into a flash, and a shower of little stars flies out of it.
void paintStarShower(Canvas& canvas, const Drawings& drawings, double time) {
    const Svg item = drawings.ball("star_destroy_ball");
    const double spin = during(time, 0, 0.42);
    const double flash = during(time, 0.2, 0.7);
    const double shower = during(time, 0.3, 1);

    canvas.draw(item, {.scale = 1 - easeIn(spin), .turns = -0.2 * spin, .opacity = 1 - spin}, "halo");
    glow(canvas, {.scale = 40 * arch(flash)}, kAmber);
    shockwave(canvas, during(time, 0.3, 0.8), 6, 44, 7, rgb(0xff8ad8));
    shockwave(canvas, during(time, 0.38, 0.85), 4, 36, 4, rgb(0x7cf0ff));
    spray(canvas, shower, {.count = 5, .from = 0, .to = 22, .scale = 0.16, .firstTurns = 0.3}, item, "star");
    spray(canvas, shower, {.count = 9, .from = 4, .to = 42, .scale = 0.24}, item, "star");
    canvas.draw(item, {.scale = 1 - easeInLate(spin), .turns = 0.6 * easeIn(spin)}, "star");
    twinkle(canvas, drawings, during(time, 0.15, 1), 9, 44, 0.55);
}

// A rim of light and a glint cross the ball. The first frame is faint, since the flash also ends on it.
void paintStickFlash(Canvas& canvas, const Drawings& drawings, double time) {
    const double strength = arch(std::lerp(0.08, 0.85, time));
    canvas.disc({.scale = kBallRadius, .opacity = strength},
                {{0.45, kWhite.faded(0.2)}, {0.92, kWhite.faded(0.85)}, {1, kWhite.faded(0)}});
    canvas.draw(drawings.part("sparkle"),
                {.at = polar(22, 0.6 + 0.25 * time), .scale = 1.8 * strength, .turns = 0.12 * time});
}

// ---- The frames that the game asks for.

// A run of numbered frames. A density of twice the scale it is shown at is fully sharp; the big, fast
// ones make do with less, to save memory.
struct Animation {
    std::string prefix;
    int first;
    int last;
    Size size;
    double density;
    std::function<void(Canvas&, const Drawings&, double time)> paint;
};

constexpr Size kBurstFrame{160, 160};
constexpr Size kBirdIcon{56, 56};

std::vector<Picture> framesOf(const Path& art, const std::vector<Animation>& animations) {
    std::vector<Picture> frames;
    for (const Animation& animation : animations) {
        for (int number = animation.first; number <= animation.last; ++number) {
            const double time = during(number, animation.first, animation.last);
            frames.push_back({animation.prefix + std::to_string(number), animation.size, animation.density,
                              [=](Canvas& canvas) { animation.paint(canvas, Drawings(art), time); }});
        }
    }
    return frames;
}

}  // namespace

std::vector<Picture> burstFrames(const Path& art) {
    std::vector<Animation> bursts;
    for (const std::string name :
         {"red", "blue", "yellow", "purple", "pink", "green", "cyan", "lightGreen"}) {
        const int colour = static_cast<int>(bursts.size());
        bursts.push_back({name + "_anim_", 0, 16, kBurstFrame, 1.125,
                          [colour](Canvas& canvas, const Drawings& drawings, double time) {
                              paintBurst(canvas, drawings, time, colour);
                          }});
    }
    return framesOf(art, bursts);
}

std::vector<Picture> itemFrames(const Path& art) {
    auto frames = framesOf(art, {
                                    {"chick_anim_", 0, 15, {120, 120}, 1.8, paintHatching},
                                    {"blank_", 0, 16, kBurstFrame, 1.125, paintBubble},
                                    {"Bomber_Anim_", 0, 38, {140, 140}, 1.2, paintExplosion},
                                    {"DestroyRow_Anime_", 0, 14, kBeamFrame, 2, paintBeam},
                                    {"star_anim_", 0, 28, {100, 100}, 2.6, paintStarShower},
                                });
    // The last frame of the chick is also the bird icon, which needs no room for flying shell.
    std::ranges::find(frames, "chick_anim_15", &Picture::name)->size = kBirdIcon;
    return frames;
}

std::vector<Picture> stickFlashFrames(const Path& art) {
    return framesOf(art, {{"fixed_", 1, 6, {80, 80}, 1.25, paintStickFlash}});
}

}  // namespace resources
