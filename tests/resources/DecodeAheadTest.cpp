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

}  // namespace
}  // namespace zelvor
