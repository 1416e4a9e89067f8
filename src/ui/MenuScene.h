#pragma once

#include "Common.h"
#include "engine/core/Value.h"
#include "engine/scene/Node.h"

namespace zelvor {

/// The main menu. Bare but for the update popup, it is also the update screen, which has no way back.
class MenuScene : public Layer {
public:
    /// Set by the popups on the way home: only then may the next menu ask for a rating.
    static inline bool isBackFromGamePlay = false;
    static constexpr const char* kBackground = "bg_home.jpg";

    static Scene* scene();
    static Scene* sceneUpdateGame();
    static MenuScene* create();
    static MenuScene* createUpdateGame();

private:
    static void prepareFirstRun();
    static bool isShowRateGame();
    static void callBackRequestGame(Node* menu, const Value& reply);

    void initScene();
    void onEnter() override;
    void handleRequestRateGame();

    void startMode(bool& modeFlag, Scene* (*buildScene)());
    void callbackClassicGame();
    void callbackPuzzleGame();
    void callbackSurvivalGame();
    void callbackQuitGame();
    void callbackRateGame();
    void callbackTopScore();

    bool modeChosen = false;
};

}  // namespace zelvor
