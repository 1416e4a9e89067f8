#include "engine/graphics/Decoding.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {
namespace {

/// What SDL and SDL_image make on first use, each without a lock.
bool readyDecoding() {
    // Every SDL_Has* call, and the alignment of the pixels of every new surface, read the features made here.
    SDL_HasSSE2();
    SDL_GetCPUCount();
    IMG_Init(IMG_INIT_PNG);
    return true;
}

}  // namespace

std::future<std::optional<Image>> decodeInBackground(std::function<std::optional<Image>()> decode) {
    [[maybe_unused]] static const bool kReady = readyDecoding();
    return std::async(std::launch::async, std::move(decode));
}

}  // namespace engine
