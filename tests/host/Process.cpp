/*
 * Starts a program through env in a forked child, sends its output to a file in a directory of its
 * own, and reaps it when it ends. hasEnded stores the wait status once, and terminate, exitStatus
 * and the destructor go by it.
 */
#include "Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/storage/FileIo.h"
#include "support/Eventually.h"

namespace zelvor {
namespace {

constexpr const char* kOutputFile = "output";

[[noreturn]] void become(char* const* arguments, const char* directory) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (chdir(directory) == 0) {
        // The relative name needs the chdir above. Only the copies that dup2 makes stay open in
        // the program.
        dup2(open(kOutputFile, O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR), STDOUT_FILENO);
        dup2(STDOUT_FILENO, STDERR_FILENO);
        execvp(arguments[0], arguments);
    }
    // _exit skips the exit handlers and unwritten buffers that the fork copied from the test.
    _exit(EXIT_FAILURE);
}

}  // namespace

Process::Process(Words words) {
    words.insert(words.begin(), "env");
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    id_ = fork();
    if (id_ < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (id_ == 0) become(arguments.data(), directory_.path().c_str());
}

Process::~Process() {
    terminate();
    if (eventually([this] { return hasEnded(); })) return;
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
}

void Process::terminate(int signal) const {
    // Once the child is reaped, its id may belong to another process.
    if (!waitStatus_) kill(id_, signal);
}

bool Process::hasEnded() {
    if (int status = 0; !waitStatus_ && waitpid(id_, &status, WNOHANG) == id_) waitStatus_ = status;
    return waitStatus_.has_value();
}

std::optional<int> Process::exitStatus() {
    if (!eventually([this] { return hasEnded(); }) || !WIFEXITED(*waitStatus_)) return std::nullopt;
    return WEXITSTATUS(*waitStatus_);
}

std::string Process::output() const {
    return engine::readFile(directory_.path() / kOutputFile).value_or("");
}

}  // namespace zelvor
