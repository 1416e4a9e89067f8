/*
 * Takes a snapshot of the running game and turns it into plain values. `observe` gathers the
 * popups on the running layer first, since they help to name the scene, and then reads the play if
 * that layer is a play scene. The figures come partly from the scene's objects and partly from the
 * statics of `ManagerGame`. Nothing here steps the engine.
 */
#include "harness/GameState.h"

#include <algorithm>

#include "actionpuzzle/ActionPuzzleScene.h"
#include "actionpuzzle/LevelSceneActionPuzzle.h"
#include "play/GameScene.h"
#include "state/ManagerGame.h"
#include "ui/LevelScene.h"

namespace zelvor {
namespace {

std::vector<PlayState::Ball> observeBalls(const BallField& field) {
    std::vector<PlayState::Ball> balls;
    for (const FieldBall* ball : field.ballsInGrids()) {
        const Cell cell = ball->getIndexBallInArr();
        const auto* item = dynamic_cast<const ItemActionPuzzle*>(ball);
        balls.push_back({field.screenRowOf(cell), cell.column,
                         item ? item->getTypeItemActionBall() : kTypeItemBallNormal,
                         ball->getIndexBallSprite()});
    }
    // Only rows are compared; being stable, the sort keeps the balls of one row in the order the
    // field gave them.
    std::ranges::stable_sort(balls, {}, &PlayState::Ball::screenRow);
    return balls;
}

PlayState observePlay(const PlayScene& scene) {
    PlayState play;
    play.finished = ManagerGame::isFinishedGame;
    play.flying = scene.getShot()->isMovingBall();
    play.loaded = scene.getShot()->getIndexBallSprite();
    play.next = scene.getNextBall()->getIndexBallSprite();
    play.balls = observeBalls(dynamic_cast<const BallField&>(*scene.getField()));
    // The count is read off the label. Without a label `shots` stays unset, and a text that does
    // not begin with a number makes `stoi` throw.
    if (const Label* label = scene.getShotsLabel()) play.shots = std::stoi(label->text());

    if (const auto* action = dynamic_cast<const ActionPuzzleScene*>(&scene)) {
        play.level = ManagerGame::mLevelActionPuzzle + 1;
        const auto& field = dynamic_cast<const TargetBallActionPuzzle&>(*scene.getField());
        play.score = field.getScore().points;
        play.birds = field.getBirdsLeft();
        // Once the win popup is up, a late bonus ball may still move the bar, but earns nothing.
        play.stars = scene.childByTag(kTagPopup) && play.finished ? scene.getCountStarPuzzleGame()
                                                                  : action->getStarLevelPlay();
    } else if (ManagerGame::isPuzzleGame) {
        // Stored from 0 but reported from 1: a stored 4 is level 5.
        play.level = ManagerGame::mLevelGamePlay + 1;
        play.stars = scene.getCountStarPuzzleGame();
    } else {
        play.score = scene.getField()->GetScoreGame();
    }
    return play;
}

// Puzzle and arcade share one layer type, so the flag tells them apart. The update popup names the
// scene only when it is the sole popup; with a second one the answer is "menu".
std::string nameOfScene(const std::vector<ccTypePopup>& popups) {
    if (runningLayer<LevelScene>()) return "puzzle-select";
    if (runningLayer<LevelSceneActionPuzzle>()) return "action-map";
    if (runningLayer<ActionPuzzleScene>()) return "action";
    if (runningLayer<GameScene>()) return ManagerGame::isPuzzleGame ? "puzzle" : "arcade";
    return popups == std::vector{kTypePopupUpdateGame} ? "update" : "menu";
}

void describe(const PlayState& play, ValueMap& members) {
    members.insert(
        {{"finished", play.finished}, {"flying", play.flying}, {"loaded", play.loaded}, {"next", play.next}});
    for (const auto& [name, number] : {std::pair{"level", play.level},
                                       {"shots", play.shots},
                                       {"score", play.score},
                                       {"birds", play.birds},
                                       {"stars", play.stars}}) {
        // Tests whether the optional is set, not its number: 0 stars are written as 0, while an
        // unset figure gets no key.
        if (number) members[name] = *number;
    }
    ValueList balls;
    // The names bind in the order of the fields of `Ball`, so reordering those would change the
    // output without a compile error.
    for (const auto& [row, column, kind, colour] : play.balls) {
        balls.emplace_back(ValueList{row, column, int{kind}, colour});
    }
    members["balls"] = balls;
}

}  // namespace

GameState GameState::observe() {
    GameState state;
    for (const auto& child : runningLayer()->children()) {
        if (const auto* popup = dynamic_cast<const PopupLayer*>(child.get())) {
            state.popups.push_back(popup->getType());
        }
    }
    state.scene = nameOfScene(state.popups);
    if (const auto* scene = runningLayer<PlayScene>()) state.play = observePlay(*scene);
    return state;
}

ValueMap GameState::toValue() const {
    ValueList kinds;
    for (const ccTypePopup kind : popups) kinds.emplace_back(int{kind});
    ValueMap members{{"scene", scene}, {"popups", kinds}};
    if (play) describe(*play, members);
    return members;
}

}  // namespace zelvor
