/*
 * Draws a list of quads with plain SDL calls in a window of its own, split so that the drawing can
 * be timed alone. prepare() uploads the textures and builds the batches, and show() then only
 * clears, draws those batches and presents, so it repeats the last prepared list. Uploaded
 * textures are kept from one prepare() to the next for as long as the textures they came from
 * live.
 */
#include "bench/BareRenderer.h"

namespace zelvor {

using namespace engine;

BareRenderer::BareRenderer(Size designSize, float zoom)
    : window_(SDL_CreateWindow(
          "Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(designSize.width * zoom),
          static_cast<int>(designSize.height * zoom), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI)),
      renderer_(SDL_CreateRenderer(window_.get(), -1, 0)) {
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
}

SDL_Texture* BareRenderer::upload(const TexturePtr& texture) {
    if (!texture) return nullptr;
    // The lookup adds an empty entry for a texture seen for the first time. If load() yields no
    // image, the entry stays empty, null is returned, and the next call tries again.
    auto& uploaded = textures_[texture];
    if (const auto image = uploaded ? std::nullopt : texture->load()) {
        uploaded.reset(SDL_CreateTextureFromSurface(renderer_.get(), image->surface()));
        SDL_SetTextureScaleMode(uploaded.get(), SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(uploaded.get(), image->isOpaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    return uploaded.get();
}

void BareRenderer::stepAside() {
    SDL_HideWindow(window_.get());
}

void BareRenderer::prepare(const DrawList& list) {
    SDL_ShowWindow(window_.get());
    // Nobody reads the two windows' events, about ten a frame, and Xlib would keep every one of them and
    // search them all whenever a window is shown.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    const Vec2 pixelsPerPoint{static_cast<float>(width) / list.screen().width,
                              static_cast<float>(height) / list.screen().height};
    std::erase_if(textures_, [](const auto& entry) { return entry.first.expired(); });
    batches_.clear();
    for (const Quad& quad : list.quads()) {
        SDL_Texture* texture = upload(quad.texture());
        // Only neighbouring quads share a batch, which keeps the drawing order: textures A, A, B,
        // A make three batches.
        if (batches_.empty() || batches_.back().texture != texture) batches_.push_back({texture, {}});
        batches_.back().geometry.add({&quad, 1}, pixelsPerPoint, list.screen());
    }
}

void BareRenderer::show() {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
    for (const auto& [texture, geometry] : batches_) geometry.draw(renderer_.get(), texture);
    SDL_RenderPresent(renderer_.get());
}

}  // namespace zelvor
