#pragma once

#include <stdexcept>

#include "engine/storage/FileIo.h"

namespace engine {

/// Another process holds the save folder.
class SavesInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Keeps a second copy of the game off a save folder, where each would overwrite the other's progress with
/// its own. The kernel lets go of the lock when the process ends, however it ends.
class SaveFolderLock {
public:
    static constexpr const char* kFileName = ".lock";

    /// Throws `SavesInUse` while another process holds the folder. Where no lock can be had at all, as in a
    /// folder that cannot be made, the game plays on, and its saves fail as they would have.
    explicit SaveFolderLock(const Path& directory);
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;
    ~SaveFolderLock();

private:
    int descriptor_;
};

}  // namespace engine
