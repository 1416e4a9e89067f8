/*
 * Puts a frame or a plain rectangle on the draw list. Setting a frame also sets the node's content
 * size.
 */
#include "engine/scene/Sprite.h"

#include <algorithm>

#include "engine/scene/DrawList.h"
#include "engine/scene/FrameCache.h"

namespace engine {

// The frame must not be null, as its size is read at once.
void Sprite::setFrame(FramePtr frame) {
    frame_ = std::move(frame);
    setContentSize(frame_->size);
}

void Sprite::setFrame(const std::string& frameName) {
    setFrame(frameCache().frame(frameName));
}

void Sprite::draw(DrawList& list, const Transform& toWorld) {
    drawLeftPart(list, toWorld, 1);
}

void Sprite::drawLeftPart(DrawList& list, const Transform& toWorld, float share) const {
    if (!frame_ || !frame_->texture) return;
    Rect bounds = frame_->bounds;
    Rect area = frame_->area;
    // `share` counts the clear margins too: in a frame 100 wide with pixels 80 wide from 10, half
    // keeps (50 - 10) / 80 = 0.5 of them. Bounds and area shrink alike, which crops the picture
    // instead of squeezing it.
    const float kept = std::min((share * frame_->size.width - bounds.x) / bounds.width, 1.0f);
    if (kept <= 0) return;
    bounds.width *= kept;
    area.width *= kept;
    list.add(toWorld, bounds, &frame_->texture, area, colour(), globalZ());
}

ColourLayer::ColourLayer(Colour colour, Size size) {
    setColour(colour);
    setContentSize(size);
}

void ColourLayer::draw(DrawList& list, const Transform& toWorld) {
    list.add(toWorld, {0, 0, contentSize().width, contentSize().height}, nullptr, {}, colour(), globalZ());
}

}  // namespace engine
