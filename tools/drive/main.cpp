// Runs the real game from a script on standard input: for reproducing a bug, taking a picture, replaying a
// win.

#include <iostream>
#include <span>

#include "harness/Script.h"
#include "harness/Usage.h"

namespace zelvor {
namespace {

// The exit status for any fault but saves in use, which gives EXIT_FAILURE, so that a caller can
// tell the two apart.
constexpr int kBadInput = 2;
constexpr const char* kUsage = "usage: zelvor-drive --data-dir DIR [--resources DIR] < script";

// Takes the words in pairs of name and value, the last of a repeated option winning. It stops at
// an unknown name or a name without a value, and what is then left over brings the usage.
Harness::Options readOptions(std::span<char*> arguments) {
    Harness::Options options;
    for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
        const std::string_view name = arguments[0];
        if (name != "--data-dir" && name != "--resources") break;
        (name == "--data-dir" ? options.dataDirectory : options.resourceDirectory) = arguments[1];
    }
    // The resources may be left out, as the options already hold the build's directory; the data
    // directory has no default.
    if (!arguments.empty() || options.dataDirectory.empty()) throw std::runtime_error(kUsage);
    return options;
}

}  // namespace
}  // namespace zelvor

int main(int argumentCount, char** arguments) {
    const std::span<char*> words(arguments + 1, arguments + argumentCount);
    if (zelvor::printUsageIfAsked(words, zelvor::kUsage)) return EXIT_SUCCESS;
    try {
        zelvor::Harness game(zelvor::readOptions(words));
        zelvor::runScript(game, std::cin, std::cout);
        return EXIT_SUCCESS;
    } catch (const engine::SavesInUse& fault) {
        std::cerr << "zelvor-drive: " << fault.what() << '\n';
        return EXIT_FAILURE;
    } catch (const std::exception& fault) {
        std::cerr << "zelvor-drive: " << fault.what() << '\n';
        return zelvor::kBadInput;
    }
}
