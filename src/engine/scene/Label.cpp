/*
 * Draws a line of text from a picture that is made on demand and kept until the text changes.
 * Drawing first tests a generous box, so text off the screen costs no rasterising.
 */
#include "engine/scene/Label.h"

#include "engine/graphics/Fonts.h"
#include "engine/scene/DrawList.h"

namespace engine {

Label::Label(std::string text, const std::string& fontFile, float fontSize)
    : text_(std::move(text)), font_(fonts().open(fontFile, fontSize)), fontSize_(fontSize) {
    setAnchor(kCentre);
}

void Label::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    rasterised_ = nullptr;
}

// Four bytes of text at size 20 give a box 160 wide and 80 high around the origin.
Rect Label::reach() const {
    return Rect::centredOn({}, {2 * fontSize_ * static_cast<float>(text_.size()), 4 * fontSize_});
}

const SpriteFrame* Label::rasterised() {
    if (!rasterised_ && font_ && !text_.empty()) rasterised_ = font_->rasterise(text_);
    return rasterised_.get();
}

Size Label::textSize() {
    const SpriteFrame* picture = rasterised();
    return picture ? picture->size : Size{};
}

void Label::draw(DrawList& list, const Transform& toWorld) {
    if (!font_ || text_.empty() || !list.isOnScreen(toWorld, reach())) return;
    const SpriteFrame* picture = rasterised();
    if (!picture) return;

    Rect bounds = picture->bounds;
    bounds.x -= anchor().x * picture->size.width;
    bounds.y -= anchor().y * picture->size.height;
    // The list borrows the texture from the kept picture, so the text must not change before the
    // list is shown.
    list.add(toWorld, bounds, &picture->texture, picture->area, colour(), globalZ());
}

}  // namespace engine
