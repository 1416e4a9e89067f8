#ifdef ZELVOR_X11

#include <SDL.h>
#include <gtest/gtest.h>

#include "Desktop.h"
#include "engine/sdl/XErrors.h"
#include "support/ScopedVariable.h"

// Last, as its macros (Bool, None, Status) would take names that the others use.
#include <X11/Xlib.h>

namespace zelvor {
namespace {

/// What SDL's wake-up for its wait does when the game quits just then: it sends an event to a window that
/// the server has already closed. On the desktop that error comes back through the handler SDL has set.
void sendToAClosedWindow() {
    engine::forgiveLateWakeUps();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) std::exit(2);
    Display* display = XOpenDisplay(nullptr);
    const ::Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XDestroyWindow(display, window);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.format = 32;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    XCloseDisplay(display);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    std::exit(0);
}

TEST(XErrorsTest, AnEventThatReachesAClosedWindowEndsNothing) {
    const Desktop desktop;
    const std::string display = desktop.variable();
    const ScopedVariable variable("DISPLAY", display.substr(display.find('=') + 1));
    const ScopedVariable driver("SDL_VIDEODRIVER", "x11");
    // Looking for a session bus would start one, and D-Bus leaks when that fails.
    const ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    EXPECT_EXIT(sendToAClosedWindow(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace zelvor

#endif
