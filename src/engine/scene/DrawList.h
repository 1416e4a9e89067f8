#pragma once

#include <array>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

/// One picture or patch of colour, in design points.
struct Quad {
    std::array<Vec2, 4> corners;  ///< lower left, lower right, upper right, upper left
    /// The drawing node's own hold on its texture, borrowed for the frame, so that a frame costs no counting
    /// of references; null for plain colour.
    const TexturePtr* picture = nullptr;
    Rect area;
    Colour colour;
    int globalZ = 0;

    /// Null for plain colour.
    const TexturePtr& texture() const {
        static const TexturePtr kNone;
        return picture ? *picture : kNone;
    }
};

/// What one frame shows. What lies off the screen is left out. It is shown before anything on the stage
/// changes, as it borrows the textures of the nodes that drew it.
class DrawList {
public:
    /// Room is made for the expected number of quads.
    explicit DrawList(Size screen, std::size_t expectedQuads = 0);

    Size screen() const { return screen_; }
    bool isOnScreen(const Transform& toWorld, const Rect& bounds) const;

    /// `texture` must stand until the list has been shown; null for plain colour.
    void add(const Transform& toWorld, const Rect& bounds, const TexturePtr* texture, const Rect& area,
             Colour colour, int globalZ);
    /// Orders the quads by global z; equal ones stay in tree order.
    void sort();

    const std::vector<Quad>& quads() const { return quads_; }

private:
    Size screen_;
    std::vector<Quad> quads_;
};

}  // namespace engine
