#pragma once

#include <functional>
#include <string>

#include "Common.h"
#include "engine/scene/Sprite.h"

namespace zelvor {

/// The game's one button. It listens at a fixed priority from its creation until it leaves the stage, shown
/// or not, and acts when a touch both begins and ends inside it.
class MButton : public Node {
public:
    using Callback = std::function<void(Ref* button)>;

    /// An empty `touchFrame` keeps the picture while pressed.
    static MButton* createButtonWithFrameNameScaleTotal(const std::string& normalFrame,
                                                        const std::string& touchFrame, Callback callback,
                                                        int priority, float scaleNormal, float scaleTouch);

    /// A button that does not swallow lets the scrolling view behind it have the same touch.
    void setSwallowTouchesButton(bool swallow);
    void setGlobalZOrderButton(int z) { sprite->setGlobalZ(z); }
    /// The node is drawn with the picture and scales with the press.
    void addChildToButton(Node* child) { sprite->addChild(child); }

    /// From now on the two frames are two states, which a press leaves alone.
    void enableToggleButton() { toggleMode = true; }
    void setState1() { sprite->setFrame(normalFrame); }
    void setState2() { sprite->setFrame(touchFrame); }

private:
    void setPriority(int touchPriority);
    void initWithCallback(Callback action);
    Rect rect() const { return Rect::centredOn({}, hitSize); }
    bool onTouchBegan(Vec2 point);
    void onTouchEnded(Vec2 point);
    /// Back to the look at rest.
    void release();
    void activate();

    Callback callback;
    int priority = 0;
    float scaleNormal = 1;
    float scaleTouch = 1;
    std::string normalFrame;
    std::string touchFrame;
    bool toggleMode = false;
    Sprite* sprite = nullptr;
    Size hitSize;
};

}  // namespace zelvor
