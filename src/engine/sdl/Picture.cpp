#include "engine/graphics/View.h"

#include "engine/sdl/Renderer.h"

namespace engine {

Image takePicture(const DrawList& list, float scale) {
    // Drawing in software snaps to whole pixels, so draw twice as large and halve.
    const auto doubled = [scale](float points) { return 2 * static_cast<int>(std::lround(points * scale)); };
    const Image canvas = Image::blank(doubled(list.screen().width), doubled(list.screen().height));
    Renderer(SDL_CreateSoftwareRenderer(canvas.surface())).draw(list);
    return canvas.halved();
}

}  // namespace engine
