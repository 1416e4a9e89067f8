#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "engine/bridge/MessageBridge.h"
#include "engine/core/FrameClock.h"
#include "engine/core/Random.h"
#include "engine/graphics/Fonts.h"
#include "engine/graphics/View.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/FrameCache.h"
#include "engine/scene/Stage.h"
#include "engine/sdl/Audio.h"
#include "engine/storage/Resources.h"
#include "engine/storage/SaveFolderLock.h"
#include "engine/storage/Settings.h"

namespace engine {

class Window;

/// What the host decides.
struct EngineOptions {
    Path resourceDirectory;
    /// None where there is nowhere to keep the saves.
    std::optional<Path> saveDirectory;
    MessageBridge::HostEntry hostEntry{};
    MessageBridge::LinkQuestion opensLink{};
    AudioOptions audio{};
    NetworkOptions network{};
    /// False where the saves are only read, as when another copy of the game might be writing them.
    bool writesSaves = true;

    /// Keeps the saves in the folder that `lock` was taken on, and writes them only if it holds the folder.
    void keepSavesIn(const SaveFolderLock& lock) {
        saveDirectory = lock.directory();
        writesSaves = lock.isHeld();
    }
};

/// Owns every service and moves time on. The host makes one; everyone else reaches the services through
/// their free functions, such as `stage()` and `settings()`.
class Engine {
public:
    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Flushes the settings, and then closes the view before anything else.
    ~Engine();

    static Engine& get();

    // For the host

    /// Starts the application. Throws `NoDisplay` if that needs a window and none can be opened.
    bool launch();
    /// Steps and draws in real time in the window, until `quit`.
    void runFrameLoop();
    /// Goes on drawing and passing on events, but lets no game time pass, until `isOver` or `quit`.
    void holdUntil(const std::function<bool()>& isOver);
    /// One step of game time, unless the frame loop is stopped.
    void step();
    DrawList draw() const;
    void enterBackground();
    void enterForeground();
    /// May be called from a signal handler.
    void quit() { quitting_ = true; }
    void setView(std::unique_ptr<View> view) { services_.view = std::move(view); }
    /// Null if the view is no window.
    Window* window() const;

    // For the application

    void setSurfaceAttributes(const SurfaceAttributes& attributes) { surface_ = attributes; }
    void openWindow(const std::string& title, Size size, float zoom);
    void setFrameInterval(double seconds) { clock_.setInterval(std::chrono::duration<double>(seconds)); }
    void stopFrameLoop() { looping_ = false; }
    void startFrameLoop();
    /// Holds an object for as long as the engine runs.
    void keepForever(Ref* object) { services_.kept.emplace_back(object); }

    /// Each may use those above it, up to its destructor; but the view goes first of all.
    struct Services {
        explicit Services(EngineOptions options);

        Resources resources;
        SaveFiles saveFiles;
        Settings settings;
        Random chance;
        std::unique_ptr<View> view;
        Fonts fonts;
        Audio audio;
        FrameCache frameCache;
        Scheduler scheduler;
        Input input;
        MessageBridge bridge;
        std::vector<RefPtr<Ref>> kept;
        Stage stage;
        ReleasePool releasePool;
        HttpClient httpClient;
    };
    Services& services() { return services_; }

private:
    Services services_;
    SurfaceAttributes surface_;
    FrameClock clock_;
    bool looping_ = true;
    bool inBackground_ = false;
    std::atomic<bool> quitting_ = false;
};

}  // namespace engine
