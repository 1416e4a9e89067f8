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
/// its own. The lock is on the folder itself, which no file inside it can stand in for, and the kernel lets
/// go of it when the process ends, however it ends.
class SaveFolderLock {
public:
    /// Whose the folder is. The game's own is the player's alone, and loses any rights that others have on
    /// it; one that the player names, as with `zelvor-drive --data-dir`, keeps the rights that it has.
    enum class Folder { Named, TheGamesOwn };

    /// Makes the folder, and whatever is missing above it, for the player alone. Throws `SavesInUse` while
    /// another process holds the folder. Where no lock can be had at all, as on a folder that cannot be made
    /// or opened, it says so in a line and holds nothing: the game then plays on without saving.
    explicit SaveFolderLock(Path directory, Folder folder = Folder::Named);
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;
    ~SaveFolderLock();

    const Path& directory() const { return directory_; }
    bool isHeld() const { return descriptor_ >= 0; }

private:
    Path directory_;
    int descriptor_;
};

}  // namespace engine
