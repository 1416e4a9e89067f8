#pragma once

#include <sys/types.h>

#include <csignal>

#include <optional>
#include <string>
#include <vector>

#include "harness/TemporaryDirectory.h"

namespace zelvor {

/// Another program, running in an empty directory of its own. It never outlives the test.
class Process {
public:
    /// As `env` takes them: any NAME=value first, then the program and its arguments.
    using Words = std::vector<std::string>;

    explicit Process(Words words);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t id() const { return id_; }
    void terminate(int signal = SIGTERM) const;
    /// Waits for the end. Nothing if a signal brought it about, or it does not come.
    std::optional<int> exitStatus();
    /// Standard output and standard error so far.
    std::string output() const;

private:
    bool hasEnded();

    TemporaryDirectory directory_;
    pid_t id_;
    std::optional<int> waitStatus_;
};

}  // namespace zelvor
