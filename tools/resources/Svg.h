#pragma once

#include "Files.h"
#include "Geometry.h"
#include "Owned.h"

#include <librsvg/rsvg.h>

namespace resources {

// A drawing from one of the folders of content/art, styled by the style.css that they all share.
class Svg {
public:
    explicit Svg(Path file);

    // The root's width and height, in points.
    Size size() const { return size_; }
    // Pixels per point: the root's data-density, if it has one.
    double density() const { return density_; }

    // Draws with its top left at the origin: all of it, or only the element with the given id.
    void render(cairo_t* context, const std::string& id = {}) const;

    static constexpr double kDefaultDensity = 2;

private:
    void readRootAttributes();
    void applySharedStyle();
    void check(GError* error) const;

    Path file_;
    Owned<RsvgHandle, g_object_unref> handle_;
    Size size_;
    double density_ = kDefaultDensity;
};

}  // namespace resources
