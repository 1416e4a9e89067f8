#ifdef ZELVOR_X11

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "Desktop.h"
#include "engine/sdl/Window.h"
#include "support/ScopedVariable.h"

// Last, as their macros (Bool, None, Status) would take names that the others use.
#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace zelvor {
namespace {

/// The status with which an error that reaches the handler before the game's ends the program.
constexpr int kPassedOn = 3;

/// Stands where Xlib's own handler would be, which ends the program too, but through exit(): that would run
/// the leak check in a program that still holds its window, and say less.
int endSayingWhich(Display* /*display*/, XErrorEvent* error) {
    std::fprintf(stderr, "error %d on request %d passed on\n", error->error_code, error->request_code);
    std::_Exit(kPassedOn);
}

std::string passedOn(int error, int request) {
    return "error " + std::to_string(error) + " on request " + std::to_string(request) + " passed on";
}

::Window closedWindow(Display* display) {
    const ::Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XDestroyWindow(display, window);
    return window;
}

void sendTo(Display* display, ::Window window, long eventMask) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.format = 32;
    XSendEvent(display, window, False, eventMask, &event);
}

/// What SDL's wake-up for its wait does when the game quits just then: it sends an event to a window that
/// the server has already closed.
void wakeUpLate(Display* display) {
    sendTo(display, closedWindow(display), NoEventMask);
}

void mapAClosedWindow(Display* display) {
    XMapWindow(display, closedWindow(display));
}

/// The server knows no event of this mask.
void sendWithAnUnknownMask(Display* display) {
    sendTo(display, DefaultRootWindow(display), 1L << 30);
}

/// Opens the game's window, with a handler already set before it, and brings the late wake-up's error and
/// then that of `refused`, on a connection of its own as SDL's wake-up has. Ends with status 0 if no error
/// reached the handler before.
void openTheWindowAndBeRefused(void (*refused)(Display*)) {
    XSetErrorHandler(endSayingWhich);
    {
        const engine::Window window("Zelvor", kDesignSize, 1, {});
        Display* display = XOpenDisplay(nullptr);
        wakeUpLate(display);
        XSync(display, False);
        if (refused) refused(display);
        XSync(display, False);
        XCloseDisplay(display);
    }
    std::exit(0);
}

TEST(XErrorsTest, TheWindowForgivesALateWakeUpAndPassesEveryOtherErrorOn) {
    struct Case {
        const char* what;
        void (*refused)(Display*);
        int status;
        std::string said;
    };
    const Case kCases[] = {
        {"nothing more", nullptr, 0, ""},
        {"a closed window on another request", mapAClosedWindow, kPassedOn, passedOn(BadWindow, X_MapWindow)},
        {"another error on a sent event", sendWithAnUnknownMask, kPassedOn, passedOn(BadValue, X_SendEvent)},
    };
    const Desktop desktop;
    const std::string display = desktop.variable();
    const ScopedVariable variable("DISPLAY", display.substr(display.find('=') + 1));
    const ScopedVariable driver("SDL_VIDEODRIVER", "x11");
    const ScopedVariable renderer("SDL_RENDER_DRIVER", "software");
    const ScopedVariable acceleration("SDL_FRAMEBUFFER_ACCELERATION", "0");
    // Looking for a session bus would start one, and D-Bus leaks when that fails.
    const ScopedVariable bus("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    for (const Case& test : kCases) {
        EXPECT_EXIT(openTheWindowAndBeRefused(test.refused), testing::ExitedWithCode(test.status), test.said)
            << test.what;
    }
}

}  // namespace
}  // namespace zelvor

#endif
