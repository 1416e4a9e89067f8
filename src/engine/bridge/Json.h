#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Value.h"

namespace engine {

/// Compact, ASCII-only JSON with its members in the order of their names. A text that is not valid UTF-8 is
/// left out of whatever holds it.
std::string formatJson(const ValueMap& object);

std::optional<Value> parseJson(std::string_view text);

/// Whether a JSON string can hold the text, which is to say whether it is valid UTF-8.
bool canHoldText(std::string_view text);

}  // namespace engine
