#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

using Path = std::filesystem::path;

/// The directory that holds the running program.
Path programDirectory();

/// The bytes of a regular file; nothing if it cannot be read.
std::optional<std::string> readFile(const Path& path);

/// Replaces a file so that a crash or a full disk at any moment leaves either the old bytes or the new.
std::error_code replaceFile(const Path& path, std::string_view bytes);

}  // namespace engine
