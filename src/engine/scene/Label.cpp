#include "engine/scene/Label.h"

#include "engine/scene/DrawList.h"
#include "engine/sdl/Fonts.h"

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

Rect Label::reach() const {
    return Rect::centredOn({}, {2 * fontSize_ * static_cast<float>(text_.size()), 4 * fontSize_});
}

void Label::draw(DrawList& list, const Transform& toWorld) {
    if (!font_ || text_.empty() || !list.isOnScreen(toWorld, reach())) return;
    if (!rasterised_) rasterised_ = font_->rasterise(text_);
    if (!rasterised_) return;

    Rect bounds = rasterised_->bounds;
    bounds.x -= anchor().x * rasterised_->size.width;
    bounds.y -= anchor().y * rasterised_->size.height;
    list.add(toWorld, bounds, rasterised_->texture, rasterised_->area, colour(), globalZ());
}

}  // namespace engine
