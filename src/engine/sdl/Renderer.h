#pragma once

#include <SDL.h>

#include <future>
#include <map>
#include <span>
#include <vector>

#include "engine/core/Owned.h"
#include "engine/graphics/View.h"
#include "engine/scene/DrawList.h"

namespace engine {

/// Quads as SDL draws them: two triangles each, in pixels of an output over which the design space stretches.
struct Geometry {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;

    void clear();
    void add(std::span<const Quad> quads, Vec2 pixelsPerPoint, Size screen);
    void draw(SDL_Renderer* renderer, SDL_Texture* texture) const;
};

/// Draws a list of quads stretched over its whole output, in one call for each run that shares a texture. It
/// keeps the device's copy of every texture for as long as anyone else holds that texture.
class Renderer {
public:
    /// Takes the renderer over.
    explicit Renderer(SDL_Renderer* renderer);

    /// Starts decoding the texture in the background, or once the first frame has been presented.
    void prefetch(const TexturePtr& texture, Need need, Size screen);
    void draw(const DrawList& list);
    void present();

private:
    struct Slot {
        std::future<std::optional<Image>> decoding;
        Owned<SDL_Texture, SDL_DestroyTexture> onDevice;
    };

    void fitOutput(Size screen);
    Slot& slotOf(const TexturePtr& texture, std::launch policy);
    void upload(Slot& slot, const Texture& texture);
    void tendTextures();
    void drawBatch(std::span<const Quad> quads, Size screen);

    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    std::map<std::weak_ptr<const Texture>, Slot, std::owner_less<>> slots_;
    /// Until the first frame has been presented.
    std::vector<std::weak_ptr<const Texture>> heldBack_;
    bool hasPresented_ = false;
    Vec2 pixelsPerPoint_;
    bool halving_ = false;
    Geometry geometry_;
};

}  // namespace engine
