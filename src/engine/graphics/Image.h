#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

struct SDL_Surface;

namespace engine {

inline constexpr int kMaxImageSide = 4096;
/// Twice a picture of the largest size stored unpacked, four bytes a pixel: a larger file is damaged.
inline constexpr std::uintmax_t kLargestImageFile = std::uintmax_t{8} * kMaxImageSide * kMaxImageSide;

/// Pixels in memory, with straight alpha. Copies share them.
class Image {
public:
    /// Takes the surface over; nothing if it is null.
    static std::optional<Image> adopt(SDL_Surface* surface);
    static Image blank(int width, int height);

    int width() const;
    int height() const;
    Size size() const { return {static_cast<float>(width()), static_cast<float>(height())}; }
    /// It came from a format without transparency.
    bool isOpaque() const { return opaque_; }
    /// Counted from the top left.
    Colour pixel(int x, int y) const;
    SDL_Surface* surface() const { return surface_.get(); }

    /// Half as wide and half as high, each pixel the mean of four.
    Image halved() const;
    /// This very picture if neither side is over `side`, which is positive; else one of its shape, as near as
    /// whole pixels come, whose longer side is `side`.
    Image within(int side) const;
    bool savePng(const std::filesystem::path& path) const;

private:
    friend std::optional<Image> decodeImage(std::string_view bytes);

    Image(SDL_Surface* surface, bool opaque);
    std::uint32_t* row(int y) const;

    std::shared_ptr<SDL_Surface> surface_;
    bool opaque_;
};

/// The size in pixels that the header of a PNG or JPEG gives; nothing for other bytes, a PNG cut short, or a
/// side of 0 or over `kMaxImageSide`. A JPEG is known to be sound only once it has been decoded.
std::optional<Size> measureImage(std::string_view bytes);

/// The bytes of a picture file; none for one that cannot be read or is over `kLargestImageFile`, which is
/// never read into memory.
std::string readImageFile(const std::filesystem::path& path);

/// Decodes only what `measureImage` accepts, so a few bytes cannot ask for gigabytes, and only what decodes
/// whole. Safe on any thread.
std::optional<Image> decodeImage(std::string_view bytes);

}  // namespace engine
