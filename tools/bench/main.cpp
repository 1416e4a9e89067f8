// Measures the game beside a bare SDL program, and prints a line "name value" for each figure.

#include <iostream>
#include <map>
#include <span>

#include "app/ApplicationShell.h"
#include "bench/Child.h"
#include "bench/Measuring.h"
#include "bench/Scenarios.h"
#include "harness/TemporaryDirectory.h"
#include "harness/Usage.h"

namespace zelvor {
namespace {

constexpr int kLaunches = 15;
constexpr const char* kUsage = R"(usage: zelvor-bench
Measures the game beside a bare SDL program, and prints a line "name value" for each figure. It needs Xvfb, and
a display: without one, run xvfb-run -a zelvor-bench. It runs each measurement in a child of its own, as
zelvor-bench SCENARIO SAVES.)";

void playScenario(const std::string& name, const Path& saves) {
    const std::map<std::string, void (*)(const Path&)> scenarios{{"launch", showFirstFrame},
                                                                 {"frames", timeFrames},
                                                                 {"cpu-frames", timeFramesOnTheProcessor},
                                                                 {"screens", timeLevelScreens},
                                                                 {"tour", tourScenes}};
    const auto scenario = scenarios.find(name);
    if (scenario == scenarios.end()) throw std::runtime_error(kUsage);
    scenario->second(saves);
}

Size windowAt(float zoom) {
    return {kDesignSize.width * zoom, kDesignSize.height * zoom};
}

ChildRun runBareWindow(float zoom) {
    const auto [width, height] = windowAt(zoom);
    return runChild("zelvor-bench-bare", {std::to_string(width), std::to_string(height)});
}

void measureAll() {
    setenv("SDL_RENDER_VSYNC", "0", 1);  // waiting for the display is nobody's cost
    const TemporaryDirectory saves;
    const auto runScenario = [&](const char* name) { return runChild("zelvor-bench", {name, saves.path()}); };

    std::cout << runScenario("frames").output;
    // Each processor-only frame waits twice for the X server. With the server on another processor, this one
    // idles through every wait, and what that costs the work after it (in caches, and on a virtual machine in
    // a processor lent to others meanwhile) changes with whatever else the machine is doing: it took the
    // ratio up and down by 0.05 from run to run. With a server of the scenario's own on the same processor,
    // each wait hands the processor straight to the server and back.
    const ChildRun processorFrames =
        runChildBesideItsOwnServer("zelvor-bench", {"cpu-frames", saves.path()}, windowAt(kLargeZoom));
    std::cout << processorFrames.output << runScenario("screens").output;

    std::vector<double> ratios;
    std::vector<double> waits;
    for (int launch = 0; launch < kLaunches; ++launch) {
        const ChildRun run = runScenario("launch");
        ratios.push_back(run.secondsToFirstLine / runBareWindow(kWindowZoom).secondsToFirstLine);
        waits.push_back(figureIn(run.output, "play_animation_wait_ms"));
    }
    printFigure("start_ratio", median(ratios));
    printFigure("play_animation_wait_ms", median(waits));

    const ChildRun tour = runScenario("tour");
    printFigure("memory_over_mb", tour.peakMegabytes - runBareWindow(kLargeZoom).peakMegabytes);
    std::cout << tour.output;
}

/// With no arguments it measures everything; with two it is one of its own children.
void run(std::span<char*> arguments) {
    if (arguments.empty()) {
        measureAll();
    } else if (arguments.size() == 2) {
        playScenario(arguments[0], arguments[1]);
    } else {
        throw std::runtime_error(kUsage);
    }
}

}  // namespace
}  // namespace zelvor

int main(int argumentCount, char** arguments) {
    const std::span<char*> words(arguments + 1, arguments + argumentCount);
    if (zelvor::printUsageIfAsked(words, zelvor::kUsage)) return EXIT_SUCCESS;
    try {
        zelvor::run(words);
        return EXIT_SUCCESS;
    } catch (const std::exception& fault) {
        std::cerr << "zelvor-bench: " << fault.what() << '\n';
        return EXIT_FAILURE;
    }
}
