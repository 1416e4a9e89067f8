#pragma once

#include <string>
#include <vector>

#include "engine/graphics/Image.h"

/// JPEGs made here and now, to hand to the game.
namespace zelvor::jpeg {

/// Four flat squares, each a quarter of the picture, in colours that a JPEG of the best quality keeps to the
/// last bit: red-brown at the top left, green at the top right, white at the bottom left and black at the
/// bottom right. `side` is a multiple of 16.
std::string squares(int side);
/// Whether a picture shows exactly those squares, pixel for pixel.
bool showsSquares(const engine::Image& image, int side);

/// A grey picture, progressive, in exactly `scans` scans, 1 to 704: each coefficient in turn, the DC first,
/// its top bits and then a bit a scan, so that the decoder has to work through every scan. `side` is a
/// multiple of 8.
std::string progressive(int side, int scans);

struct Damaged {
    const char* what;
    std::string bytes;
};

/// A picture of 300 by 300 pixels of noise, spoilt in the ways that a decoder must notice but that still give
/// a header of a sound size.
std::vector<Damaged> damaged();

}  // namespace zelvor::jpeg
