#pragma once

#include <SDL.h>

#include <map>
#include <vector>

#include "engine/core/Owned.h"
#include "engine/scene/DrawList.h"

namespace zelvor {

/// The yardstick for a frame: a second window that draws given quads with SDL alone, one copy each.
class BareRenderer {
public:
    BareRenderer(engine::Size designSize, float zoom);

    /// Does ahead of time all that is not drawing.
    void prepare(const engine::DrawList& list);
    void show();

private:
    struct Copy {
        SDL_Texture* texture;
        SDL_Rect source;
        SDL_FRect target;
        double degrees;
    };

    SDL_Texture* upload(const engine::TexturePtr& texture);

    float zoom_;
    engine::Owned<SDL_Window, SDL_DestroyWindow> window_;
    engine::Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    std::map<engine::TexturePtr, SDL_Texture*> textures_;
    std::vector<Copy> copies_;
};

}  // namespace zelvor
