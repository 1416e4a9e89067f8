/*
 * Checks when textures asked for ahead of time are decoded, through a decode function that counts
 * its calls and signals the first. The tests take prefetch, draw and present in turn on a software
 * renderer over a 4 by 4 image, and the last one covers a decode that throws.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>

#include "engine/sdl/Renderer.h"
#include "support/GameTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

constexpr Size kScreen{4, 4};
constexpr std::chrono::seconds kPatience{10};
/// Ample for a thread that has been started to decode a tiny picture.
constexpr std::chrono::milliseconds kMoment{200};

/// A texture that counts how often it is decoded.
class CountedTexture {
public:
    // The decode captures this, so the object must outlive any decode under way. A promise takes a
    // value only once and a second set_value would throw, hence only the call that brings the
    // count to 1 sets it.
    CountedTexture()
        : texture_(frozen(Texture{"counted", [this] {
                                      if (++loads_ == 1) firstLoad_.set_value();
                                      return std::optional(Image::blank(2, 2));
                                  }})) {}

    const TexturePtr& texture() const { return texture_; }
    int loads() const { return loads_; }
    bool waitForLoad(std::chrono::milliseconds longest = kPatience) const {
        return firstLoaded_.wait_for(longest) == std::future_status::ready;
    }

private:
    std::atomic<int> loads_ = 0;
    std::promise<void> firstLoad_;
    std::shared_future<void> firstLoaded_ = firstLoad_.get_future().share();
    TexturePtr texture_;
};

DrawList showing(const TexturePtr& texture) {
    DrawList list(kScreen);
    list.add({}, {0, 0, kScreen.width, kScreen.height}, &texture, {0, 0, 1, 1}, {}, 0);
    return list;
}

class RendererTest : public testing::Test {
protected:
    Image canvas = Image::blank(4, 4);
    // Declared after the canvas, so that it is destroyed before the surface it draws on.
    Renderer renderer{SDL_CreateSoftwareRenderer(canvas.surface())};
};

TEST_F(RendererTest, HoldsBackWhatTheFirstFrameCanDoWithoutUntilItHasBeenPresented) {
    CountedTexture soon;
    CountedTexture later;
    renderer.prefetch(soon.texture(), Need::Soon, kScreen);
    renderer.prefetch(later.texture(), Need::AfterFirstFrame, kScreen);
    ASSERT_TRUE(soon.waitForLoad());
    renderer.draw(DrawList(kScreen));
    // Drawing alone must not release the held texture; only present does. A decode that wrongly
    // started has kMoment to show itself, so this check costs that wait on every good run.
    EXPECT_FALSE(later.waitForLoad(kMoment));

    renderer.present();
    EXPECT_TRUE(later.waitForLoad());

    CountedTexture afterwards;
    renderer.prefetch(afterwards.texture(), Need::AfterFirstFrame, kScreen);
    EXPECT_TRUE(afterwards.waitForLoad());
}

TEST_F(RendererTest, DecodesAHeldBackTextureOnceWhenTheFirstFrameDrawsIt) {
    CountedTexture later;
    renderer.prefetch(later.texture(), Need::AfterFirstFrame, kScreen);
    renderer.draw(showing(later.texture()));
    // The count is read with no wait, so draw must have finished the decode by the time it
    // returns. The present that follows releases what was held back, and must not decode this
    // texture again.
    EXPECT_EQ(later.loads(), 1);
    renderer.present();
    renderer.draw(showing(later.texture()));
    EXPECT_EQ(later.loads(), 1);
}

/// With the game's engine, which hears of a broken texture.
using RendererFaultTest = zelvor::GameTest;

TEST_F(RendererFaultTest, ATextureWhoseDecodeThrowsIsDrawnAsABrokenOneWhetherDecodedAheadOrWhenDrawn) {
    const Image canvas = Image::blank(4, 4);
    Renderer renderer(SDL_CreateSoftwareRenderer(canvas.surface()));
    for (const bool ahead : {true, false}) {
        const std::string name = ahead ? "decoded ahead" : "decoded when drawn";
        const auto texture = frozen(Texture{name, []() -> std::optional<Image> { throw std::bad_alloc(); }});
        if (ahead) renderer.prefetch(texture, Need::Soon, kScreen);
        EXPECT_NO_THROW(renderer.draw(showing(texture))) << name;
        // Exactly one line per pass: the second pass would also see the first one's error if
        // takeErrors left it behind.
        EXPECT_THAT(takeErrors(), ElementsAre("Missing or broken resource: " + name));
    }
}

}  // namespace
}  // namespace engine
