#include "engine/storage/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace engine {

SaveFolderLock::SaveFolderLock(const Path& directory) {
    std::error_code ignored;
    std::filesystem::create_directories(directory, ignored);
    constexpr mode_t kReadableByAll = 0644;
    // Not inherited by a browser that the game starts, which could outlive it.
    descriptor_ = open((directory / kFileName).c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, kReadableByAll);
    if (descriptor_ < 0 || flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    close(descriptor_);
    throw SavesInUse("the saves in " + directory.string() + " are in use by another copy of the game");
}

SaveFolderLock::~SaveFolderLock() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace engine
