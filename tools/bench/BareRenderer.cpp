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
    SDL_Texture*& uploaded = textures_[texture];
    if (const auto image = uploaded ? std::nullopt : texture->load()) {
        uploaded = SDL_CreateTextureFromSurface(renderer_.get(), image->surface());
        SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(uploaded, image->isOpaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    return uploaded;
}

void BareRenderer::stepAside() {
    SDL_HideWindow(window_.get());
}

void BareRenderer::prepare(const DrawList& list) {
    SDL_ShowWindow(window_.get());
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    const Vec2 pixelsPerPoint{static_cast<float>(width) / list.screen().width,
                              static_cast<float>(height) / list.screen().height};
    batches_.clear();
    for (const Quad& quad : list.quads()) {
        SDL_Texture* texture = upload(quad.texture);
        if (batches_.empty() || batches_.back().texture != texture) batches_.push_back({texture, {}, {}});
        auto& [unused, vertices, indices] = batches_.back();
        const int base = static_cast<int>(vertices.size());
        for (const int corner : {0, 1, 3, 1, 2, 3}) indices.push_back(base + corner);

        const auto [left, top, across, down] = quad.area;
        const SDL_FPoint sources[] = {
            {left, top + down}, {left + across, top + down}, {left + across, top}, {left, top}};
        const SDL_Color colour{quad.colour.red, quad.colour.green, quad.colour.blue, quad.colour.alpha};
        for (std::size_t corner = 0; corner < quad.corners.size(); ++corner) {
            const auto [x, y] = quad.corners[corner];
            const SDL_FPoint target{x * pixelsPerPoint.x, (list.screen().height - y) * pixelsPerPoint.y};
            vertices.push_back({target, colour, sources[corner]});
        }
    }
}

void BareRenderer::show() {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
    for (const auto& [texture, vertices, indices] : batches_) {
        SDL_RenderGeometry(renderer_.get(), texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
    }
    SDL_RenderPresent(renderer_.get());
}

}  // namespace zelvor
