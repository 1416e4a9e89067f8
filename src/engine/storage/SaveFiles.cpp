#include "engine/storage/SaveFiles.h"

#include "engine/core/Log.h"
#include "engine/storage/PropertyList.h"

namespace engine {
namespace {

bool isTaken(const Path& path) {
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

/// Such a file is whole as far as anyone knows, and the player may mean to give the game its rights back.
bool isForbidden(std::error_code error) {
    return error == std::errc::permission_denied || error == std::errc::operation_not_permitted;
}

/// PATH.SUFFIX, or the first of PATH.SUFFIX.2, PATH.SUFFIX.3 and so on that is free.
Path freeNameBeside(const Path& path, const std::string& suffix) {
    const std::string first = path.string() + suffix;
    Path candidate = first;
    for (int number = 2; isTaken(candidate); ++number) candidate = first + "." + std::to_string(number);
    return candidate;
}

/// Moves a damaged file out of the way of a new one, and tells the player where its bytes are.
std::error_code setAside(const Path& path) {
    const Path aside = freeNameBeside(path, ".bad");
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (!error) logError("Cannot read " + path.string() + ", so it is set aside as " + aside.string());
    return error;
}

bool succeeded(const Path& path, std::error_code error) {
    if (error) logError("Cannot save " + path.string() + ": " + error.message());
    return !error;
}

}  // namespace

SaveFiles::Found SaveFiles::find(const std::string& name) const {
    if (!directory_) return {Condition::Missing, {}};
    const Path path = *directory_ / name;
    if (!isTaken(path)) return {Condition::Missing, {}};
    std::error_code error;
    const auto root = readPropertyListFile(path, error);
    if (root) return {Condition::Whole, *root->getIf<ValueMap>()};
    if (!isForbidden(error)) return {Condition::Damaged, {}};
    if (reportedForbidden_.insert(name).second) {
        logError("Cannot read " + path.string() + ": " + error.message() +
                 "; it stays as it is, and nothing is saved in it");
    }
    return {Condition::Forbidden, {}};
}

ValueMap SaveFiles::read(const std::string& name) const {
    return find(name).root;
}

bool SaveFiles::write(const std::string& name, const ValueMap& root) const {
    if (!saves()) return false;
    const Path path = *directory_ / name;
    const Condition condition = find(name).condition;
    if (condition == Condition::Forbidden) return false;
    std::error_code error;
    if (condition == Condition::Damaged) error = setAside(path);
    if (!error) error = replaceFile(path, formatPropertyList(root));
    return succeeded(path, error);
}

std::optional<Path> SaveFiles::backUp(const std::string& name) const {
    if (!saves()) return std::nullopt;
    const Path path = *directory_ / name;
    const Path copy = freeNameBeside(path, ".bak");
    const auto bytes = readFile(path);
    if (!succeeded(copy, bytes ? replaceFile(copy, *bytes) : std::make_error_code(std::errc::io_error))) {
        return std::nullopt;
    }
    return copy;
}

}  // namespace engine
