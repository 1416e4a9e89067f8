#pragma once

#include "play/BallShooter.h"
#include "play/ControlPlayer.h"
#include "play/PlayEvents.h"
#include "play/TargetBallBase.h"
#include "ui/Layout.h"
#include "ui/PopupLayer.h"

namespace zelvor {

/// What both play scenes do: aim and fire by touch, fly the shot and sweep its way through the field, reload,
/// swap and pause, and show how the play ends.
class PlayScene : public Layer, public PlayEvents {
public:
    static constexpr Vec2 kSwapPlace{361, 92};

    /// The play scene of the mode chosen in the menu; null if none is.
    static PlayScene* ofChosenMode();

    /// The stars of a play that has been won.
    int getCountStarPuzzleGame() const { return countStarPuzzleGame; }
    void setCountStarPuzzleGame(int stars) { countStarPuzzleGame = stars; }

    void handleResumeGame() { field->ResumeGamePlay(); }

    const TargetBallBase* getField() const { return field; }
    const ControlPlayer* getGun() const { return gun; }
    const BallShooter* getShot() const { return shot; }
    const BaseBall* getNextBall() const { return nextBall; }
    /// Null in the arcade mode.
    const Label* getShotsLabel() const { return shotsLabel; }

protected:
    /// Asks for the advertisement that opens the first level started from a level screen.
    static void showOpeningAd();

    // Building, in this order
    /// A play that counts no shots shows no window for a count on the gun's base.
    void addBottomPanels(bool countsShots);
    void addDeathLine();
    MButton* addPauseButton(Vec2 place, float restScale, float pressedScale);
    void addSwapButton();
    void addShotsLabel();
    void addGun(Vec2 place);
    /// Draws the first two colours, so the field must have its balls.
    void addShooterBalls(BallShooter* flyingBall, float boundTop);

    /// Reloads: the waiting ball jumps into the gun, and a new one is drawn.
    void initBallShoot();
    /// The loaded ball shows at the muzzle while the player aims, and in the chamber otherwise.
    void showAiming(bool aiming);

    virtual void flyShot() { shot->handleUpdate(); }
    virtual void onShotFired() {}
    /// The field has taken the shot, or lost it; the gun is not reloaded yet.
    virtual void onShotEnded() {}
    /// The shot's step is over, and all that it touched on the way has been counted.
    virtual void onStepFlown() {}

    // What the field tells
    void handleFinishedGameWin(int stars) final;
    void handleFinishedGameOver() final;
    /// What the mode shows of a win whose stars are kept.
    virtual void showWin() = 0;
    void shotSpent(int shotsLeft) override { setTextCountShootBall(shotsLeft); }
    virtual ccTypePopup lossPopup() const = 0;
    virtual ccTypePopup winPopup() const = 0;
    /// The win sound, and the win panel over the play.
    void ShownPopupWinGame();
    void setTextCountShootBall(int shots) { shotsLabel->setText(std::to_string(shots)); }

    ControlPlayer* gun = nullptr;
    BallShooter* shot = nullptr;
    BaseBall* muzzleBall = nullptr;
    BaseBall* chamberBall = nullptr;
    BaseBall* nextBall = nullptr;
    TargetBallBase* field = nullptr;
    Label* shotsLabel = nullptr;

private:
    void onEnter() override;
    bool isReadyToShoot() const;
    bool onTouchBegan(Vec2 point);
    void onTouchMoved(Vec2 point);
    void onTouchEnded();
    void onTouchCancelled();
    void handlePauseGame();

    void update() override;
    void checkCollissionWithItemTargetBall(Vec2 start, Vec2 end, int direction, float angle);
    void endShot();
    /// Hides the shot, and takes away the pause popup if the play has ended behind it.
    void handleFinishedGame();

    void replaceBallShooter();
    void loadGun(int nextColour);
    void finishedMoveBallForward() { nextBall->setVisible(true); }

    int countStarPuzzleGame = 0;
};

/// Makes a play scene a singleton that takes its pool with it. The engine's scene owns the layer; an old
/// layer may linger through a fade, and leaves a newer play alone when it finally goes.
template <class Self, class Pool>
class PlaySceneSingleton : public PlayScene {
public:
    ~PlaySceneSingleton() override {
        if (instance == this) clearInstance();
    }

    /// The first call makes a layer that is not set up yet.
    static Self* getInstance() {
        if (!instance) instance = make<Self>();
        return static_cast<Self*>(instance);
    }

    static void clearInstance() {
        Pool::clearInstance();
        instance = nullptr;
    }

private:
    static inline PlaySceneSingleton* instance = nullptr;
};

}  // namespace zelvor
