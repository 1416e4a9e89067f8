#include "engine/sdl/Window.h"

#include <SDL.h>

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/Engine.h"
#include "engine/core/Environment.h"
#include "engine/sdl/Hush.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/XErrors.h"

namespace engine {
namespace {

/// No touch screen numbers a finger like this.
constexpr Finger kMouseFinger = -1;
constexpr int kSmallestWidth = 120;
constexpr int kSmallestHeight = 200;

void request(const SurfaceAttributes& surface) {
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencil);
}

/// With no display SDL falls back on a driver that shows nothing, and the game would run unseen for ever.
bool fellBackOnBlindDriver() {
    const std::string driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && environmentOr("SDL_VIDEODRIVER", "") != driver;
}

[[noreturn]] void giveUp(const std::string& reason) {
    throw NoDisplay("cannot open a window: " + reason);
}

void handleWindowEvent(Uint8 event) {
    if (event == SDL_WINDOWEVENT_MINIMIZED) Engine::get().enterBackground();
    if (event == SDL_WINDOWEVENT_RESTORED || event == SDL_WINDOWEVENT_MAXIMIZED ||
        event == SDL_WINDOWEVENT_SHOWN) {
        Engine::get().enterForeground();
    }
}

/// The usable part of the window's display, less the window's frame; the asked size where it is unknown.
PixelSize roomFor(SDL_Window* window, PixelSize requested) {
    SDL_Rect usable;
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &usable) != 0) return requested;
    SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
    return {usable.w - left - right, usable.h - top - bottom};
}

}  // namespace

PixelSize keptWindowSize(Size design, PixelSize current, PixelSize requested, PixelSize room) {
    // The smallest whole size of the design's shape: 3 by 5 for 480 by 800.
    const auto across = static_cast<int>(design.width), down = static_cast<int>(design.height);
    const PixelSize unit{across / std::gcd(across, down), down / std::gcd(across, down)};
    PixelSize bound = requested;
    if (requested.width == current.width && requested.height != current.height) bound.width = room.width;
    if (requested.height == current.height && requested.width != current.width) bound.height = room.height;
    const int units = std::min(std::min(bound.width, room.width) / unit.width,
                               std::min(bound.height, room.height) / unit.height);
    return {std::max(units, 1) * unit.width, std::max(units, 1) * unit.height};
}

Window::Window(const std::string& title, Size size, float zoom, const SurfaceAttributes& surface) {
    setDesignSize(size);
    try {
        open(title, {size.width * zoom, size.height * zoom}, surface);
    } catch (const NoDisplay&) {
        close();
        throw;
    }
}

Window::~Window() {
    close();
}

void Window::open(const std::string& title, Size size, const SurfaceAttributes& surface) {
    // Fingers and the mouse are both listened to, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    forgiveLateWakeUps();
    if (const Hush hush; SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) giveUp(SDL_GetError());
    if (fellBackOnBlindDriver()) giveUp("there is no display");

    request(surface);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(size.width), static_cast<int>(size.height),
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (!renderer) giveUp(SDL_GetError());
    renderer_ = std::make_unique<Renderer>(renderer);
    SDL_SetWindowMinimumSize(window_, kSmallestWidth, kSmallestHeight);
    SDL_GetWindowSize(window_, &size_.width, &size_.height);
    SDL_StopTextInput();
    SDL_ShowWindow(window_);
}

void Window::close() {
    // Off the screen first, since the renderer waits for the decodes that it has started.
    if (window_) SDL_HideWindow(window_);
    renderer_.reset();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::setIcon(const std::string& imageName) {
    if (const auto icon = decodeImage(readImageFile(resources().pathOf(imageName)))) {
        SDL_SetWindowIcon(window_, icon->surface());
    } else {
        resources().reportBroken(imageName);
    }
}

void Window::prefetch(const TexturePtr& texture, Need need) {
    renderer_->prefetch(texture, need, designSize());
}

void Window::show(const DrawList& list) {
    renderer_->draw(list);
    renderer_->present();
}

void Window::handleEvents(std::chrono::milliseconds longest) {
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, static_cast<int>(longest.count()))) return;
    do {
        handle(event);
    } while (SDL_PollEvent(&event));
}

/// The design space is stretched over the whole window, so only a window of its shape keeps balls round.
void Window::keepShape(PixelSize requested) {
    // A size asked for again at once is one that the window manager insists on; fighting it would never end.
    const bool insisted = requested == std::exchange(refused_, {});
    const PixelSize allowed{std::max(requested.width, kSmallestWidth),
                            std::max(requested.height, kSmallestHeight)};
    const PixelSize kept = keptWindowSize(designSize(), size_, allowed, roomFor(window_, allowed));
    const Uint32 flags = SDL_GetWindowFlags(window_);
    if (kept == requested || insisted || (flags & SDL_WINDOW_FULLSCREEN) != 0) {
        size_ = requested;
        return;
    }
    refused_ = requested;
    size_ = kept;
    // A maximised window would take whatever shape the screen has; the largest of the game's own stands in.
    if ((flags & SDL_WINDOW_MAXIMIZED) != 0) SDL_RestoreWindow(window_);
    SDL_SetWindowSize(window_, kept.width, kept.height);
}

Vec2 Window::fromShares(float across, float down) const {
    return {across * designSize().width, (1 - down) * designSize().height};
}

Vec2 Window::fromPixels(int x, int y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_, &width, &height);
    const auto share = [](int pixel, int side) {
        return (static_cast<float>(pixel) + 0.5f) / static_cast<float>(side);
    };
    return fromShares(share(x, width), share(y, height));
}

void Window::handle(const SDL_Event& event) {
    const auto mousePoint = [&] { return fromPixels(event.button.x, event.button.y); };
    const auto fingerPoint = [&] { return fromShares(event.tfinger.x, event.tfinger.y); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input().touchBegan(kMouseFinger, mousePoint());
            break;
        case SDL_MOUSEMOTION:
            input().touchMoved(kMouseFinger, fromPixels(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input().touchEnded(kMouseFinger, mousePoint());
            break;
        case SDL_FINGERDOWN:
            input().touchBegan(event.tfinger.fingerId, fingerPoint());
            break;
        case SDL_FINGERMOTION:
            input().touchMoved(event.tfinger.fingerId, fingerPoint());
            break;
        case SDL_FINGERUP:
            input().touchEnded(event.tfinger.fingerId, fingerPoint());
            break;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                input().backKeyReleased();
            }
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_RESIZED) {
                keepShape({event.window.data1, event.window.data2});
            }
            handleWindowEvent(event.window.event);
            break;
        case SDL_QUIT:  // the close button, SIGTERM and SIGINT
            Engine::get().quit();
            break;
        default:
            break;
    }
}

}  // namespace engine
