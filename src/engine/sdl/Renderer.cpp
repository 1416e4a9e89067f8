/*
 * Draws a sorted list of quads with SDL, one batch for each run of neighbours that share a
 * texture. Each texture has a slot, which goes from a pending decode to a texture on the device.
 * Decoding starts in the background through `prefetch`, or on the spot when a quad needs a texture
 * that has no slot yet. The output's density decides whether dense pictures are halved, so
 * `fitOutput` comes before any slot is made. `present` is separate from `draw`, and its first call
 * releases the prefetches held back until then.
 */
#include "engine/sdl/Renderer.h"

#include <malloc.h>

#include <algorithm>
#include <utility>

#include "engine/graphics/Decoding.h"
#include "engine/storage/Resources.h"

namespace engine {
namespace {

/// At or below this density the full textures would shimmer, as the device does not filter beyond two to one.
constexpr float kHalvingLimit = 1.25f;

constexpr std::size_t kCornersOfAQuad = std::tuple_size_v<decltype(Quad::corners)>;
/// Only when split along this diagonal does SDL's software renderer see a rectangle, and filter it.
constexpr int kTriangleCorners[] = {0, 1, 3, 1, 2, 3};

}  // namespace

void Geometry::clear() {
    vertices.clear();
    indices.clear();
}

// Appends to what is there, so indices count from the vertices already present: a second quad
// starts at vertex 4 and gets 4, 5, 7, 5, 6, 7.
void Geometry::add(std::span<const Quad> quads, Vec2 pixelsPerPoint, Size screen) {
    std::size_t vertex = vertices.size();
    std::size_t index = indices.size();
    vertices.resize(vertex + kCornersOfAQuad * quads.size());
    indices.resize(index + std::size(kTriangleCorners) * quads.size());
    for (const Quad& quad : quads) {
        for (const int corner : kTriangleCorners) indices[index++] = static_cast<int>(vertex) + corner;

        const auto [left, top, width, height] = quad.area;
        // Corners run from the lower left to the lower right, upper right and upper left. Texture
        // shares count from the top, so the lower corners take `top + height`.
        const SDL_FPoint sources[] = {
            {left, top + height}, {left + width, top + height}, {left + width, top}, {left, top}};
        const SDL_Color colour{quad.colour.red, quad.colour.green, quad.colour.blue, quad.colour.alpha};
        for (std::size_t corner = 0; corner < kCornersOfAQuad; ++corner) {
            const auto [x, y] = quad.corners[corner];
            // Points count upwards and pixels downwards: on a screen 320 high, y = 20 at 2 pixels
            // per point lands at 600.
            vertices[vertex++] = {
                {x * pixelsPerPoint.x, (screen.height - y) * pixelsPerPoint.y}, colour, sources[corner]};
        }
    }
}

void Geometry::draw(SDL_Renderer* renderer, SDL_Texture* texture) const {
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
}

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer) {
#ifdef __GLIBC__
    // Left to itself the allocator keeps the tens of megabytes that pictures need only while they are
    // decoded.
    constexpr int kReturnedWhenFreed = 1 << 20;
    // Blocks of 1 MiB or more are now mapped on their own, so freeing one returns its memory at
    // once. This holds for the whole process.
    mallopt(M_MMAP_THRESHOLD, kReturnedWhenFreed);
#endif
}

void Renderer::fitOutput(Size screen) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    pixelsPerPoint_ = {static_cast<float>(width) / screen.width, static_cast<float>(height) / screen.height};

    // An output 600 pixels wide for 480 points gives exactly 1.25, which still halves.
    const bool halving = std::max(pixelsPerPoint_.x, pixelsPerPoint_.y) <= kHalvingLimit;
    if (std::exchange(halving_, halving) == halving) return;
    // Every slot was made for the other density, so those still in use are decoded again. The map
    // is emptied first, or `slotOf` would just find the old slots.
    for (const auto& [key, slot] : std::exchange(slots_, {})) {
        if (const auto texture = key.lock()) slotOf(texture, std::launch::async);
    }
}

Renderer::Slot& Renderer::slotOf(const TexturePtr& texture, std::launch policy) {
    if (const auto known = slots_.find(texture); known != slots_.end()) return known->second;
    Slot& slot = slots_[texture];
    // The job copies the loader and the halving choice, so it neither keeps the texture alive nor
    // reads the renderer from another thread. The policy matters only for a new slot; a deferred
    // job runs when `upload` asks for its result.
    const auto decode = [load = texture->load, halve = halving_ && texture->isDense] {
        const auto image = load();
        return image && halve ? image->halved() : image;
    };
    slot.decoding = policy == std::launch::async ? decodeInBackground(decode)
                                                 : std::async(std::launch::deferred, orNoPicture(decode));
    return slot;
}

void Renderer::prefetch(const TexturePtr& texture, Need need, Size screen) {
    if (need == Need::AfterFirstFrame && !hasPresented_) {
        heldBack_.push_back(texture);
        return;
    }
    fitOutput(screen);
    slotOf(texture, std::launch::async);
}

void Renderer::present() {
    SDL_RenderPresent(renderer_.get());
    if (std::exchange(hasPresented_, true)) return;
    for (const auto& held : std::exchange(heldBack_, {})) {
        if (const auto texture = held.lock()) slotOf(texture, std::launch::async);
    }
}

// Waits if the decode is still going on. After a failure the slot stays without a device texture,
// and `drawBatch` leaves its quads out.
void Renderer::upload(Slot& slot, const Texture& texture) {
    const auto image = slot.decoding.get();
    if (image) slot.onDevice.reset(SDL_CreateTextureFromSurface(renderer_.get(), image->surface()));
    if (!slot.onDevice) {
        resources().reportBroken(texture.name);
        return;
    }
    SDL_SetTextureScaleMode(slot.onDevice.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(slot.onDevice.get(),
                            image->isOpaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
}

/// Frees what nobody shows any more, and uploads one decoded texture a frame, ahead of its first use.
void Renderer::tendTextures() {
    // Expired entries must go first: the `lock` below is dereferenced unchecked.
    std::erase_if(slots_, [](const auto& entry) { return entry.first.expired(); });
    const auto decoded = std::ranges::find_if(slots_, [](const auto& entry) {
        const auto& decoding = entry.second.decoding;
        // A wait of zero seconds only polls, so a decode in progress does not hold up the frame.
        return decoding.valid() && decoding.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    if (decoded != slots_.end()) upload(decoded->second, *decoded->first.lock());
}

void Renderer::draw(const DrawList& list) {
    fitOutput(list.screen());
    tendTextures();
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
    // Applies to quads without a texture, such as the stage's black veil; textures carry their own
    // blend mode.
    SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);

    const auto& quads = list.quads();
    for (auto first = quads.begin(); first != quads.end();) {
        // Only neighbours are joined, as the list's order is the drawing order: textures A, A, B,
        // A make three batches.
        const auto last = std::find_if(first, quads.end(),
                                       [&](const Quad& quad) { return quad.texture() != first->texture(); });
        drawBatch({first, last}, list.screen());
        first = last;
    }
    // `takePicture` reads its canvas without presenting, so queued drawing has to be carried out
    // here.
    SDL_RenderFlush(renderer_.get());
}

// Needs at least one quad, all with the same texture.
void Renderer::drawBatch(std::span<const Quad> quads, Size screen) {
    SDL_Texture* onDevice = nullptr;
    if (const TexturePtr& texture = quads.front().texture()) {
        Slot& slot = slotOf(texture, std::launch::deferred);
        if (slot.decoding.valid()) upload(slot, *texture);
        onDevice = slot.onDevice.get();
        // Going on with null would draw the missing picture as a rectangle of plain colour.
        if (!onDevice) return;
    }

    geometry_.clear();
    geometry_.add(quads, pixelsPerPoint_, screen);
    geometry_.draw(renderer_.get(), onDevice);
}

}  // namespace engine
