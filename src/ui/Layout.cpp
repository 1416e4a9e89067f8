#include "ui/Layout.h"

#include "engine/scene/FrameCache.h"

namespace zelvor {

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

void addPictures(Node& parent, std::span<const Picture> pictures) {
    for (const Picture& picture : pictures) parent.addChild(makePicture(picture));
}

void addBackground(Node& layer, const char* imageFile) {
    layer.addChild(make<Sprite>(frameCache().wholeImage(imageFile)), -1)->setPosition(kScreenCentre);
}

}  // namespace zelvor
