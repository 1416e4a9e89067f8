#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace engine {

/// Silences standard error for as long as it lives. The system's libraries complain there, at length, while
/// SDL tries them in turn for a device that works.
class Hush {
public:
    Hush() : saved_(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        if (saved_ >= 0) moveToStandardError(open("/dev/null", O_WRONLY | O_CLOEXEC));
    }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;
    ~Hush() { moveToStandardError(saved_); }

private:
    static void moveToStandardError(int descriptor) {
        if (descriptor < 0) return;
        dup2(descriptor, STDERR_FILENO);
        close(descriptor);
    }

    int saved_;
};

}  // namespace engine
