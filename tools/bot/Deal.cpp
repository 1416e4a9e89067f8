/*
 * Plays a level through the harness and notes each action as a script line, so that the same play
 * can be repeated. A deal seeds the chance, starts the level, then shoots and waits in turn until
 * a popup ends it. Seed, shots and script stay with the deal, but the win and the stars are read
 * from whatever scene is running, so ask for them before another deal starts.
 */
#include "bot/Deal.h"

#include "play/BallField.h"
#include "state/ManagerGame.h"

namespace zelvor {
namespace {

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
    // An empty field gives the same place at each look, and so counts as resting.
    return balls.empty() ? Vec2{} : field.toWorld(balls.front()->position());
}

}  // namespace

Deal::Deal(Harness& game, Level level, int seed)
    : game_(game), seed_(seed), script_("seed " + std::to_string(seed) + "\nstart " + level.name() + "\n") {
    // Seeding comes before the start, here as in the script, so that what the start draws follows
    // from the seed.
    chance().seed(static_cast<std::uint32_t>(seed));
    game_.start(level.campaign.mode, level.number);
    if (!runningLayer<PlayScene>()) throw std::runtime_error("the game refuses " + level.name());
}

void Deal::shoot(Shot shot) {
    if (shot.swapFirst) {
        const Vec2 swap = PlayScene::kSwapPlace;
        game_.tap(swap);
        script_ +=
            "tap " + std::to_string(std::lround(swap.x)) + " " + std::to_string(std::lround(swap.y)) + "\n";
    }
    game_.fire(static_cast<float>(shot.degrees));
    script_ += "fire " + std::to_string(shot.degrees) + "\n";
    shots_.push_back(shot);
    wait();
}

void Deal::wait() {
    int steps = 0;
    // Looks at least once. A field that moves during two glances and rests in the third adds 18
    // frames to the script. Once the game is finished, only the popup ends the wait.
    for (bool waiting = true; waiting; steps += kGlanceSteps) {
        const Vec2 before = placeOfField();
        game_.frames(kGlanceSteps);
        waiting = ManagerGame::isFinishedGame ? !popup() : placeOfField() != before;
    }
    script_ += "frames " + std::to_string(steps) + "\n";
}

bool Deal::playOut() {
    while (!popup()) shoot(chooseShot(scene()));
    return isWon();
}

bool Deal::isWon() const {
    return popup() && (popup()->getType() == kTypePopupWinGamePuzzle ||
                       popup()->getType() == kTypePopupWinGameActionPuzzle);
}

int Deal::stars() const {
    return scene().getCountStarPuzzleGame();
}

std::optional<Deal> findWin(Harness& game, Level level, int leastStars) {
    for (int seed = 1; seed <= kDealsPerLevel; ++seed) {
        Deal deal(game, level, seed);
        if (deal.playOut() && deal.stars() >= leastStars) return deal;
    }
    return std::nullopt;
}

}  // namespace zelvor
