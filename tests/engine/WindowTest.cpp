/*
 * Checks the size a window is given after a resize, from the design's shape, the size it had, the
 * size asked for and the screen.
 */
#include "EngineTest.h"
#include "engine/sdl/Window.h"

namespace engine {
namespace {

constexpr PixelSize kOpened{384, 640};
constexpr PixelSize kScreen{1920, 1080};

// Both kept sides are whole multiples of 3 and 5: 1001 by 999 allows 199 of them, so 597 by 995.
// If only one side differs from kOpened, that side leads and the other follows, even beyond what
// was asked: 384 by 800 becomes 480 by 800. The screen's height caps both, at 648 by 1080.
struct Resize {
    const char* what;
    PixelSize requested;
    PixelSize kept;
};

// The design space fills the window, so anything but 3 by 5 would turn balls into eggs.
const Resize kResizes[] = {
    {"a phone's 9 by 19.5", {360, 780}, {360, 600}},
    {"wider than tall", {800, 400}, {240, 400}},
    {"a size of no shape", {1001, 999}, {597, 995}},
    {"already 3 by 5", {300, 500}, {300, 500}},
    {"larger than the screen", {3000, 5000}, {648, 1080}},
    {"the bottom edge dragged down", {384, 800}, {480, 800}},
    {"the bottom edge dragged up", {384, 400}, {240, 400}},
    {"the right edge dragged out", {600, 640}, {600, 1000}},
    {"the right edge dragged off the screen", {900, 640}, {648, 1080}},
};

TEST(WindowTest, AResizedWindowKeepsTheDesignsShapeWithinWhatWasAskedAndTheScreen) {
    for (const auto& [what, requested, kept] : kResizes) {
        const PixelSize size = keptWindowSize(kDesignSize, kOpened, requested, kScreen);
        EXPECT_EQ(size.width, kept.width) << what;
        EXPECT_EQ(size.height, kept.height) << what;
    }
}

}  // namespace
}  // namespace engine
