#pragma once

#include <filesystem>
#include <sstream>
#include <string>

namespace engine {

/// The rights of a file in octal, as `chmod` takes them, such as "700"; "177777" if it is missing.
inline std::string rightsOf(const std::filesystem::path& path) {
    std::ostringstream octal;
    octal << std::oct << static_cast<unsigned>(std::filesystem::status(path).permissions());
    return octal.str();
}

}  // namespace engine
