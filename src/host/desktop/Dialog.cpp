#include "host/desktop/Dialog.h"

#include "engine/Engine.h"
#include "ui/Layout.h"

namespace zelvor {
namespace {

/// Above all that the game draws. The parts share it, so they are drawn in the order of adding.
constexpr int kZDialog = 1000;

constexpr Colour kVeil = black(160);
constexpr Colour kInk{72, 23, 0};
constexpr Picture kPanel{"bg_load.png", kScreenCentre, kZDialog, {0.95f, 0.85f}};
constexpr Text kHeading{32, {240, 446}, kZDialog, kInk};
constexpr Text kText{23, {240, 398}, kZDialog, kInk};

/// The answer that acts is green, as the game's own go-ahead buttons are; the one that declines is quieter.
struct ButtonLook {
    const char* frame;
    /// The button's dark edge, which lies under its white caption as a shadow.
    Colour edge;
};
constexpr ButtonLook kAcceptLook{"button_dialog_accept.png", {28, 110, 36}};
constexpr ButtonLook kDeclineLook{"button_dialog_decline.png", {59, 55, 96}};

constexpr Button kButton{nullptr, {240, 346}, kPriorityPopupButton, 1, 0.95f, kZDialog};
constexpr Text kCaption{23, {80, 25}, kZDialog};
constexpr Vec2 kCaptionShadow{0, -1.5f};
/// How far each of two buttons stands from the middle.
constexpr float kPairShift = 92;

}  // namespace

bool Dialog::ask(const Words& words) {
    // The game's listeners are set aside, so that only the dialog hears the player.
    input().cancelAllTouches();
    Input gameInput = std::exchange(input(), {});
    Dialog* dialog = stage().runningScene()->addChild(make<Dialog>(words));
    Engine::get().holdUntil([dialog] { return dialog->answer_.has_value(); });
    dialog->removeFromParent();
    input() = std::move(gameInput);
    return dialog->answer_.value_or(false);
}

Dialog::Dialog(const Words& words) {
    addChild(make<ColourLayer>(kVeil, kDesignSize))->setGlobalZ(kZDialog);
    addChild(makePicture(kPanel));
    addChild(makeLabel(kHeading, words.heading));
    addChild(makeLabel(kText, words.text));
    const bool isPair = !words.decline.empty();
    addButton(words.accept, isPair ? -kPairShift : 0, true);
    if (isPair) addButton(words.decline, kPairShift, false);
    input().listen(*this, KeyListener{kPriorityKeyboard, [this] { answer_ = false; }});
}

void Dialog::addButton(const std::string& caption, float shift, bool answer) {
    const ButtonLook& look = answer ? kAcceptLook : kDeclineLook;
    Button button = kButton;
    button.frame = look.frame;
    button.position.x += shift;
    MButton* made = addChild(makeButton(button, [this, answer] { answer_ = answer; }));

    Text shadow = kCaption;
    shadow.position += kCaptionShadow;
    shadow.colour = look.edge;
    made->addChildToButton(makeLabel(shadow, caption));
    made->addChildToButton(makeLabel(kCaption, caption));
}

}  // namespace zelvor
