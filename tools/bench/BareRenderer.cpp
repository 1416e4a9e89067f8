#include "bench/BareRenderer.h"

namespace zelvor {

using namespace engine;

BareRenderer::BareRenderer(Size designSize, float zoom)
    : zoom_(zoom),
      window_(SDL_CreateWindow("Bare", 0, 0, static_cast<int>(designSize.width * zoom),
                               static_cast<int>(designSize.height * zoom), 0)),
      renderer_(SDL_CreateRenderer(window_.get(), -1, 0)) {}

SDL_Texture* BareRenderer::upload(const TexturePtr& texture) {
    SDL_Texture*& uploaded = textures_[texture];
    if (const auto image = uploaded ? std::nullopt : texture->load()) {
        uploaded = SDL_CreateTextureFromSurface(renderer_.get(), image->surface());
        SDL_SetTextureScaleMode(uploaded, SDL_ScaleModeLinear);
        SDL_SetTextureBlendMode(uploaded, image->isOpaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    }
    return uploaded;
}

void BareRenderer::prepare(const DrawList& list) {
    copies_.clear();
    for (const Quad& quad : list.quads()) {
        SDL_Texture* texture = upload(quad.texture);
        int width = 0;
        int height = 0;
        SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        const auto pixels = [](float share, int side) {
            return static_cast<int>(std::lround(share * static_cast<float>(side)));
        };
        const SDL_Rect source{pixels(quad.area.x, width), pixels(quad.area.y, height),
                              pixels(quad.area.width, width), pixels(quad.area.height, height)};

        const auto& [lowerLeft, lowerRight, upperRight, upperLeft] = quad.corners;
        const Vec2 across = (lowerRight - lowerLeft) * zoom_;
        const Vec2 centre = lerp(lowerLeft, upperRight, 0.5f);
        const Rect target = Rect::centredOn(Vec2{centre.x, list.screen().height - centre.y} * zoom_,
                                            {across.length(), (upperLeft - lowerLeft).length() * zoom_});
        copies_.push_back({texture,
                           source,
                           {target.x, target.y, target.width, target.height},
                           -std::atan2(across.y, across.x) * kDegreesPerRadian});
    }
}

void BareRenderer::show() {
    SDL_RenderClear(renderer_.get());
    for (const auto& [texture, source, target, degrees] : copies_) {
        SDL_RenderCopyExF(renderer_.get(), texture, &source, &target, degrees, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderPresent(renderer_.get());
}

}  // namespace zelvor
