#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/scene/SpriteFrame.h"

namespace engine {

/// A typeface at one size.
class Font {
public:
    virtual ~Font() = default;

    /// White text. The frame's size is the box of the capitals; its pixels reach above and below.
    virtual FramePtr rasterise(const std::string& text) const = 0;
};

/// Opens each font once for each size.
class Fonts {
public:
    Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    /// Null for a font that is missing or broken, which is reported.
    const Font* open(const std::string& fileName, float size);

private:
    std::map<std::pair<std::string, float>, std::unique_ptr<Font>> fonts_;
};

Fonts& fonts();

}  // namespace engine
