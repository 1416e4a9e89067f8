/*
 * Opens TrueType fonts, keeps one for each pair of file name and size, and turns text into frames.
 * A font measures in pixels, and the frames it returns are in points.
 */
#include "engine/graphics/Fonts.h"

#include <SDL_ttf.h>

#include "engine/core/Owned.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

float inPoints(int pixels) {
    return static_cast<float>(pixels) / kPixelsPerPoint;
}

class TrueTypeFont : public Font {
public:
    explicit TrueTypeFont(TTF_Font* font) : font_(font) {
        TTF_SetFontHinting(font, TTF_HINTING_NONE);  // text is scaled on its way to the screen
        TTF_GlyphMetrics(font, 'H', nullptr, nullptr, nullptr, &capitalHeight_, nullptr);
    }

    // The text is white so that a node's colour can tint it. Its pixels already exist, so the
    // texture's `load` just hands them out. Null means that nothing could be rendered.
    FramePtr rasterise(const std::string& text) const override {
        constexpr SDL_Color kWhite{255, 255, 255, 255};
        auto image = Image::adopt(TTF_RenderUTF8_Blended(font_.get(), text.c_str(), kWhite));
        if (!image) return nullptr;
        // Puts the baseline at the frame's lower edge: with the baseline 30 pixels down an image
        // 40 high, the bounds start at -10 pixels, or -5 points. The frame itself is only as high
        // as a capital, so centring ignores descenders.
        const Rect bounds{0, inPoints(baselineOf(text) - image->height()), inPoints(image->width()),
                          inPoints(image->height())};
        const auto texture = frozen(Texture{text, [image] { return image; }});
        return frozen(SpriteFrame{text, texture, {bounds.width, inPoints(capitalHeight_)}, bounds});
    }

private:
    /// Pixels from the top of the rasterised text, which grows upwards for a glyph taller than the ascent.
    int baselineOf(const std::string& text) const {
        int baseline = TTF_FontAscent(font_.get());
        for (const char letter : text) {
            int top = 0;
            TTF_GlyphMetrics(font_.get(), static_cast<Uint8>(letter), nullptr, nullptr, nullptr, &top,
                             nullptr);
            baseline = std::max(baseline, top);
        }
        return baseline;
    }

    Owned<TTF_Font, TTF_CloseFont> font_;
    int capitalHeight_ = 0;
};

}  // namespace

Fonts::Fonts() {
    TTF_Init();
}

Fonts::~Fonts() {
    // Each font closes itself when destroyed, which has to happen before the library shuts down.
    fonts_.clear();
    TTF_Quit();
}

const Font* Fonts::open(const std::string& fileName, float size) {
    // A font that fails to open leaves a null entry, so later calls return null without another
    // try or report.
    const auto [entry, isNew] = fonts_.try_emplace({fileName, size});
    if (isNew) {
        // Fractions are cut off: size 12.3 gives 24 pixels.
        const int pixels = static_cast<int>(size * kPixelsPerPoint);
        if (TTF_Font* font = TTF_OpenFont(resources().pathOf(fileName).c_str(), pixels)) {
            entry->second = std::make_unique<TrueTypeFont>(font);
        } else {
            resources().reportBroken(fileName);
        }
    }
    return entry->second.get();
}

}  // namespace engine
