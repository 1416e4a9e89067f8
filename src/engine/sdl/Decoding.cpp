#include "engine/graphics/Decoding.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {
namespace {

/// What SDL and SDL_image make on first use, each without a lock.
bool readyOnce() {
    // Every SDL_Has* call, and the alignment of the pixels of every new surface, read the features made here.
    SDL_HasSSE2();
    SDL_GetCPUCount();
    IMG_Init(IMG_INIT_PNG);
    return true;
}

}  // namespace

void readyDecoding() {
    [[maybe_unused]] static const bool kReady = readyOnce();
}

}  // namespace engine
