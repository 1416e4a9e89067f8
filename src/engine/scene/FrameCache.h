#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/SpriteFrame.h"

namespace engine {

/// The frames of the loaded sprite sheets and of whole image files, by name. One that is missing is reported
/// and draws nothing.
class FrameCache {
public:
    void addSheet(const std::string& propertyListName);

    FramePtr frame(const std::string& name);
    /// The frames PREFIXfirst.png to PREFIXlast.png.
    std::vector<FramePtr> numberedFrames(const std::string& prefix, int first, int last);
    FramePtr wholeImage(const std::string& fileName);

private:
    std::unordered_map<std::string, FramePtr> frames_;
    /// That has been reported, and explains any frame that is missing.
    bool hasLostSheet_ = false;
};

FrameCache& frameCache();

/// A frame of a picture from outside, a point to a pixel; null if the bytes are no picture of a sane size.
FramePtr decodeFrame(std::string_view bytes);

}  // namespace engine
