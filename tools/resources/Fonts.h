#pragma once

#include "Files.h"

namespace resources {

// Copies the installed League Spartan ExtraBold, with its licence, to the names that the game asks for.
void writeFonts(const Path& folder);

}  // namespace resources
