#pragma once

#include <SDL.h>

#include <map>
#include <vector>

#include "engine/core/Owned.h"
#include "engine/scene/DrawList.h"
#include "engine/sdl/Renderer.h"

namespace zelvor {

/// The yardstick for a frame: the best that a bare SDL program can do with given quads. They are batched by
/// texture as the game batches them, everything but the drawing is done ahead, and they are drawn in a second
/// window of the same size and place as the game's.
class BareRenderer {
public:
    BareRenderer(engine::Size designSize, float zoom);

    /// Hides the window, which would cover the game's and spare it the showing of its pixels.
    void stepAside();
    /// Does ahead of time all that is not drawing, and shows the window again.
    void prepare(const engine::DrawList& list);
    void show();

private:
    struct Batch {
        SDL_Texture* texture;
        engine::Geometry geometry;
    };

    SDL_Texture* upload(const engine::TexturePtr& texture);

    engine::Owned<SDL_Window, SDL_DestroyWindow> window_;
    engine::Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    /// Held as weakly as the game's renderer holds them: were the textures kept alive here, the game's
    /// renderer would keep and look after a copy of every one that a play has ever shown, and its frames
    /// would cost more with every play.
    std::map<std::weak_ptr<const engine::Texture>, engine::Owned<SDL_Texture, SDL_DestroyTexture>,
             std::owner_less<>>
        textures_;
    std::vector<Batch> batches_;
};

}  // namespace zelvor
