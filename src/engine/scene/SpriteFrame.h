#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/graphics/Image.h"

namespace engine {

/// Pictures and text are made with this many pixels to a point of the screen.
inline constexpr float kPixelsPerPoint = 2;

/// Pixels to draw from. It only knows how to get them: nothing is decoded before a view asks, and a view
/// may ask on any thread.
struct Texture {
    std::string name;
    std::function<std::optional<Image>()> load;
    /// Made at `kPixelsPerPoint`, so a small window does better with half of it.
    bool isDense = true;
};
using TexturePtr = std::shared_ptr<const Texture>;

/// One picture in a texture.
struct SpriteFrame {
    std::string name;
    TexturePtr texture;     ///< null for a frame that could not be found
    Size size;              ///< in points, clear margins included
    Rect bounds;            ///< where the pixels lie, in points from the frame's lower left
    Rect area{0, 0, 1, 1};  ///< where they lie in the texture, as shares of it from its top left
};
using FramePtr = std::shared_ptr<const SpriteFrame>;

/// Textures and frames never change once made, so any number of sprites can hold one.
template <class T>
std::shared_ptr<const T> frozen(T value) {
    return std::make_shared<const T>(std::move(value));
}

}  // namespace engine
