/*
 * Checks the shipped pictures themselves: animation frames must differ from one another, the
 * numbered ranges must match what the sheets hold, and each picture must decode within a size
 * limit. One table of animations drives the first two checks. Frames are compared by their visible
 * pixels, cut out of sheets that the fixture decodes once and keeps.
 */
#include <set>

#include "support/GameTest.h"

namespace zelvor {
namespace {

using Pixels = std::vector<std::array<std::uint8_t, 4>>;

// Both first and last belong to the animation: 0 to 16 is 17 frames.
struct Animation {
    std::string prefix;
    int first;
    int last;
};

const Animation kAnimations[] = {
    {"red_anim_", 0, 16},  {"blue_anim_", 0, 16},        {"yellow_anim_", 0, 16}, {"purple_anim_", 0, 16},
    {"pink_anim_", 0, 16}, {"green_anim_", 0, 16},       {"cyan_anim_", 0, 16},   {"lightGreen_anim_", 0, 16},
    {"fixed_", 1, 6},      {"chick_anim_", 0, 15},       {"blank_", 0, 16},       {"Bomber_Anim_", 0, 38},
    {"star_anim_", 0, 28}, {"DestroyRow_Anime_", 0, 14},
};

class ResourcesTest : public GameTest {
protected:
    /// Those of its pixels that show, in reading order.
    Pixels pixelsOf(const SpriteFrame& frame) {
        const Image& sheet = decoded(frame.texture);
        // The area is given in shares of the sheet, from 0 to 1, not in pixels.
        const auto [left, top, width, height] = frame.area;
        const auto pixel = [](float share, int side) {
            // Rounding matters, as a share such as 0.25 of 1024 may come out as 255.99 and would
            // lose a pixel if cut off.
            return static_cast<int>(std::lround(share * static_cast<float>(side)));
        };
        Pixels pixels;
        for (int y = pixel(top, sheet.height()); y < pixel(top + height, sheet.height()); ++y) {
            for (int x = pixel(left, sheet.width()); x < pixel(left + width, sheet.width()); ++x) {
                const auto [red, green, blue, alpha] = sheet.pixel(x, y);
                // Positions are not kept, so the same picture merely shifted within its frame
                // counts as a repeat.
                if (alpha > 0) pixels.push_back({red, green, blue, alpha});
            }
        }
        return pixels;
    }

private:
    const Image& decoded(const TexturePtr& texture) {
        // Many frames share a sheet, and decoding it for each would be slow. References into a
        // std::map stay valid when more sheets are added.
        if (!sheets_.contains(texture)) sheets_.emplace(texture, texture->load().value());
        return sheets_.at(texture);
    }

    std::map<TexturePtr, Image> sheets_;
};

TEST_F(ResourcesTest, EveryFrameOfAnAnimationIsAPictureOfItsOwn) {
    // Shared by all animations, so a frame that turns up in two of them fails as well.
    std::set<Pixels> seen;
    for (const auto& [prefix, first, last] : kAnimations) {
        for (const FramePtr& frame : frameCache().numberedFrames(prefix, first, last)) {
            ASSERT_NE(frame->texture, nullptr) << frame->name;
            const Pixels pixels = pixelsOf(*frame);
            // One may fade in from nothing, or out to it.
            const bool isAnEnd = frame->name == prefix + std::to_string(first) + ".png" ||
                                 frame->name == prefix + std::to_string(last) + ".png";
            // An empty frame is accepted at either end and is not put into the set, so two empty
            // ends do not clash.
            EXPECT_TRUE(pixels.empty() ? isAnEnd : seen.insert(pixels).second) << frame->name;
        }
    }
}

TEST_F(ResourcesTest, NoAnimationHasFramesThatAreNeverShown) {
    for (const auto& [prefix, first, last] : kAnimations) {
        // Asks for the number before the first and the one after the last, 0 and 7 for fixed_.
        // Both must be reported as missing; a single error would mean that the table stops short.
        for (const int outside : {first - 1, last + 1}) frameCache().numberedFrames(prefix, outside, outside);
        EXPECT_EQ(takeErrors().size(), 2U) << prefix;
    }
}

TEST_F(ResourcesTest, EveryPictureDecodesAndFitsAModestGraphicsCard) {
    constexpr int kLargestTexture = 4096;
    int pictures = 0;
    for (const Path& file : std::filesystem::directory_iterator(builtResources())) {
        if (file.extension() != ".png" && file.extension() != ".jpg") continue;
        const auto image = decodeImage(readFile(file).value());
        // The && keeps a picture that did not decode from being dereferenced.
        EXPECT_TRUE(image && std::max(image->width(), image->height()) <= kLargestTexture) << file;
        ++pictures;
    }
    // Without this an empty directory would pass.
    EXPECT_GT(pictures, 0);
}

}  // namespace
}  // namespace zelvor
