#include "engine/sdl/XErrors.h"

#ifdef ZELVOR_X11
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#endif

namespace engine {

#ifdef ZELVOR_X11
namespace {

XErrorHandler handlerBefore = nullptr;

int forgivingLateWakeUps(Display* display, XErrorEvent* error) {
    const bool isLateWakeUp = error->error_code == BadWindow && error->request_code == X_SendEvent;
    return isLateWakeUp || !handlerBefore ? 0 : handlerBefore(display, error);
}

}  // namespace

void forgiveLateWakeUps() {
    // Set before SDL opens the display, so that the handler SDL sets then hands errors on to this one.
    if (!handlerBefore) handlerBefore = XSetErrorHandler(forgivingLateWakeUps);
}
#else
void forgiveLateWakeUps() {}
#endif

}  // namespace engine
