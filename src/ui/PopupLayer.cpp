/*
 * Opens a popup, times its panel and advertisement, and carries out its buttons. createPopup
 * records the type and open() acts on it: pause, exit and update panels are built at once, results
 * after a delay. Buttons then dismiss the popup, call CallBackNativeAd, or change scene through
 * leavePlayFor. The mode flags, level indexes and win count in ManagerGame steer these choices and
 * outlive the popup.
 */
#include "ui/PopupLayer.h"

#include "actionpuzzle/ActionPuzzleScene.h"
#include "actionpuzzle/LevelSceneActionPuzzle.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/scene/Action.h"
#include "engine/scene/Stage.h"
#include "play/GameScene.h"
#include "services/CallBackNativeAd.h"
#include "services/SoundGame.h"
#include "state/ManagerGame.h"
#include "ui/LevelScene.h"
#include "ui/MenuScene.h"

namespace zelvor {
namespace {

// The panel of a result waits, so that the player sees the last balls go.
constexpr float kWinPanelDelay = 0.75f;
constexpr float kLossPanelDelay = 0.5f;
// Shorter than both panel delays, so a delayed advertisement is asked for before the panel is
// built.
constexpr float kAdDelay = 0.25f;
constexpr float kFadeSeconds = 0.75f;

// Counted from the last advertisement: the first wins never bring one, the last always, the rest by chance.
constexpr int kWinsWithoutAd = 2;
constexpr int kWinsUntilCertainAd = 5;
constexpr int kAdOdds = 3;

/// Forgets the play at hand before the next scene is built, since that may be a new play.
void leavePlayFor(Scene* (*buildScene)()) {
    // With no play in the chosen mode the request is dropped and no scene is built.
    if (!PlayScene::ofChosenMode()) return;
    if (ManagerGame::isActionPuzzle) {
        ActionPuzzleScene::clearInstance();
    } else {
        GameScene::clearInstance();
    }
    stage().replaceScene(buildScene(), kFadeSeconds);
}

}  // namespace

PopupLayer* PopupLayer::createPopup(ccTypePopup type) {
    auto* popup = make<PopupLayer>();
    popup->type = type;
    // MenuScene looks for this tag to keep a second popup from opening over the first.
    popup->setTag(kTagPopup);
    popup->open();
    return popup;
}

void PopupLayer::open() {
    switch (type) {
        case kTypePopupPauseGame:
            initPauseGame();
            break;
        case kTypePopupExitGame:
            initExitGame();
            break;
        case kTypePopupUpdateGame:
            initUpdateGame();
            break;
        case kTypePopupWinGamePuzzle:
            after(kWinPanelDelay, &PopupLayer::initWinGamePuzzle);
            // isWinAdDue also counts the win, so it must be called exactly once for each win
            // popup.
            if (isWinAdDue()) showAdFullScreen();
            break;
        case kTypePopupWinGameActionPuzzle:
            after(kWinPanelDelay, &PopupLayer::initWinGamePuzzle);
            if (isWinAdDue()) after(kAdDelay, &PopupLayer::showAdFullScreen);
            break;
        case kTypePopupGameOverPuzzle:
        case kTypePopupGameOverActionPuzzle:
            after(kLossPanelDelay, &PopupLayer::initGameOverPuzzle);
            // A loss asks for an advertisement every time and leaves the win count alone.
            after(kAdDelay, &PopupLayer::showAdFullScreen);
            break;
        case kTypePopupGameOverArcade:
            after(kLossPanelDelay, &PopupLayer::initGameOverArcade);
            after(kAdDelay, &PopupLayer::showAdFullScreen);
            break;
    }
}

void PopupLayer::after(float seconds, Handler handler) {
    // Until this fires for a result, panel is still null, although the popup already takes
    // touches.
    scheduleOnce(seconds, std::bind_front(handler, this));
}

// Wins 1 and 2 after a reset give false, wins 3 and 4 depend on the draw, and win 5 is certain.
// The draw comes first in the test, so the fifth win uses up a random number too.
bool PopupLayer::isWinAdDue() {
    int& wins = ManagerGame::countFinishedLevelPlay;
    if (++wins <= kWinsWithoutAd) return false;
    const bool due = chance().below(kAdOdds) == 0 || wins >= kWinsUntilCertainAd;
    if (due) wins = 0;
    return due;
}

void PopupLayer::onEnter() {
    // What was held when the popup came belongs to what it covers: an aim must not fire behind it.
    input().cancelAllTouches();
    input().listen(*this, TouchListener{.priority = kPriorityPopupLayer,
                                        .began = [this](Vec2 point) { return onTouchBegan(point); }});
}

bool PopupLayer::onTouchBegan(Vec2 point) {
    if (promo) {
        // The content size is unscaled: a 640 by 320 picture at scale 0.5 answers touches over 320
        // by 160.
        const Size shown{promo->contentSize().width * promo->scale().x,
                         promo->contentSize().height * promo->scale().y};
        if (Rect::centredOn(promo->position(), shown).contains(fromWorld(point))) callBackMoreGame();
    }
    // Claimed even when nothing was hit, which is what makes the popup modal.
    return true;
}

void PopupLayer::callbackReturnGame() {
    // Only the panel shrinks, to a tenth in 0.08 seconds; the veil goes when the whole popup is
    // removed.
    panel->run(sequence(scaleTo(0.08f, 0.1f), call([this] { hideShowLayer(); })));
}

void PopupLayer::hideShowLayer() {
    removeFromParent();
}

void PopupLayer::callbackReturnResumeGame() {
    callbackReturnGame();
    // The play is told to resume as soon as the panel begins to shrink, not once the popup has
    // gone.
    if (PlayScene* play = PlayScene::ofChosenMode()) play->handleResumeGame();
}

void PopupLayer::confirmResetGame() {
    leavePlayFor(ManagerGame::isActionPuzzle ? ActionPuzzleScene::createScene : GameScene::createScene);
}

void PopupLayer::confirmResetGameFromPauseGame() {
    showAdFullScreen();
    // Replaying from the pause panel has just asked for an advertisement, so the count of wins
    // starts over.
    ManagerGame::countFinishedLevelPlay = 0;
    confirmResetGame();
}

// Level indexes start at 0: of ten levels, index 8 has a next one and index 9 has none. Arcade
// play raises neither flag tested here and gets false.
bool PopupLayer::hasNextLevel() {
    if (ManagerGame::isPuzzleGame) return ManagerGame::mLevelGamePlay < kPuzzleLevelCount - 1;
    return ManagerGame::isActionPuzzle && ManagerGame::mLevelActionPuzzle < kActionPuzzleLevelCount - 1;
}

void PopupLayer::callBackNextLevel() {
    if (!hasNextLevel()) return;
    // hasNextLevel has shown that one of the two puzzle modes is on, so the second index may stand
    // for "not puzzle". It must move before the new play is built.
    ++(ManagerGame::isPuzzleGame ? ManagerGame::mLevelGamePlay : ManagerGame::mLevelActionPuzzle);
    confirmResetGame();
}

void PopupLayer::callBackSceneLevel() {
    leavePlayFor(ManagerGame::isActionPuzzle ? LevelSceneActionPuzzle::scene : LevelScene::scene);
}

void PopupLayer::callBackMenuGame() {
    // Raised before leavePlayFor, which builds the menu within the call, and MenuScene::create
    // reads the flag there.
    MenuScene::isBackFromGamePlay = true;
    leavePlayFor(MenuScene::scene);
}

void PopupLayer::confirmExitGame() {
    CallBackNativeAd::getInstance()->exitGame();
}

void PopupLayer::callbackRateGame() {
    CallBackNativeAd::getInstance()->rateGame();
}

void PopupLayer::callbackTopScore() {
    CallBackNativeAd::getInstance()->topScore();
}

void PopupLayer::callBackMoreGame() {
    CallBackNativeAd::getInstance()->moreGame();
}

void PopupLayer::showAdFullScreen() {
    CallBackNativeAd::getInstance()->showAdFullScreen();
}

void PopupLayer::callbackSoundGame() {
    SoundGame::playSoundClick();
    // The effects volume itself is the state of the switch: 0 turns sound on, anything else turns
    // it off.
    setSoundOn(audio().effectsVolume() == 0);
}

// Serves the button and also the building of the pause panel, where it gives the toggle its first
// picture. The toggle is found by tag in panel, so panel must exist.
void PopupLayer::setSoundOn(bool on) {
    if (auto* toggle = dynamic_cast<MButton*>(panel->childByTag(kTagSoundToggle))) {
        on ? toggle->setState1() : toggle->setState2();
    }
    const float volume = on ? 1 : 0;
    audio().setEffectsVolume(volume);
    audio().setMusicVolume(volume);
}

}  // namespace zelvor
