#include "engine/storage/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

void sayNothingIsSaved(const Path& directory, int error) {
    logError("Cannot lock the saves in " + directory.string() + ": " +
             std::generic_category().message(error) + "; the game plays on, and nothing is saved");
}

}  // namespace

SaveFolderLock::SaveFolderLock(const Path& directory) {
    std::error_code ignored;
    std::filesystem::create_directories(directory, ignored);
    // Only a directory is opened, so nothing that stands at the path can make the open wait. Not inherited by
    // a browser that the game starts, which could outlive it.
    descriptor_ = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor_ < 0) {
        sayNothingIsSaved(directory, errno);
        return;
    }
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    const int error = errno;
    close(descriptor_);
    descriptor_ = -1;
    if (error == EWOULDBLOCK) {
        throw SavesInUse("the saves in " + directory.string() + " are in use by another copy of the game");
    }
    sayNothingIsSaved(directory, error);
}

SaveFolderLock::~SaveFolderLock() {
    if (isHeld()) close(descriptor_);
}

}  // namespace engine
