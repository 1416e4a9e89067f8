#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/core/Value.h"
#include "engine/storage/FileIo.h"

namespace engine {

/// The read-only files that ship with the program.
class Resources {
public:
    explicit Resources(Path directory) : directory_(std::move(directory)) {}

    Path pathOf(const std::string& name) const { return directory_ / name; }

    /// The root dictionary of a property list; a missing or broken one is reported and reads as null.
    Value readPropertyList(const std::string& name);

    /// Says that a resource is of no use, once however often it is asked for.
    void reportBroken(const std::string& name);

private:
    Path directory_;
    std::set<std::string> reported_;
};

Resources& resources();

}  // namespace engine
