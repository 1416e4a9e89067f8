/*
 * Builds the main menu or the bare update screen, and carries out the menu's buttons. Before the
 * buttons appear, create() resets the mode and the win count in ManagerGame and settles a first
 * run. The mode buttons all pass through startMode, which lets one scene change through. The
 * rating prompt is a round trip: a popup raises isBackFromGamePlay, create() schedules the prompt,
 * the host is asked over the bridge, and its reply is written to the settings.
 */
#include "ui/MenuScene.h"

#include "actionpuzzle/LevelSceneActionPuzzle.h"
#include "engine/bridge/MessageBridge.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "engine/storage/Settings.h"
#include "play/GameScene.h"
#include "services/CallBackNativeAd.h"
#include "services/DownloadLinkImageGame.h"
#include "services/HostMessages.h"
#include "state/ManagerGame.h"
#include "state/SettingKeys.h"
#include "ui/Layout.h"
#include "ui/LevelScene.h"
#include "ui/PopupLayer.h"

namespace zelvor {
namespace {

constexpr float kPressedScale = 0.95f;

// The saved marks of an installation that has been set up, and of a player who has chosen to rate.
constexpr int kInitialisedMark = 12;
constexpr int kRatedMark = 6;

constexpr int kModeStartsBeforePrompt = 10;
constexpr float kPromptDelaySeconds = 1;
constexpr const char* kRateGroup = "RateGameSelectors";

}  // namespace

Scene* MenuScene::scene() {
    return Scene::holding(create());
}

Scene* MenuScene::sceneUpdateGame() {
    return Scene::holding(createUpdateGame());
}

MenuScene* MenuScene::create() {
    auto* menu = make<MenuScene>();
    ManagerGame::resetTypeGame();
    // PopupLayer::isWinAdDue counts from here, so a visit to the menu brings two more wins without
    // an advertisement.
    ManagerGame::countFinishedLevelPlay = 0;
    prepareFirstRun();
    menu->initScene();
    DownloadLinkImageGame::getInstance();
    // The flag is lowered before the second test, so a return on which no prompt is due does not
    // leave it raised for a later menu.
    if (std::exchange(isBackFromGamePlay, false) && isShowRateGame()) {
        menu->scheduleOnce(kPromptDelaySeconds, [menu] { menu->handleRequestRateGame(); });
    }
    return menu;
}

MenuScene* MenuScene::createUpdateGame() {
    auto* screen = make<MenuScene>();
    // The popup's tag also stops the key from onEnter from opening the exit popup here.
    screen->addChild(PopupLayer::createPopup(kTypePopupUpdateGame));
    return screen;
}

void MenuScene::prepareFirstRun() {
    // Settings that may not be read do not say that this is a first run, and a fresh start wipes the stars.
    if (settings().isWithheld() || settings().getInt(setting::kInitialised) == kInitialisedMark) return;
    // Nor do damaged ones: they are lost, and the stars are still the player's.
    if (settings().wasDamaged()) {
        ManagerGame::reopenPuzzleLevelsFromStars();
    } else {
        ManagerGame::resetCountStarAllLevel();
    }
    // Written after the stars are dealt with, so a run cut short before this point repeats the
    // setup.
    settings().setInt(setting::kInitialised, kInitialisedMark);
    settings().flush();
}

void MenuScene::initScene() {
    struct Entry {
        const char* frame;
        Vec2 position;
        int priority;
        void (MenuScene::*action)();
    };
    static constexpr Entry kEntries[] = {
        {"button_classic.png", {240, 520}, kPriorityScreenButton, &MenuScene::callbackClassicGame},
        {"button_puzzle.png", {240, 640}, kPriorityScreenButton, &MenuScene::callbackPuzzleGame},
        {"button_survival.png", {240, 400}, kPriorityScreenButton, &MenuScene::callbackSurvivalGame},
        {"button_quit.png", {90, 260}, kPriorityMenuSideButton, &MenuScene::callbackQuitGame},
        {"button_rate.png", {240, 180}, kPriorityMenuSideButton, &MenuScene::callbackRateGame},
        {"button_topscore_menu.png", {390, 260}, kPriorityMenuSideButton, &MenuScene::callbackTopScore},
    };

    addBackground(*this, kBackground);
    for (const auto& [frame, place, priority, action] : kEntries) {
        addChild(
            makeButton({frame, place, priority, 1, kPressedScale, kZButton}, std::bind_front(action, this)));
    }
}

void MenuScene::onEnter() {
    input().listen(*this, KeyListener{kPriorityKeyboard, [this] { callbackQuitGame(); }});
}

void MenuScene::startMode(bool& modeFlag, Scene* (*buildScene)()) {
    // modeChosen is not lowered again in this class, so a second press during the fade is dropped.
    if (std::exchange(modeChosen, true)) return;
    ManagerGame::chooseMode(modeFlag);
    // The builder comes as a function, so the scene is made only past the guard and with the mode
    // already chosen.
    stage().replaceScene(buildScene(), kScreenFadeSeconds);
}

void MenuScene::callbackClassicGame() {
    // This button raises isPuzzleGame, while the puzzle button raises isActionPuzzle: follow the
    // flags, not the button names, into PopupLayer.
    startMode(ManagerGame::isPuzzleGame, LevelScene::scene);
}

void MenuScene::callbackPuzzleGame() {
    startMode(ManagerGame::isActionPuzzle, LevelSceneActionPuzzle::scene);
}

void MenuScene::callbackSurvivalGame() {
    startMode(ManagerGame::isArcadeGame, GameScene::createScene);
}

void MenuScene::callbackQuitGame() {
    if (!childByTag(kTagPopup)) addChild(PopupLayer::createPopup(kTypePopupExitGame));
}

void MenuScene::callbackRateGame() {
    CallBackNativeAd::getInstance()->rateGame();
}

void MenuScene::callbackTopScore() {
    CallBackNativeAd::getInstance()->topScore();
}

bool MenuScene::isShowRateGame() {
    // Without the rated mark, 9 stored starts give false and 10 give true; with it, the count no
    // longer matters.
    return settings().getInt(setting::kRatePrompt) != kRatedMark &&
           settings().getInt(setting::kModeStarts) >= kModeStartsBeforePrompt;
}

void MenuScene::handleRequestRateGame() {
    // The handler goes in first, so that a reply which comes at once still finds it.
    bridge().addReplyHandler(kRateGroup, message::kRateReply, callBackRequestGame, *this);
    bridge().send({message::kRatePrompt, ValueMap()});
}

// A choice to rate ends the prompts, and a reminder asks for ten more starts. Another answer saves
// nothing, so the next return from play may prompt again.
void MenuScene::callBackRequestGame(Node* /*menu*/, const Value& reply) {
    const std::string answer = reply[message::kRateReplyKey].asText();
    if (answer == message::kAnswerRate) {
        settings().setInt(setting::kRatePrompt, kRatedMark);
        settings().flush();
    } else if (answer == message::kAnswerRemind) {
        settings().setInt(setting::kModeStarts, 0);
        settings().flush();
    }
    // Removed whatever the answer, so the next prompt does not add a second handler beside this
    // one.
    bridge().removeGroup(kRateGroup);
}

}  // namespace zelvor
