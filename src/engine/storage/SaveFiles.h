#pragma once

#include <optional>
#include <set>
#include <string>

#include "engine/core/Value.h"
#include "engine/storage/FileIo.h"

namespace engine {

/// The property lists in the writable directory. Nothing here destroys what a player might want back, and a
/// failure costs one line on standard error.
class SaveFiles {
public:
    /// With `writes` false the files are only read, and with no directory there is nothing to read either:
    /// the game plays on, and nothing is saved. Whoever decides that says so, once.
    explicit SaveFiles(std::optional<Path> directory, bool writes = true)
        : directory_(std::move(directory)), writes_(writes) {}

    enum class Condition { Missing, Whole, Damaged, Forbidden };
    struct Found {
        Condition condition;
        ValueMap root;
    };

    /// What the file is in, and its root dictionary if it is whole. Says once of each file that it may not be
    /// read.
    Found find(const std::string& name) const;

    /// The file's root dictionary; an empty one if the file is missing, damaged or may not be read.
    ValueMap read(const std::string& name) const;

    /// Replaces the file whole. A damaged one is first set aside as NAME.bad, and one that may not be read is
    /// left as it is. False, and silent, where nothing is saved.
    bool write(const std::string& name, const ValueMap& root) const;

    /// Copies the file to NAME.bak, or the first of NAME.bak.2, NAME.bak.3 and so on that is free, and
    /// returns the copy. Nothing where nothing is saved, or the copy fails.
    std::optional<Path> backUp(const std::string& name) const;

private:
    bool saves() const { return directory_ && writes_; }

    std::optional<Path> directory_;
    bool writes_;
    mutable std::set<std::string> reportedForbidden_;
};

SaveFiles& saveFiles();

}  // namespace engine
