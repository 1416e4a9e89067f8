#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/graphics/View.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

class Renderer;

class NoDisplay : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A size on the screen, in whole pixels.
struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// What a window of the shape of `design` keeps when it is `current` and asked to be `requested`: the largest
/// size of that shape, in whole steps of it, that fits in what was asked and in `room`. When only one side
/// was asked to change, that side alone bounds it, so that dragging any edge resizes the window.
PixelSize keptWindowSize(Size design, PixelSize current, PixelSize requested, PixelSize room);

/// A resizable window that keeps the design's shape, whose mouse, fingers, keys and minimising it passes on
/// to the engine.
class Window : public View {
public:
    /// Opens at `size` times `zoom`. Throws `NoDisplay`.
    Window(const std::string& title, Size size, float zoom, const SurfaceAttributes& surface);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window() override;

    void setIcon(const std::string& imageName);

    void prefetch(const TexturePtr& texture, Need need) override;
    void show(const DrawList& list) override;

    /// Sleeps until something happens, for `longest` at most, and passes on all that has.
    void handleEvents(std::chrono::milliseconds longest);

private:
    void open(const std::string& title, Size size, const SurfaceAttributes& surface);
    void close();
    void handle(const SDL_Event& event);
    void keepShape(PixelSize requested);
    Vec2 fromShares(float across, float down) const;
    Vec2 fromPixels(int x, int y) const;

    SDL_Window* window_ = nullptr;
    std::unique_ptr<Renderer> renderer_;
    PixelSize size_;
    PixelSize refused_;
};

}  // namespace engine
