/*
 * Turns the plain descriptions of pictures, texts and buttons into scene nodes, and centres groups
 * of labels by the measured width of their words. The make functions return a node that has no
 * parent yet, while the add functions attach what they make. Both centring functions measure at
 * the moment of the call and keep no link to the labels.
 */
#include "ui/Layout.h"

#include <algorithm>
#include <limits>

#include "engine/scene/FrameCache.h"

namespace zelvor {
namespace {

/// In heights of a capital.
constexpr float kWordSpace = 0.4f;

}  // namespace

Sprite* makePicture(const Picture& picture) {
    auto* sprite = make<Sprite>(frameCache().frame(picture.frame));
    sprite->setPosition(picture.position);
    sprite->setGlobalZ(picture.z);
    sprite->setScale(picture.scale);
    sprite->setAnchor(picture.anchor);
    return sprite;
}

Label* makeLabel(const Text& text, std::string words) {
    auto* label = make<Label>(std::move(words), text.font, text.size);
    label->setPosition(text.position);
    label->setGlobalZ(text.z);
    label->setColour(text.colour);
    label->setAnchor(text.anchor);
    return label;
}

MButton* makeButton(const Button& button, std::function<void()> action) {
    auto* made = MButton::createButtonWithFrameNameScaleTotal(
        button.frame, button.pressedFrame ? button.pressedFrame : button.frame,
        [action = std::move(action)](Ref*) { action(); }, button.priority, button.restScale,
        button.pressedScale);
    made->setPosition(button.position);
    if (button.z) made->setGlobalZOrderButton(*button.z);
    return made;
}

void centrePhrase(std::initializer_list<Label*> labels, float middle) {
    float width = 0;
    float capital = 0;
    int words = 0;
    for (Label* label : labels) {
        const Size size = label->textSize();
        // An empty label takes neither width nor a word space, so a phrase with a blank part stays
        // centred.
        if (size.width == 0) continue;
        width += size.width;
        capital = std::max(capital, size.height);
        ++words;
    }
    if (words == 0) return;

    const float space = kWordSpace * capital;
    // Widths of 60 and 40 with capitals 20 high give a space of 8 and a phrase of 108, which
    // around 240 starts at 186.
    float left = middle - (width + space * static_cast<float>(words - 1)) / 2;
    for (Label* label : labels) {
        const float labelWidth = label->textSize().width;
        if (labelWidth == 0) continue;
        // The position stays and the anchor alone moves the text. A label at x 100 whose text must
        // start at 80 and is 40 wide gets anchor 0.5; values outside 0 to 1 are normal here. The
        // skip above also keeps a zero width out of this division.
        label->setAnchor({(label->position().x - left) / labelWidth, label->anchor().y});
        left += labelWidth + space;
    }
}

void centreBlock(std::initializer_list<Label*> labels, float middle) {
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (Label* label : labels) {
        const float width = label->textSize().width;
        if (width == 0) continue;
        const float start = label->position().x - label->anchor().x * width;
        left = std::min(left, start);
        right = std::max(right, start + width);
    }
    // Still crossed when no label has any text, so there is nothing to centre.
    if (left > right) return;

    const Vec2 shift{middle - (left + right) / 2, 0};
    // Empty labels move too, so they keep their place beside the others. A block from 100 to 180
    // around 240 shifts by 100.
    for (Label* label : labels) label->setPosition(label->position() + shift);
}

void addPictures(Node& parent, std::span<const Picture> pictures) {
    for (const Picture& picture : pictures) parent.addChild(makePicture(picture));
}

void addBackground(Node& layer, const char* imageFile) {
    layer.addChild(make<Sprite>(frameCache().wholeImage(imageFile)), -1)->setPosition(kScreenCentre);
}

}  // namespace zelvor
