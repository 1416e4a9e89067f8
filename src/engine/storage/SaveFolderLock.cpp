#include "engine/storage/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr mode_t kOthers = S_IRWXG | S_IRWXO;

/// Anyone else who may open the folder can read the saves, and can hold the lock to keep the player's game
/// out. Only the rights of others are taken away.
void narrowToThePlayer(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) == 0 && (status.st_mode & kOthers) != 0) {
        fchmod(descriptor, status.st_mode & ALLPERMS & ~kOthers);
    }
}

void sayNothingIsSaved(const Path& directory, int error) {
    logError("Cannot lock the saves in " + directory.string() + ": " +
             std::generic_category().message(error) + "; the game plays on, and nothing is saved");
}

}  // namespace

SaveFolderLock::SaveFolderLock(Path directory, Folder folder) : directory_(std::move(directory)) {
    // Where no folder can be made, the open says why.
    makeFoldersForThePlayer(directory_);
    // Only a directory is opened, so nothing that stands at the path can make the open wait. Not inherited by
    // a browser that the game starts, which could outlive it.
    descriptor_ = open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor_ < 0) {
        sayNothingIsSaved(directory_, errno);
        return;
    }
    // Before the lock, which someone else may be holding.
    if (folder == Folder::TheGamesOwn) narrowToThePlayer(descriptor_);
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    close(descriptor_);
    descriptor_ = -1;
    if (error == EWOULDBLOCK) {
        throw SavesInUse("the saves in " + directory_.string() + " are in use by another copy of the game");
    }
    sayNothingIsSaved(directory_, error);
}

SaveFolderLock::~SaveFolderLock() {
    if (isHeld()) close(descriptor_);
}

}  // namespace engine
