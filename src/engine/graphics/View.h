#pragma once

#include <memory>

#include "engine/scene/DrawList.h"

namespace engine {

/// The bits wanted of the drawing surface.
struct SurfaceAttributes {
    int red = 0;
    int green = 0;
    int blue = 0;
    int alpha = 0;
    int depth = 0;
    int stencil = 0;
};

/// How soon a texture is wanted.
enum class Need {
    Soon,
    /// Not on the first frame, which its decoding would only slow down.
    AfterFirstFrame,
};

/// Where the scenes are shown. The design space is stretched over all of it, each axis on its own. This base
/// shows nothing, which is all that a program without a display needs.
class View {
public:
    virtual ~View() = default;

    Size designSize() const { return designSize_; }
    void setDesignSize(Size size) { designSize_ = size; }

    /// A hint that the texture will be drawn before long.
    virtual void prefetch(const TexturePtr& /*texture*/, Need /*need*/) {}
    virtual void show(const DrawList& /*list*/) {}

private:
    Size designSize_;
};

/// Null until the host or the application has given the engine one.
View* view();

/// Draws into memory, with `scale` pixels to a point. It needs no display.
Image takePicture(const DrawList& list, float scale);

}  // namespace engine
