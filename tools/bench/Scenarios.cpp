#include "bench/Scenarios.h"

#include <unistd.h>

#include <fstream>
#include <iostream>
#include <thread>

#include "actionpuzzle/LevelSceneActionPuzzle.h"
#include "app/ApplicationShell.h"
#include "bench/BareRenderer.h"
#include "bench/Measuring.h"
#include "engine/core/Time.h"
#include "engine/sdl/Window.h"
#include "harness/Harness.h"
#include "state/ManagerGame.h"
#include "ui/LevelScene.h"
#include "ui/MenuScene.h"

namespace zelvor {
namespace {

/// By then four rows have come down; two more would end the play.
constexpr int kStepsToFullField = 39 * kStepsPerSecond;
constexpr unsigned kDeals = 20;
/// A frame costs the processor some 50 microseconds, against some 12 milliseconds when it is drawn too, and
/// the ratio of twenty deals' frames still wanders by 0.04 with whatever else the machine is doing; a few
/// seconds of them settle it.
constexpr unsigned kProcessorDeals = 400;
constexpr int kBuilds = 31;
constexpr int kWarmUpChanges = 100;
constexpr int kAllChanges = 1000;
/// The quickest way from the menu into a play goes through a fade, and only then can a ball pop.
constexpr auto kEarliestPlayAnimation = std::chrono::duration<double>(kScreenFadeSeconds);
constexpr auto kStep = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
    std::chrono::duration<double>(kStepSeconds));
/// A frame of each sheet that is decoded only once the menu has been shown.
constexpr const char* kPlayAnimationFrames[] = {"chick_anim_0.png", "red_anim_0.png"};

Harness launchInLargeWindow(const Path& saves) {
    return Harness({saves}, std::make_unique<Window>("Zelvor", kDesignSize, kLargeZoom, SurfaceAttributes()));
}

void showFrame() {
    view()->show(Engine::get().draw());
}

/// Goes on stepping and drawing the menu as the frame loop would, until a play could first show an animation,
/// and then draws one from each of the sheets that were held back. Returns how much longer that frame took
/// than the menu's: the time that the quickest of plays would wait for them.
double waitForPlayAnimations() {
    const auto start = std::chrono::steady_clock::now();
    std::vector<double> plainFrames;
    for (auto next = start; next - start < kEarliestPlayAnimation; next += kStep) {
        std::this_thread::sleep_until(next);
        Engine::get().step();
        plainFrames.push_back(secondsFor(showFrame));
    }
    DrawList list = Engine::get().draw();
    for (const char* name : kPlayAnimationFrames) {
        const FramePtr frame = frameCache().frame(name);
        list.add({}, frame->bounds, &frame->texture, frame->area, {}, 0);
    }
    return std::max(0.0, secondsFor([&] { view()->show(list); }) - median(plainFrames));
}

/// Makes both level screens as large as they get.
void winEverything() {
    ManagerGame::saveCountStarWithLevel(std::vector(kPuzzleLevelCount, 3), 0, 3);
    ManagerGame::saveCountStarActionPuzzleWithLevel(std::vector(kActionPuzzleLevelCount, 3), 0, 3);
}

double residentMegabytes() {
    long mappedPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// One change of scene on a round of all six screens, with a shot in each play.
void changeScene(Harness& game, int change) {
    constexpr Scene* (*kScreens[])() = {MenuScene::scene, LevelScene::scene, LevelSceneActionPuzzle::scene};
    constexpr Mode kModes[] = {Mode::Puzzle, Mode::Action, Mode::Arcade};
    const int lap = change / 2;
    if (change % 2 == 0) {
        stage().replaceScene(kScreens[lap % std::ssize(kScreens)](), kScreenFadeSeconds);
        game.finishFade();
    } else {
        game.start(kModes[lap % std::ssize(kModes)], lap % kActionPuzzleLevelCount + 1);
        game.fire(0);
    }
    showFrame();
    game.takeSent();
    game.takeSounds();
}

}  // namespace

void printFigure(const char* name, double value) {
    std::cout << name << ' ' << std::fixed << value << std::endl;
}

void showFirstFrame(const Path& saves) {
    initialiseGame();
    Engine engine({builtResources(), saves});
    engine.launch();
    engine.window()->setIcon("icon.png");
    engine.step();
    showFrame();
    std::cout << "shown" << std::endl;
    printFigure("play_animation_wait_ms", waitForPlayAnimations() * kMillisecondsPerSecond);
}

namespace {

struct FrameTimes {
    double ratio;
    double logicShare;
};

/// The game's frames, logic and all, against the bare program's drawing of the same quads. Each pair of
/// frames is timed in turn, so that what the machine does meanwhile weighs on both alike.
FrameTimes timeArcadeFrames(const Path& saves, Clock clock, unsigned deals) {
    Harness game = launchInLargeWindow(saves);
    BareRenderer bare(kDesignSize, kLargeZoom);
    std::vector<double> logicSeconds;
    std::vector<double> ratios;
    for (unsigned deal = 0; deal < deals; ++deal) {
        chance().seed(deal);
        game.start(Mode::Arcade);
        game.frames(kStepsToFullField);
        game.tap(game.aimPoint(60));  // the long way, off a wall
        while (GameState::observe().play.value().flying) {
            bare.stepAside();
            // A reading of the thread's clock is a system call of about a microsecond, so a frame, like the
            // bare one, has one on either side; the wall clock, read for next to nothing, times its logic.
            double logic = 0;
            const double frame = secondsFor(
                [&] {
                    logic = secondsFor([&] { game.frames(1); });
                    showFrame();
                },
                clock);
            bare.prepare(Engine::get().draw());
            logicSeconds.push_back(logic);
            ratios.push_back(frame / secondsFor([&] { bare.show(); }, clock));
        }
    }
    return {median(ratios), median(logicSeconds) * kStepsPerSecond};
}

}  // namespace

void timeFrames(const Path& saves) {
    const FrameTimes times = timeArcadeFrames(saves, Clock::Wall, kDeals);
    printFigure("frame_ratio", times.ratio);
    printFigure("logic_share", times.logicShare);
}

void timeFramesOnTheProcessor(const Path& saves) {
    // Mesa's driver that draws nothing, so that only the work of the processor counts. Left to itself it
    // would do its share on a thread of its own, out of sight of this thread's clock.
    setenv("GALLIUM_NOOP", "1", 1);
    setenv("GALLIUM_THREAD", "0", 1);
    // On the wall clock about a third of such a frame is waiting: for the driver's thread to wake, and for
    // the X server, which answers twice a frame and has just had to show the bare program's window. That wait
    // changes from run to run, and it would take the ratio with it.
    printFigure("cpu_frame_ratio", timeArcadeFrames(saves, Clock::Thread, kProcessorDeals).ratio);
}

void timeLevelScreens(const Path& saves) {
    Harness game = launchInLargeWindow(saves);
    winEverything();
    double slower = 0;
    for (const auto build : {LevelScene::scene, LevelSceneActionPuzzle::scene}) {
        std::vector<double> seconds(kBuilds);
        for (double& sample : seconds) {
            sample = secondsFor([&] { stage().replaceScene(build(), kScreenFadeSeconds); });
            game.finishFade();
        }
        slower = std::max(slower, median(seconds));
    }
    printFigure("select_build_frames", slower * kStepsPerSecond);
}

void tourScenes(const Path& saves) {
    Harness game = launchInLargeWindow(saves);
    winEverything();
    int change = 0;
    while (change < kWarmUpChanges) changeScene(game, change++);
    const double warm = residentMegabytes();
    while (change < kAllChanges) changeScene(game, change++);
    printFigure("memory_growth_mb", residentMegabytes() - warm);
}

}  // namespace zelvor
