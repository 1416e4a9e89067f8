#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "engine/storage/FileIo.h"

namespace engine {

/// Far beyond any that the game reads or writes: a star file is about 30 KB, the largest sheet's under 70 KB.
/// A larger file is damaged, and is not read into memory.
inline constexpr std::uintmax_t kLargestPropertyList = 16 << 20;

/// The root dictionary of an XML property list; nothing if the text is anything else.
std::optional<Value> parsePropertyList(std::string_view xml);

/// The same of a file. `error` says why one could not be read, and stays clear for one that was read.
std::optional<Value> readPropertyListFile(const Path& path, std::error_code& error);
std::optional<Value> readPropertyListFile(const Path& path);

std::string formatPropertyList(const ValueMap& root);

}  // namespace engine
