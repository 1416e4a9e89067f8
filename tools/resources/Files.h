#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace resources {

using Path = std::filesystem::path;

// Both throw when they fail, as everything in this tool does: a broken resource must stop the build.
std::string readFile(const Path& file);
void writeFile(const Path& file, std::string_view bytes);

}  // namespace resources
