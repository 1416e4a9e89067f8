#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

class Font;

/// One line of TrueType text. Its anchor refers to the box of the capitals and digits, so a centred label
/// looks centred in any font. It is rasterised when it first comes into view, and again only if it changes.
class Label : public Node {
public:
    Label(std::string text, const std::string& fontFile, float fontSize);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    /// The box of its capitals and digits, which its anchor refers to: as wide as the text, as tall as a
    /// capital. Empty when it shows nothing.
    Size textSize();

protected:
    void draw(DrawList& list, const Transform& toWorld) override;

private:
    /// A box that holds the text whatever its glyphs and anchor.
    Rect reach() const;
    /// Its text as a picture, made once for each text; null when it shows nothing.
    const SpriteFrame* rasterised();

    std::string text_;
    const Font* font_;
    float fontSize_;
    FramePtr rasterised_;
};

}  // namespace engine
