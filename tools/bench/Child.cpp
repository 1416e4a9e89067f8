/*
 * Runs another program to its end and reports the time to its first line, its peak memory and what
 * it printed. Both ways in put a full command together and hand it to one routine, which starts
 * the child with a pipe as its standard output, reads until the pipe closes, and only then
 * collects the exit status and memory use. One of them first narrows this thread to a single
 * processor, which the child inherits.
 */
#include "bench/Child.h"

#include <fcntl.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <system_error>

#include "bench/Measuring.h"
#include "engine/storage/FileIo.h"

namespace zelvor {
namespace {

pid_t spawn(std::vector<std::string>& words, int output) {
    std::vector<char*> pointers(words.size() + 1);
    std::ranges::transform(words, pointers.begin(), [](std::string& word) { return word.data(); });
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy made here lacks the close-on-exec flag that both pipe ends carry, so the child
    // keeps the pipe as its standard output only.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::system_error(error, std::generic_category(), words[0]);
    return child;
}

bool appendLine(int input, std::string& text) {
    // Reading byte by byte returns as soon as the newline arrives. A last line without one is
    // still added, though the result is false.
    for (char letter = 0; read(input, &letter, 1) == 1;) {
        text += letter;
        if (letter == '\n') return true;
    }
    return false;
}

/// Runs a command to its end: its first word is the program, found as the shell would find it. Throws
/// `failure` if it fails.
ChildRun runToItsEnd(std::vector<std::string> command, const std::string& failure) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category());

    ChildRun run{};
    pid_t child = 0;
    run.secondsToFirstLine = secondsFor([&] {
        child = spawn(command, ends[1]);
        // While this process held a writing end too, the reads would never come to the end of the
        // output.
        close(ends[1]);
        appendLine(ends[0], run.output);
    });
    while (appendLine(ends[0], run.output)) continue;
    close(ends[0]);

    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    // Nonzero for a death by signal as well as for a failing exit code.
    if (status != 0) throw std::runtime_error(failure);
    run.peakMegabytes = static_cast<double>(usage.ru_maxrss) / kKilobytesPerMegabyte;
    return run;
}

/// Keeps this thread, and whatever it starts meanwhile, to the processor that it is on.
class OnOneProcessor {
public:
    OnOneProcessor() {
        const int processor = sched_getcpu();
        cpu_set_t one;
        CPU_ZERO(&one);
        if (processor >= 0) CPU_SET(processor, &one);
        // The old mask must be saved before it is narrowed, for the destructor puts it back.
        if (processor < 0 || sched_getaffinity(0, sizeof before_, &before_) != 0 ||
            sched_setaffinity(0, sizeof one, &one) != 0) {
            throw std::system_error(errno, std::generic_category(), "keeping to one processor");
        }
    }
    OnOneProcessor(const OnOneProcessor&) = delete;
    OnOneProcessor& operator=(const OnOneProcessor&) = delete;
    ~OnOneProcessor() { sched_setaffinity(0, sizeof before_, &before_); }

private:
    cpu_set_t before_{};
};

}  // namespace

ChildRun runChild(const std::string& program, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), engine::programDirectory() / program);
    return runToItsEnd(std::move(arguments), program + " failed; without a display, use xvfb-run");
}

ChildRun runChildBesideItsOwnServer(const std::string& program, std::vector<std::string> arguments,
                                    engine::Size screen) {
    const std::string size = std::to_string(static_cast<int>(screen.width)) + 'x' +
                             std::to_string(static_cast<int>(screen.height)) + "x24";
    arguments.insert(arguments.begin(), {"xvfb-run", "--auto-servernum", "--server-args=-screen 0 " + size,
                                         engine::programDirectory() / program});
    // Must stand before the start of the child, which takes over the mask, and lasts until the run
    // is over.
    const OnOneProcessor pinned;
    return runToItsEnd(std::move(arguments), program + " failed on a server of its own");
}

}  // namespace zelvor
