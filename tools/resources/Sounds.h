#pragma once

#include "Files.h"

namespace resources {

// Synthesises the sound effects, as 16-bit mono WAV files.
void writeSounds(const Path& folder);

}  // namespace resources
