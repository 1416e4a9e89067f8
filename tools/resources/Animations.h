#pragma once

#include "Sheet.h"

namespace resources {

// The frames of the field's animations, painted from the drawings in the given art folder.
std::vector<Picture> burstFrames(const Path& art);
std::vector<Picture> itemFrames(const Path& art);
std::vector<Picture> stickFlashFrames(const Path& art);

}  // namespace resources
