#include <SDL_image.h>

#include "engine/sdl/Renderer.h"
#include "support/GameTest.h"
#include "ui/MenuScene.h"

namespace zelvor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

bool haveSamePixels(const Image& one, const Image& other) {
    if (one.width() != other.width() || one.height() != other.height()) return false;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const Colour a = one.pixel(x, y);
            const Colour b = other.pixel(x, y);
            if (a.red != b.red || a.green != b.green || a.blue != b.blue || a.alpha != b.alpha) return false;
        }
    }
    return true;
}

/// What the file holds, decoded here and now.
Image decodedFile(const std::string& name) {
    return decodeImage(readFile(resources().pathOf(name)).value()).value();
}

bool isPngDecoderReady() {
    return (IMG_Init(0) & IMG_INIT_PNG) != 0;
}

class DecodeAheadTest : public GameTest {
protected:
    FrameCache cache;
};

TEST_F(DecodeAheadTest, ATextureDecodedAheadGivesTheFilesPixelsEveryTimeItLoads) {
    cache.decodeSheetAhead("MainGame_2.plist");
    cache.decodeImageAhead(MenuScene::kBackground);
    cache.addSheet("MainGame_2.plist");
    const struct {
        TexturePtr texture;
        std::string file;
    } kCases[] = {
        {cache.frame("ball_0.png")->texture, "MainGame_2.png"},
        {cache.wholeImage(MenuScene::kBackground)->texture, MenuScene::kBackground},
    };
    for (const auto& [texture, file] : kCases) {
        SCOPED_TRACE(file);
        const Image expected = decodedFile(file);
        // The first load takes over what was decoded ahead; the second decodes afresh.
        for (int load = 0; load < 2; ++load) EXPECT_TRUE(haveSamePixels(texture->load().value(), expected));
    }
}

TEST_F(DecodeAheadTest, APictureThatIsBrokenOrMissingIsReportedOnceAsWithoutDecodingAhead) {
    replaceResource("broken.png", "not a picture");
    for (const char* name : {"broken.png", "missing.png"}) {
        cache.decodeImageAhead(name);
        EXPECT_FALSE(cache.wholeImage(name)->texture);
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(name)));
    }
}

// A background decode goes through `decodeInBackground`, which readies the image decoders before any thread
// of its own could race to do it; and nothing else readies them, so that it is done in one place, once. None
// of these decodes uses SDL_image, so only that readying can have readied it.
TEST_F(DecodeAheadTest, OnlyABackgroundDecodeReadiesTheDecodersAndTheFrameCacheAndTheRendererDecodeSo) {
    // Only a fresh process, in which nothing has readied them yet, shows who did.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        const char* what;
        std::function<void()> decode;
        bool readies;
    } decoders[] = {
        // A JPEG, whose decode the cache waits for as it goes.
        {"the frame cache ahead", [] { FrameCache().decodeImageAhead(MenuScene::kBackground); }, true},
        {"the renderer",
         [] {
             const Image canvas = Image::blank(1, 1);
             Renderer renderer(SDL_CreateSoftwareRenderer(canvas.surface()));
             renderer.prefetch(frozen(Texture{"blank", [] { return std::optional(Image::blank(1, 1)); }}),
                               Need::Soon, {1, 1});
         },
         true},
        {"a decode on this thread", [] { decodedFile(MenuScene::kBackground); }, false},
    };
    constexpr int kReadyBefore = 2;
    for (const auto& decoder : decoders) {
        const auto decodeAndTell = [&decoder] {
            if (isPngDecoderReady()) std::exit(kReadyBefore);
            decoder.decode();
            std::exit(isPngDecoderReady() ? EXIT_SUCCESS : EXIT_FAILURE);
        };
        EXPECT_EXIT(decodeAndTell(), testing::ExitedWithCode(decoder.readies ? EXIT_SUCCESS : EXIT_FAILURE),
                    "")
            << decoder.what;
    }
}

}  // namespace
}  // namespace zelvor
