#pragma once

#include "Files.h"
#include "Geometry.h"

#include <cstdint>
#include <vector>

namespace resources {

// One pixel with straight (not premultiplied) alpha, in the byte order of a PNG.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;
};

// A finished picture as plain pixels: what gets trimmed, packed and saved.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel& at(int x, int y) { return pixels_[indexOf(x, y)]; }
    const Pixel& at(int x, int y) const { return pixels_[indexOf(x, y)]; }

    // The smallest area that holds everything visible, widened by the margin as far as the edges allow.
    PixelRect visibleArea(int margin) const;

    // Gives every clear pixel the colour of the nearest visible one, or filtering would darken the outlines.
    void bleedColour();

    // Saves as JPEG or PNG, whichever the extension says.
    void save(const Path& file) const;

private:
    std::size_t indexOf(int x, int y) const {
        return static_cast<std::size_t>(std::ptrdiff_t{y} * width_ + x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

}  // namespace resources
