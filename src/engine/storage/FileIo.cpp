#include "engine/storage/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "engine/core/Owned.h"

namespace engine {
namespace {

void closeFile(std::FILE* file) {
    std::fclose(file);
}
using File = Owned<std::FILE, closeFile>;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

std::error_code writeToDisk(const Path& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"));
    const bool written = file && std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
                         std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
    return written ? std::error_code() : lastError();
}

/// A rename survives a power cut only once its directory is on the disk.
void syncDirectory(const Path& directory) {
    const int descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

}  // namespace

Path programDirectory() {
    std::error_code ignored;
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path();
}

std::optional<std::string> readFile(const Path& path) {
    std::error_code ignored;
    return readFile(path, std::numeric_limits<std::uintmax_t>::max(), ignored);
}

std::optional<std::string> readFile(const Path& path, std::uintmax_t largest, std::error_code& error) {
    // The size comes first, since opening a pipe would wait for a writer.
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file) error = lastError();
    if (!error && size > largest) error = std::make_error_code(std::errc::file_too_large);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (std::fread(bytes.data(), 1, size, file.get()) == size) return bytes;
    error = std::make_error_code(std::errc::io_error);
    return std::nullopt;
}

std::error_code makeFoldersForThePlayer(const Path& directory) {
    // The empty path is the current folder, which is there.
    if (directory.empty()) return {};
    const Path above = directory.parent_path();
    std::error_code ignored;
    if (above != directory && !std::filesystem::exists(above, ignored)) {
        if (const auto error = makeFoldersForThePlayer(above)) return error;
    }
    // Whatever already stands at the path is left to whoever opens it next to turn away.
    if (mkdir(directory.c_str(), S_IRWXU) == 0 || errno == EEXIST) return {};
    return lastError();
}

std::error_code replaceFile(const Path& path, std::string_view bytes) {
    const Path temporary = Path(path) += ".tmp";
    std::error_code error = makeFoldersForThePlayer(path.parent_path());
    if (!error) error = writeToDisk(temporary, bytes);
    if (!error) std::filesystem::rename(temporary, path, error);

    if (error) {
        std::remove(temporary.c_str());
    } else {
        syncDirectory(path.parent_path());
    }
    return error;
}

}  // namespace engine
