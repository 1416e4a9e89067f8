#include "bench/Child.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "bench/Measuring.h"
#include "engine/storage/FileIo.h"

namespace zelvor {
namespace {

pid_t spawn(std::vector<std::string>& words, int output) {
    std::vector<char*> pointers(words.size() + 1);
    std::ranges::transform(words, pointers.begin(), [](std::string& word) { return word.data(); });
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t child = 0;
    const int error = posix_spawn(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), words[0]);
    return child;
}

bool appendLine(int input, std::string& text) {
    for (char letter = 0; read(input, &letter, 1) == 1;) {
        text += letter;
        if (letter == '\n') return true;
    }
    return false;
}

}  // namespace

ChildRun runChild(const std::string& program, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), engine::programDirectory() / program);
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category());

    ChildRun run{};
    pid_t child = 0;
    run.secondsToFirstLine = secondsFor([&] {
        child = spawn(arguments, ends[1]);
        close(ends[1]);
        appendLine(ends[0], run.output);
    });
    while (appendLine(ends[0], run.output)) continue;
    close(ends[0]);

    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    if (status != 0) throw std::runtime_error(program + " failed; without a display, use xvfb-run");
    run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / kKilobytesPerMegabyte;
    return run;
}

}  // namespace zelvor
