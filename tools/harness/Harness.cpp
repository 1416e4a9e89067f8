/*
 * Runs the real game inside this process and moves its clock only by stepping the engine. The
 * constructor takes the save folder, resets the game's statics and launches; after that `start`
 * swaps in a play, and `tap`, `back` and `fire` feed in input and step the time it needs. What the
 * game sends and the sounds it plays come back through callbacks that fill two lists, which the
 * caller empties.
 */
#include "harness/Harness.h"

#include "actionpuzzle/ActionPuzzleScene.h"
#include "app/ApplicationShell.h"
#include "play/GameScene.h"
#include "state/ManagerGame.h"
#include "ui/MenuScene.h"

namespace zelvor {
namespace {

constexpr float kAimDistance = 300;

/// The game's statics last as long as the process, and one process launches many games.
void forgetEarlierGames() {
    ManagerGame::isFinishedGame = false;
    ManagerGame::isStartGamePuzzleFromLevel = false;
    ManagerGame::mLevelGamePlay = 0;
    ManagerGame::mLevelActionPuzzle = ManagerGame::kNoActionPuzzleLevel;
    MenuScene::isBackFromGamePlay = false;
}

// Levels come in counted from 1 and are stored from 0, so level 1 is stored as 0. Arcade ignores
// the level.
Scene* buildPlay(Mode mode, int level) {
    if (mode == Mode::Arcade) {
        ManagerGame::chooseMode(ManagerGame::isArcadeGame);
        return GameScene::createScene();
    }
    ManagerGame::enterLevelScreen();
    if (mode == Mode::Puzzle) {
        ManagerGame::chooseMode(ManagerGame::isPuzzleGame);
        ManagerGame::mLevelGamePlay = level - 1;
        return GameScene::createScene();
    }
    ManagerGame::chooseMode(ManagerGame::isActionPuzzle);
    ManagerGame::mLevelActionPuzzle = level - 1;
    return ActionPuzzleScene::createScene();
}

}  // namespace

// Directories are made anew and only files are linked, so removing a link and writing a file in
// its place leaves the build's own alone. The parent of `directory` has to exist, and a link
// already there makes this throw.
Path linkResources(const Path& directory) {
    namespace fs = std::filesystem;
    const Path built = builtResources();
    fs::create_directory(directory);
    for (const auto& entry : fs::recursive_directory_iterator(built)) {
        const Path twin = directory / entry.path().lexically_relative(built);
        if (entry.is_directory()) {
            fs::create_directory(twin);
        } else {
            fs::create_symlink(entry, twin);
        }
    }
    return directory;
}

// Called while `engine_` is being built. The callbacks fill `sent_` and `sounds_`, so these, like
// `saveLock_`, have to be declared before `engine_`: they are then ready before it and outlive it.
EngineOptions Harness::hostOptions(const Options& options) {
    EngineOptions host{options.resourceDirectory, std::nullopt};
    host.keepSavesIn(saveLock_);
    host.hostEntry = [this](const std::string& text) { sent_.push_back(text); };
    host.opensLink = options.opensLink;
    host.audio.useDevice = false;
    host.audio.onEffect = [this](const std::string& file) { sounds_.push_back(file); };
    host.network = options.network;
    return host;
}

Harness::Harness(const Options& options, std::unique_ptr<View> view)
    : saveLock_(options.dataDirectory), engine_(hostOptions(options)) {
    forgetEarlierGames();
    initialiseGame();
    engine_.setView(std::move(view));
    engine_.launch();
}

void Harness::start(Mode mode, int level) {
    GameScene::clearInstance();
    ActionPuzzleScene::clearInstance();
    stage().replaceScene(buildPlay(mode, level), kScreenFadeSeconds);
    finishFade();
    while (runningLayer<PlayScene>() && ManagerGame::isFinishedGame) engine_.step();
}

void Harness::frames(int steps) {
    for (int step = 0; step < steps; ++step) engine_.step();
}

void Harness::finishFade() {
    while (stage().isFading()) engine_.step();
}

void Harness::tap(Vec2 point) {
    input().touchBegan(0, point);
    input().touchEnded(0, point);
    engine_.step();
}

void Harness::back() {
    input().backKeyReleased();
    engine_.step();
}

// The angle is measured from the y axis: 0 adds 300 to y alone, and 30 adds 150 to x and about 260
// to y.
Vec2 Harness::aimPoint(float degrees) const {
    // A hair inside the limit, which rounding might otherwise put out of reach.
    if (std::abs(degrees) == ControlPlayer::maxAngle) degrees *= 0.99999f;
    const auto* scene = runningLayer<PlayScene>();
    if (!scene) throw std::runtime_error("there is no gun on this screen");
    const float radians = degrees * kRadiansPerDegree;
    return scene->getGun()->position() + Vec2{std::sin(radians), std::cos(radians)} * kAimDistance;
}

void Harness::fire(float degrees) {
    tap(aimPoint(degrees));
    // The layer is looked up anew for each step, since a step may replace the scene; the loop then
    // ends instead of using a stale pointer.
    const auto isFlying = [] {
        const auto* scene = runningLayer<PlayScene>();
        return scene && scene->getShot()->isMovingBall() && !ManagerGame::isFinishedGame;
    };
    while (isFlying()) engine_.step();
}

}  // namespace zelvor
