/*
 * Lays out what each kind of popup shows. Every init method starts with initPanel, which makes the
 * veil and an empty panel, then hangs pictures, labels and buttons on that panel so that they
 * spring up with it. Buttons are rows of data whose member pointers lead to the actions in
 * PopupLayer.cpp. The win and arcade panels read their figures from the running play, which must
 * therefore still exist when the delayed call arrives.
 */
#include <algorithm>

#include "engine/scene/Action.h"
#include "engine/sdl/Audio.h"
#include "engine/storage/Settings.h"
#include "play/GameScene.h"
#include "services/DownloadLinkImageGame.h"
#include "state/SettingKeys.h"
#include "ui/PopupLayer.h"

// Positions here are measured from the centre of the panel, which is the centre of the screen.
namespace zelvor {
namespace {

// These global depths run from back to front: the veil at 50 lies behind the background at 60, and
// a gold star at 300 covers its blank slot at 61.
constexpr int kZVeil = 50;
constexpr int kZBackground = 60;
constexpr int kZStarSlot = 61;
constexpr int kZTitle = 65;
constexpr int kZScorePlate = 66;
constexpr int kZQuestion = 70;
constexpr int kZDimmedButton = 80;
constexpr int kZScore = 100;
constexpr int kZPromotion = 200;
constexpr int kZGoldStar = 300;

constexpr Colour kVeil = black(200);
constexpr Colour kQuestionInk{72, 23, 0};
constexpr std::uint8_t kDimmedOpacity = 140;

// Unlike the panel's parts, the promotion is placed in the popup's own space, where onTouchBegan
// tests it.
constexpr Vec2 kPromotionOnScreen{240, 635};
constexpr int kPromotionLocalZ = 100;
// Makes room for the promotion: the close button moves from 147, 129 to 147, 25.
constexpr Vec2 kShiftBelowPromotion{0, -104};

constexpr const char* kBackgroundFrame = "bg_Popup_Exit.png";
constexpr const char* kCloseFrame = "button_close_popup.png";
constexpr const char* kHomeFrame = "home.png";
constexpr const char* kReplayFrame = "Replay.png";
constexpr const char* kNextFrame = "NextLevel.png";

constexpr Picture kResultBackground{kBackgroundFrame, {6, 0}, kZBackground, uniform(0.85f)};
constexpr Picture kGameOverTitle{"textGameOver.png", {0, 155}, kZTitle, uniform(1.1f)};
constexpr Picture kStarSlots[] = {
    {"star_blank_win.png", {0, 55}, kZStarSlot, uniform(0.75f)},
    {"star_blank_win.png", {-85, 70}, kZStarSlot, uniform(0.75f)},
    {"star_blank_win.png", {85, 70}, kZStarSlot, uniform(0.75f)},
};

struct GoldStar {
    Vec2 position;
    float delay;
};
constexpr GoldStar kGoldStars[] = {{{-85, 67}, 0.4f}, {{0, 52}, 0.85f}, {{85, 67}, 1.3f}};

// The anchor says which end of the text stands at the position, so captions and values can meet at
// one line whatever their length.
constexpr Text scoreText(Vec2 position, Vec2 anchor) {
    return {.size = 28, .position = position, .z = kZScore, .anchor = anchor};
}

}  // namespace

/// The veil, and an empty panel that pops in over it.
void PopupLayer::initPanel() {
    setContentSize(kDesignSize);
    addChild(make<ColourLayer>(kVeil, kDesignSize))->setGlobalZ(kZVeil);
    // panel is null until here, so addButton and setSoundOn may be used only after this method.
    panel = addChild(make<Node>());
    panel->setPosition(kScreenCentre);
    // Starts almost at nothing and springs to full size in half a second. Parts added later in the
    // same call share the scale, so they need no animation of their own.
    panel->setScale(0.01f);
    panel->run(easeElasticOut(scaleTo(0.5f, 1), 0.6f));
}

// Returns the button so that a caller can set it up further, as the pause panel does with its
// sound toggle. A null pressedFrame means that no second picture was given.
MButton* PopupLayer::addButton(const PanelButton& button) {
    const auto& [frame, place, action, restScale, pressedScale, pressedFrame] = button;
    return panel->addChild(
        makeButton({frame, place, kPriorityPopupButton, restScale, pressedScale, std::nullopt, pressedFrame},
                   std::bind_front(action, this)));
}

void PopupLayer::addButtons(std::initializer_list<PanelButton> buttons) {
    for (const PanelButton& button : buttons) addButton(button);
}

PopupLayer::PanelButton PopupLayer::closeButton(Handler action, Vec2 shift) {
    // Shrinks when pressed, from 0.85 to 0.81, where the default of PanelButton grows to 0.88.
    return {kCloseFrame, Vec2{147, 129} + shift, action, 0.85f, 0.81f};
}

void PopupLayer::addPromotion() {
    promo = DownloadLinkImageGame::getInstance()->getImageGame();
    // promo stays null without a picture; initPauseGame then leaves its parts unshifted and
    // onTouchBegan has nothing to test.
    if (!promo) return;
    // The sprite belongs to the download service and can come back for another popup, so it must
    // leave its former parent before it is added here.
    promo->removeFromParent();
    const Size picture = promo->contentSize();
    // The smaller ratio fits both sides: 640 by 320 gives 0.5 and is shown at 320 by 160, while
    // 100 by 200 gives 1.6 and grows to 160 by 320.
    promo->setScale(std::min(kPromotionRoom.width / picture.width, kPromotionRoom.height / picture.height));
    promo->setPosition(kPromotionOnScreen);
    promo->setGlobalZ(kZPromotion);
    addChild(promo, kPromotionLocalZ);
}

void PopupLayer::initPauseGame() {
    initPanel();
    // Must come before the shift is worked out, since that depends on whether promo was set.
    addPromotion();
    const Vec2 shift = promo ? kShiftBelowPromotion : Vec2();

    panel->addChild(makePicture({kBackgroundFrame, Vec2{4, 0} + shift, kZBackground, uniform(0.85f)}));
    addButton(closeButton(&PopupLayer::callbackReturnResumeGame, shift));
    MButton* toggle = addButton({.frame = "sound_on.png",
                                 .position = Vec2{-70, 45} + shift,
                                 .action = &PopupLayer::callbackSoundGame,
                                 .pressedFrame = "sound_off.png"});
    // The tag must be set before setSoundOn, which finds the toggle by it.
    toggle->setTag(kTagSoundToggle);
    toggle->enableToggleButton();
    // Matches the toggle to the current sound. It also writes both volumes as 0 or 1, with the
    // music following the effects.
    setSoundOn(audio().effectsVolume() != 0);
    addButtons({
        {"button_rate.png", Vec2{70, 45} + shift, &PopupLayer::callbackRateGame},
        {kReplayFrame, Vec2{70, -65} + shift, &PopupLayer::confirmResetGameFromPauseGame},
        {kHomeFrame, Vec2{-70, -65} + shift, &PopupLayer::callBackMenuGame},
    });
}

void PopupLayer::initWinGamePuzzle() {
    constexpr Vec2 kNextPlace{105, -68};
    initPanel();
    panel->addChild(makePicture(kResultBackground));
    addPictures(*panel, kStarSlots);
    addButton({kReplayFrame, {0, -68}, &PopupLayer::confirmResetGame});
    if (hasNextLevel()) {
        addButton({kNextFrame, kNextPlace, &PopupLayer::callBackNextLevel});
    } else {
        // On the last level a faded picture takes the button's place. It has no action, so a touch
        // on it falls to the popup and does nothing.
        panel->addChild(makePicture({kNextFrame, kNextPlace, kZDimmedButton}))->setOpacity(kDimmedOpacity);
    }
    addButton({kHomeFrame, {-105, -68}, &PopupLayer::callBackMenuGame});
    // After a win the cross leads to the level page; after a loss it leads to the menu.
    addButton(closeButton(&PopupLayer::callBackSceneLevel));
    addGoldStars(PlayScene::ofChosenMode()->getCountStarPuzzleGame());
}

/// Each star in turn appears huge and bounces down into its slot.
void PopupLayer::addGoldStars(int count) {
    // The count must be from 0 to 3, since a span may not give more than it holds; 0 adds no star.
    for (const GoldStar& star : std::span(kGoldStars).first(static_cast<std::size_t>(count))) {
        // Scale 0 hides the star until its delay is over. It then jumps to 15 times its size and
        // falls for 0.95 seconds, so the third star settles about 2.26 seconds after the panel is
        // built.
        panel->addChild(makePicture({"star_win.png", star.position, kZGoldStar, uniform(0)}))
            ->run(sequence(delay(star.delay), scaleTo(0.01f, 15), easeBounceOut(scaleTo(0.95f, 1))));
    }
}

void PopupLayer::initGameOverPuzzle() {
    initPanel();
    addPictures(*panel, {{kResultBackground, kGameOverTitle}});
    // The slots stay blank, since no gold stars are added after a loss. Both puzzle modes share
    // this panel.
    addPictures(*panel, kStarSlots);
    addButtons({
        {kReplayFrame, {70, -68}, &PopupLayer::confirmResetGame},
        {kHomeFrame, {-70, -68}, &PopupLayer::callBackMenuGame},
        closeButton(&PopupLayer::callBackMenuGame),
    });
}

void PopupLayer::initGameOverArcade() {
    constexpr Picture kScorePlate{"bg_text_popup.png", {0, 53}, kZScorePlate, {1.1f, 0.5f}};
    initPanel();
    addPictures(*panel, {{kResultBackground, kGameOverTitle, kScorePlate}});
    addButtons({
        {kHomeFrame, {-105, -75}, &PopupLayer::callBackMenuGame},
        {kReplayFrame, {0, -75}, &PopupLayer::confirmResetGame},
        {"button_topscore_menu.png", {105, -75}, &PopupLayer::callbackTopScore},
        closeButton(&PopupLayer::callBackMenuGame),
    });

    const int best = settings().getInt(setting::kBestArcadeScore);
    // Arcade play runs in GameScene, so that instance is asked directly; it must not have been
    // cleared yet.
    const int score = GameScene::getInstance()->getScoreGame();
    // The captions end and the values begin at one line, and the whole stands in the middle of the plate.
    centreBlock({panel->addChild(makeLabel(scoreText({42, 69}, kRightEnd), "High-Score : ")),
                 panel->addChild(makeLabel(scoreText({41.7f, 24}, kRightEnd), "Your-Score : ")),
                 panel->addChild(makeLabel(scoreText({42, 69}, kLeftEnd), std::to_string(best))),
                 panel->addChild(makeLabel(scoreText({42, 24}, kLeftEnd), std::to_string(score)))},
                kScorePlate.position.x);
}

void PopupLayer::initExitGame() {
    initPanel();
    panel->addChild(makePicture({kBackgroundFrame, {}, kZBackground, {0.9f, 0.65f}}));
    panel->addChild(makePicture({"text_exit_game.png", {-7, 45}, kZQuestion, uniform(1.1f)}))
        ->setColour(kQuestionInk);
    // No and the cross both just dismiss the popup; only Yes asks the host to exit.
    addButtons({
        {"button_no.png", {81, -56}, &PopupLayer::callbackReturnGame, 0.9f, 0.88f},
        {"button_yes.png", {-95, -56}, &PopupLayer::confirmExitGame, 0.9f, 0.88f},
        {kCloseFrame, {152, 105}, &PopupLayer::callbackReturnGame, 0.9f, 0.92f},
    });
}

void PopupLayer::initUpdateGame() {
    constexpr Text kQuestion{
        .size = 26, .position = {2, 50}, .z = kZQuestion, .colour = black(), .font = "fonts/IMPACT.ttf"};
    initPanel();
    panel->addChild(makePicture({"bg_load.png", {}, kZBackground, {0.9f, 0.75f}}));
    panel->addChild(makeLabel(kQuestion, "Update New Version Game ?"));
    // The one button here, with no cross: no touch on this popup dismisses it.
    addButton({"button_update.png", {0, -30}, &PopupLayer::callBackMoreGame, 1, 0.95f});
}

}  // namespace zelvor
