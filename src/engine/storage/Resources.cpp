/*
 * Reads property lists by name, giving null and a log line where one fails.
 */
#include "engine/storage/Resources.h"

#include "engine/core/Log.h"
#include "engine/storage/PropertyList.h"

namespace engine {

Value Resources::readPropertyList(const std::string& name) {
    auto root = readPropertyListFile(pathOf(name));
    if (root) return std::move(*root);
    reportBroken(name);
    return {};
}

void Resources::reportBroken(const std::string& name) {
    // Only the first insertion of a name succeeds.
    if (reported_.insert(name).second) logError("Missing or broken resource: " + name);
}

}  // namespace engine
