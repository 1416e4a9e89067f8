/*
 * Holds the one running engine and drives its frames. The loop waits for events, takes the steps
 * that have come due and then draws once, however many steps that was. A step hands over network
 * responses, moves the stage, runs the scheduler and drains the release pool, in that order. The
 * free functions at the end reach the services through the same instance, so they work only while
 * an engine exists.
 */
#include "engine/Engine.h"

#include "engine/Application.h"
#include "engine/sdl/Window.h"

namespace engine {
namespace {

/// Even with nothing to do, wake now and then: a signal need not end the wait for events.
constexpr std::chrono::milliseconds kIdleNap{250};

Engine* instance = nullptr;

}  // namespace

Engine::Services::Services(EngineOptions options)
    : resources(std::move(options.resourceDirectory)),
      saveFiles(std::move(options.saveDirectory), options.writesSaves),
      settings(saveFiles),
      audio(std::move(options.audio)),
      bridge(std::move(options.hostEntry), std::move(options.opensLink)),
      httpClient(std::move(options.network)) {}

Engine::Engine(EngineOptions options) : services_(std::move(options)) {
    // Set only once the services are built, so their constructors cannot use the accessors below.
    instance = this;
}

Engine::~Engine() {
    services_.settings.flush();
    // The window goes before what may wait for a decode in the background, such as the promotion picture's,
    // so that closing the game takes it off the screen at once.
    services_.view.reset();
    // The remaining services are destroyed after this body, so their destructors must not call the
    // accessors.
    instance = nullptr;
}

Engine& Engine::get() {
    return *instance;
}

bool Engine::launch() {
    Application::current().onChooseSurface();
    return Application::current().onLaunch();
}

void Engine::openWindow(const std::string& title, Size size, float zoom) {
    setView(std::make_unique<Window>(title, size, zoom, surface_));
}

// Null when there is no view or it is not a Window; both loops below need one.
Window* Engine::window() const {
    return dynamic_cast<Window*>(services_.view.get());
}

void Engine::runFrameLoop() {
    const auto now = FrameClock::Clock::now;
    while (!quitting_) {
        window()->handleEvents(looping_ ? clock_.timeToNextStep(now()) : kIdleNap);
        const int steps = looping_ ? clock_.takeDueSteps(now()) : 0;
        for (int taken = 0; taken < steps; ++taken) step();
        if (steps > 0) window()->show(draw());
    }
}

// Keeps handling events and drawing, but takes no steps, so the stage and scheduler stand still.
// Without events, the end may be noticed up to 250 ms late.
void Engine::holdUntil(const std::function<bool()>& isOver) {
    while (!quitting_ && !isOver()) {
        if (looping_) window()->show(draw());
        window()->handleEvents(kIdleNap);
    }
    clock_.restart();
}

void Engine::step() {
    // A step can stop the loop: if the first of three due does, the other two return here.
    if (!looping_) return;
    services_.httpClient.deliverResponses();
    services_.stage.step();
    services_.scheduler.step();
    services_.releasePool.drain();
}

DrawList Engine::draw() const {
    return services_.stage.draw(services_.view->designSize());
}

void Engine::enterBackground() {
    // Repeated calls notify the application once, and a return to the foreground counts only after
    // this.
    if (std::exchange(inBackground_, true)) return;
    services_.input.cancelAllTouches();
    Application::current().onBackground();
}

void Engine::enterForeground() {
    if (std::exchange(inBackground_, false)) Application::current().onForeground();
}

void Engine::startFrameLoop() {
    looping_ = true;
    clock_.restart();
}

// clang-format off
Resources& resources()     { return instance->services().resources; }
SaveFiles& saveFiles()     { return instance->services().saveFiles; }
Settings& settings()       { return instance->services().settings; }
Random& chance()           { return instance->services().chance; }
View* view()               { return instance->services().view.get(); }
Fonts& fonts()             { return instance->services().fonts; }
Audio& audio()             { return instance->services().audio; }
FrameCache& frameCache()   { return instance->services().frameCache; }
Scheduler& scheduler()     { return instance->services().scheduler; }
Input& input()             { return instance->services().input; }
MessageBridge& bridge()    { return instance->services().bridge; }
Stage& stage()             { return instance->services().stage; }
ReleasePool& releasePool() { return instance->services().releasePool; }
HttpClient& httpClient()   { return instance->services().httpClient; }
// clang-format on

}  // namespace engine
