#pragma once

#include <string>

#include "engine/core/Value.h"
#include "engine/storage/FileIo.h"

namespace engine {

/// The property lists in the writable directory. Nothing here destroys what a player might want back, and a
/// failure costs one line on standard error.
class SaveFiles {
public:
    explicit SaveFiles(Path directory) : directory_(std::move(directory)) {}

    /// The file's root dictionary; an empty one if the file is missing or damaged.
    ValueMap read(const std::string& name) const;

    /// Replaces the file whole. A damaged one is first set aside as NAME.bad.
    bool write(const std::string& name, const ValueMap& root) const;

    /// Copies the file to NAME.bak.
    bool backUp(const std::string& name) const;

private:
    Path directory_;
};

SaveFiles& saveFiles();

}  // namespace engine
