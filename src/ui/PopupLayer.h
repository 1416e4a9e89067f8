#pragma once

#include <initializer_list>

#include "ui/Layout.h"

namespace zelvor {

enum ccTypePopup {
    kTypePopupPauseGame,
    kTypePopupExitGame,
    kTypePopupUpdateGame,
    kTypePopupWinGamePuzzle,
    kTypePopupWinGameActionPuzzle,
    kTypePopupGameOverPuzzle,
    kTypePopupGameOverActionPuzzle,
    kTypePopupGameOverArcade,
};

/// A layer with a child of this tag has a popup open.
inline constexpr int kTagPopup = 101;
inline constexpr int kTagSoundToggle = 15;
/// The room above the pause panel's buttons, as wide as the panel. A picture of any shape is fitted into it.
inline constexpr Size kPromotionRoom{320, 320};

/// The game's one modal popup. From the moment it is on stage it takes every touch that its buttons leave,
/// even while its panel is still to come. PopupPanels.cpp says what it shows, PopupLayer.cpp what it does.
class PopupLayer : public Node {
public:
    /// The caller adds the popup to its layer and forgets it.
    static PopupLayer* createPopup(ccTypePopup type);

    ccTypePopup getType() const { return type; }

private:
    using Handler = void (PopupLayer::*)();

    struct PanelButton {
        const char* frame;
        Vec2 position;
        Handler action;
        float restScale = 0.85f;
        float pressedScale = 0.88f;
        const char* pressedFrame = nullptr;
    };

    static bool isWinAdDue();
    static bool hasNextLevel();

    void open();
    void after(float seconds, Handler handler);
    void onEnter() override;
    bool onTouchBegan(Vec2 point);
    void hideShowLayer();

    // Panels
    void initPauseGame();
    void initExitGame();
    void initUpdateGame();
    void initWinGamePuzzle();
    void initGameOverPuzzle();
    void initGameOverArcade();

    // Their parts
    static PanelButton closeButton(Handler action, Vec2 shift = {});
    void initPanel();
    void addPromotion();
    MButton* addButton(const PanelButton& button);
    void addButtons(std::initializer_list<PanelButton> buttons);
    void addGoldStars(int count);
    void setSoundOn(bool on);

    // Button actions
    void callbackReturnResumeGame();
    void callbackReturnGame();
    void confirmResetGame();
    void confirmResetGameFromPauseGame();
    void callBackNextLevel();
    void callBackSceneLevel();
    void callBackMenuGame();
    void confirmExitGame();
    void callbackRateGame();
    void callbackTopScore();
    void callBackMoreGame();
    void callbackSoundGame();
    void showAdFullScreen();

    ccTypePopup type = kTypePopupPauseGame;
    Node* panel = nullptr;
    /// The promotion picture, while the pause panel shows one.
    Sprite* promo = nullptr;
};

}  // namespace zelvor
