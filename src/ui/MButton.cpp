/*
 * Makes a button from one sprite and one touch listener. A touch that begins inside the hit area
 * shows the pressed look, and its end or cancellation restores the look at rest. The callback runs
 * only when the touch also ends inside. Both tests use the area fixed at creation, so the press
 * scale does not change what counts as inside.
 */
#include "ui/MButton.h"

#include "engine/input/Input.h"
#include "engine/scene/FrameCache.h"

namespace zelvor {
namespace {

/// Above a popup's veil and panel. Buttons of other screens lower themselves.
constexpr int kDefaultZ = 100;

}  // namespace

MButton* MButton::createButtonWithFrameNameScaleTotal(const std::string& normalFrame,
                                                      const std::string& touchFrame, Callback callback,
                                                      int priority, float scaleNormal, float scaleTouch) {
    auto* button = make<MButton>();
    button->normalFrame = normalFrame;
    button->touchFrame = touchFrame;
    button->scaleNormal = scaleNormal;
    button->scaleTouch = scaleTouch;
    button->setPriority(priority);
    button->sprite = button->addChild(make<Sprite>(frameCache().frame(normalFrame)));
    button->sprite->setScale(scaleNormal);
    button->sprite->setGlobalZ(kDefaultZ);
    // Comes after the sprite is made, because the hit area is measured from it.
    button->initWithCallback(std::move(callback));
    return button;
}

void MButton::initWithCallback(Callback action) {
    // A picture of 100 by 40 at a resting scale of 0.5 gives an area of 50 by 20. Later frame
    // changes leave it as it is.
    hitSize = {sprite->contentSize().width * scaleNormal, sprite->contentSize().height * scaleNormal};
    callback = std::move(action);
}

void MButton::setPriority(int touchPriority) {
    priority = touchPriority;
    setSwallowTouchesButton(true);
}

void MButton::setSwallowTouchesButton(bool swallow) {
    // The listener's settings are fixed when it subscribes, so a change means subscribing afresh;
    // without this drop the old listener would stay beside the new one.
    dropSubscriptions();
    input().listen(*this, TouchListener{
                              .priority = priority,
                              .swallows = swallow,
                              .began = [this](Vec2 point) { return onTouchBegan(point); },
                              .ended = [this](Vec2 point) { onTouchEnded(point); },
                              .cancelled = [this](Vec2) { release(); },
                          });
}

bool MButton::onTouchBegan(Vec2 point) {
    if (!rect().contains(fromWorld(point))) return false;
    // A toggle's frame tells its state, so a press on one shows by scale alone.
    if (!toggleMode && !touchFrame.empty()) setState2();
    sprite->setScale(scaleTouch);
    return true;
}

void MButton::onTouchEnded(Vec2 point) {
    // Restores the look before the callback runs, so a frame that the callback sets is not undone
    // afterwards.
    release();
    if (rect().contains(fromWorld(point))) activate();
}

void MButton::release() {
    if (!toggleMode) setState1();
    sprite->setScale(scaleNormal);
}

void MButton::activate() {
    if (callback) callback(this);
}

}  // namespace zelvor
