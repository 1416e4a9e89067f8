#include "engine/storage/SaveFiles.h"

#include "engine/core/Log.h"
#include "engine/storage/PropertyList.h"

namespace engine {
namespace {

bool isTaken(const Path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

/// PATH.SUFFIX, or the first of PATH.SUFFIX.2, PATH.SUFFIX.3 and so on that is free.
Path freeNameBeside(const Path& path, const std::string& suffix) {
    const std::string first = path.string() + suffix;
    Path candidate = first;
    for (int number = 2; isTaken(candidate); ++number) candidate = first + "." + std::to_string(number);
    return candidate;
}

bool succeeded(const Path& path, std::error_code error) {
    if (error) logError("Cannot save " + path.string() + ": " + error.message());
    return !error;
}

}  // namespace

ValueMap SaveFiles::read(const std::string& name) const {
    const auto root = readPropertyListFile(directory_ / name);
    return root ? *root->getIf<ValueMap>() : ValueMap();
}

bool SaveFiles::write(const std::string& name, const ValueMap& root) const {
    const Path path = directory_ / name;
    std::error_code error;
    if (isTaken(path) && !readPropertyListFile(path)) {
        std::filesystem::rename(path, freeNameBeside(path, ".bad"), error);
    }
    if (!error) error = replaceFile(path, formatPropertyList(root));
    return succeeded(path, error);
}

bool SaveFiles::backUp(const std::string& name) const {
    const Path path = directory_ / name;
    const Path copy = freeNameBeside(path, ".bak");
    const auto bytes = readFile(path);
    return succeeded(copy, bytes ? replaceFile(copy, *bytes) : std::make_error_code(std::errc::io_error));
}

}  // namespace engine
