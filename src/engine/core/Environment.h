#pragma once

#include <cstdlib>
#include <string>

namespace engine {

/// The environment variable if it is set, even to nothing; else `fallback`.
inline std::string environmentOr(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value ? value : fallback;
}

}  // namespace engine
