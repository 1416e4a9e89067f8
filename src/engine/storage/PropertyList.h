#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Value.h"
#include "engine/storage/FileIo.h"

namespace engine {

/// The root dictionary of an XML property list; nothing if the text is anything else.
std::optional<Value> parsePropertyList(std::string_view xml);
std::optional<Value> readPropertyListFile(const Path& path);

std::string formatPropertyList(const ValueMap& root);

}  // namespace engine
