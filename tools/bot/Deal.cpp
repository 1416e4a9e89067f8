#include "bot/Deal.h"

#include "play/BallField.h"
#include "state/ManagerGame.h"

namespace zelvor {
namespace {

constexpr int kSwapX = 361;
constexpr int kSwapY = 92;
/// Between two looks at a field that may be moving.
constexpr int kGlanceSteps = 6;

const PlayScene& scene() {
    return *runningLayer<PlayScene>();
}

const PopupLayer* popup() {
    return dynamic_cast<const PopupLayer*>(scene().childByTag(kTagPopup));
}

/// The balls move as one, so the first tells of all.
Vec2 placeOfField() {
    const auto& field = dynamic_cast<const BallField&>(*scene().getField());
    const auto balls = field.ballsInGrids();
    return balls.empty() ? Vec2{} : field.toWorld(balls.front()->position());
}

}  // namespace

std::string nameOf(Mode mode) {
    return mode == Mode::Puzzle ? "puzzle" : "action";
}

Deal::Deal(Harness& game, Level level, std::uint32_t seed) : game_(game) {
    chance().seed(seed);
    game_.start(level.mode, level.number);
    const std::string name = nameOf(level.mode) + " " + std::to_string(level.number);
    if (!runningLayer<PlayScene>()) throw std::runtime_error("the game refuses " + name);
    script_ = "seed " + std::to_string(seed) + "\nstart " + name + "\n";
}

void Deal::shoot(Shot shot) {
    if (shot.swapFirst) {
        game_.tap({kSwapX, kSwapY});
        script_ += "tap " + std::to_string(kSwapX) + " " + std::to_string(kSwapY) + "\n";
    }
    game_.fire(static_cast<float>(shot.degrees));
    script_ += "fire " + std::to_string(shot.degrees) + "\n";
    shots_.push_back(shot);
    wait();
}

void Deal::wait() {
    int steps = 0;
    for (bool waiting = true; waiting; steps += kGlanceSteps) {
        const Vec2 before = placeOfField();
        game_.frames(kGlanceSteps);
        waiting = ManagerGame::isFinishedGame ? !popup() : placeOfField() != before;
    }
    script_ += "frames " + std::to_string(steps) + "\n";
}

void Deal::playOut() {
    while (!popup()) shoot(chooseShot(scene()));
}

bool Deal::isWon() const {
    return popup() && (popup()->getType() == kTypePopupWinGamePuzzle ||
                       popup()->getType() == kTypePopupWinGameActionPuzzle);
}

int Deal::stars() const {
    return scene().getCountStarPuzzleGame();
}

}  // namespace zelvor
