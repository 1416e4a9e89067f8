#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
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

/// The same, and `error` says why not: that the file is missing or may not be opened, or that it holds more
/// than `largest` bytes, with `std::errc::file_too_large`, in which case it is not read.
std::optional<std::string> readFile(const Path& path, std::uintmax_t largest, std::error_code& error);

/// Makes the folder and whatever is missing above it for the player alone, as the XDG base directory rules
/// ask. A folder that is already there keeps its rights.
std::error_code makeFoldersForThePlayer(const Path& directory);

/// Replaces a file so that a crash or a full disk at any moment leaves either the old bytes or the new. The
/// folders that it makes for it are the player's alone.
std::error_code replaceFile(const Path& path, std::string_view bytes);

}  // namespace engine
