#pragma once

#include <fstream>

#include "engine/storage/FileIo.h"
#include "harness/TemporaryDirectory.h"
#include "support/Eventually.h"

namespace zelvor {

/// An `xdg-open` that writes down how it started and its arguments and, like a real one with a browser open,
/// then stays.
class FakeBrowser {
public:
    FakeBrowser() {
        const engine::Path opener = directory() / "xdg-open";
        std::ofstream(opener) << R"(#!/bin/sh
            PATH=/usr/bin:/bin
            cat /proc/$$/status >"$0.status"
            IFS='#'; printf %s "$*" >"$0.tmp" && mv "$0.tmp" "$0.opened"
            while [ -e "$0" ] && kill -0 $PPID 2>/dev/null; do sleep 0.1; done)";
        permissions(opener, std::filesystem::perms::owner_all);
    }

    /// To be put on the PATH.
    const engine::Path& directory() const { return directory_.path(); }

    /// Waits for the next call, and gives its arguments, with # between them.
    std::string takeOpened() const {
        const engine::Path note = directory() / "xdg-open.opened";
        if (!eventually([&] { return exists(note); })) return "nothing was opened";
        const auto arguments = engine::readFile(note);
        remove(note);
        return arguments.value();
    }

    /// What the kernel told of the last call as it started, such as the signals that it ignored.
    engine::Path status() const { return directory() / "xdg-open.status"; }

private:
    TemporaryDirectory directory_;
};

}  // namespace zelvor
