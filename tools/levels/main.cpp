// zelvor-levels CONTENT_DIR OUT_DIR

#include <fstream>
#include <iostream>
#include <set>

#include "engine/storage/PropertyList.h"
#include "levels/LevelSource.h"
#include "state/ManagerGame.h"

namespace zelvor {
namespace {

std::string readSource(const Path& path) {
    auto text = readFile(path);
    if (!text) throw SourceError(path.string() + ": cannot be read");
    return std::move(*text);
}

void writeResource(const Path& path, const ValueMap& root) {
    std::filesystem::create_directories(path.parent_path());
    // The flush pushes buffered text out now, so that a full disk shows in the stream's state
    // before the check.
    if (!(std::ofstream(path) << formatPropertyList(root) << std::flush)) {
        throw std::runtime_error(path.string() + ": cannot be written");
    }
}

void buildActionLevels(const Path& pages, const Path& out) {
    int built = 0;
    // Directories are listed in no fixed order, and level numbers run on from page to page, so the
    // set sorts the pages by name. Names compare as text: 10.txt comes before 2.txt.
    for (const Path& page : std::set<Path>(std::filesystem::directory_iterator(pages), {})) {
        if (page.extension() != ".txt") continue;
        // After 20 levels the next page must start at level 21, or readShots rejects its heading.
        for (const LevelFile& level : parseLevelPage(readSource(page), page, built + 1)) {
            writeResource(out / LevelFile::resourceName(++built), level.write());
        }
    }
    // The count is known only once the files are written; a wrong one still makes the tool fail.
    if (built != kActionPuzzleLevelCount) {
        throw SourceError(pages.string() + ": holds " + std::to_string(built) + " levels instead of " +
                          std::to_string(kActionPuzzleLevelCount));
    }
}

void build(const Path& content, const Path& out) {
    buildActionLevels(content / "levels", out);
    const Path goals = content / "star_goals.txt";
    writeResource(out / ManagerGame::kStarGoalFile, parseStarGoals(readSource(goals), goals));
}

}  // namespace
}  // namespace zelvor

int main(int argumentCount, char** arguments) {
    try {
        if (argumentCount != 3) throw std::runtime_error("usage: zelvor-levels CONTENT_DIR OUT_DIR");
        zelvor::build(arguments[1], arguments[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& fault) {
        std::cerr << fault.what() << '\n';
        return EXIT_FAILURE;
    }
}
