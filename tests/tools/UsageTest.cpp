#include <sys/wait.h>

#include <map>

#include "support/GameTest.h"

namespace zelvor {
namespace {

using testing::IsEmpty;
using testing::StartsWith;

constexpr int kLongestRunSeconds = 60;

/// How the usage of each tool begins.
const std::map<std::string, std::string> kUsages{
    {"zelvor-bench", "usage: zelvor-bench\n"},
    {"zelvor-drive", "usage: zelvor-drive --data-dir DIR [--resources DIR] < script"},
    {"zelvor-bot", "usage:\n  zelvor-bot rate "},
};

struct Outcome {
    int status;
    std::string out;
    std::string errors;
};

/// Runs a tool in a directory of its own, with a script on its input that would play if the tool started.
/// It has no display and nothing on its path, so that whatever it starts fails at once: the benchmark needs
/// a display, or xvfb-run to make one. One that hangs is ended, with the status that `timeout` gives it.
Outcome runTool(const std::string& tool, const std::string& arguments) {
    const TemporaryDirectory directory;
    const Path nothing = directory.path() / "nothing";
    std::filesystem::create_directory(nothing);
    replaceFile(directory.path() / "in", "state\n");
    const std::string command =
        "cd " + directory.path().string() + " && timeout " + std::to_string(kLongestRunSeconds) +
        " env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER PATH=" + nothing.string() + ' ' +
        (programDirectory() / tool).string() + ' ' + arguments + " <in >out 2>errors";
    const int status = std::system(command.c_str());
    const auto captured = [&](const char* name) { return readFile(directory.path() / name).value(); };
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, captured("out"), captured("errors")};
}

TEST(ToolUsage, IsPrintedWhenAskedForAndWhenTheArgumentsAreUnknown) {
    struct Case {
        const char* tool;
        const char* arguments;
        int status;  // 0 with the usage on standard output, else with it on standard error
    };
    const Case cases[] = {
        {"zelvor-bench", "--help", 0},
        {"zelvor-bench", "-h", 0},
        {"zelvor-bench", "--help now", 1},
        {"zelvor-bench", "--fast", 1},
        {"zelvor-bench", "--fast --slow", 1},
        {"zelvor-bench", "frames", 1},
        {"zelvor-bench", "frames saves more", 1},
        {"zelvor-drive", "--help", 0},
        {"zelvor-drive", "-h", 0},
        {"zelvor-drive", "-h --data-dir saves", 2},
        {"zelvor-bot", "--help", 0},
        {"zelvor-bot", "-h", 0},
        {"zelvor-bot", "-h now", 1},
    };
    for (const Case& at : cases) {
        const std::string& usage = kUsages.at(at.tool);
        const Outcome seen = runTool(at.tool, at.arguments);
        SCOPED_TRACE(std::string(at.tool) + ' ' + at.arguments);
        EXPECT_EQ(seen.status, at.status);
        if (at.status == 0) {
            EXPECT_THAT(seen.out, StartsWith(usage));
            EXPECT_THAT(seen.errors, IsEmpty());
        } else {
            EXPECT_THAT(seen.out, IsEmpty());
            EXPECT_THAT(seen.errors, StartsWith(std::string(at.tool) + ": " + usage));
        }
    }
}

}  // namespace
}  // namespace zelvor
