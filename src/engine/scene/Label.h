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

protected:
    void draw(DrawList& list, const Transform& toWorld) override;

private:
    /// A box that holds the text whatever its glyphs and anchor.
    Rect reach() const;

    std::string text_;
    const Font* font_;
    float fontSize_;
    FramePtr rasterised_;
};

}  // namespace engine
