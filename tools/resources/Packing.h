#pragma once

#include "Geometry.h"

#include <optional>
#include <vector>

namespace resources {

// Boxes laid side by side in one texture, in the order in which they were given.
struct Packing {
    int width = 0;
    int height = 0;
    std::vector<PixelRect> boxes;
};

// Places the boxes in the smallest texture it can find, if they fit in one that every GPU can hold.
std::optional<Packing> pack(const std::vector<PixelRect>& boxes);

}  // namespace resources
