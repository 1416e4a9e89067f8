#pragma once

#include "Canvas.h"

#include <functional>

namespace resources {

// A named picture that has yet to be painted.
struct Picture {
    std::string name;
    Size size;
    double density = Svg::kDefaultDensity;
    std::function<void(Canvas&)> paint;

    // Ready to be a texture: straight alpha, with colour bled into the clear pixels.
    Bitmap render() const;
};

// Paints the pictures and packs them into NAME.png, with NAME.plist to say where each one lies.
void writeSheet(const Path& folder, const std::string& name, const std::vector<Picture>& pictures);

}  // namespace resources
