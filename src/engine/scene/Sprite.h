#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

/// A node that shows a frame, centred on its position unless anchored otherwise. Its children are placed from
/// the lower left of the picture.
class Sprite : public Node {
public:
    Sprite() { setAnchor(kCentre); }
    explicit Sprite(FramePtr frame) : Sprite() { setFrame(std::move(frame)); }

    const FramePtr& frame() const { return frame_; }
    void setFrame(FramePtr frame);
    void setFrame(const std::string& frameName);

protected:
    void draw(DrawList& list, const Transform& toWorld) override;
    /// Draws what lies in the left `share` of the frame.
    void drawLeftPart(DrawList& list, const Transform& toWorld, float share) const;

private:
    FramePtr frame_;
};

/// A rectangle of one colour, from its position up and to the right.
class ColourLayer : public Node {
public:
    ColourLayer(Colour colour, Size size);

protected:
    void draw(DrawList& list, const Transform& toWorld) override;
};

}  // namespace engine
