#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace zelvor {

/// What another program cost, seen from outside.
struct ChildRun {
    double secondsToFirstLine;
    double peakMegabytes;
    std::string output;
};

/// Runs a program that lies beside this one to its end. Throws if it fails.
ChildRun runChild(const std::string& program, std::vector<std::string> arguments);

/// The same, on an X server of its own with a screen of the given size, where the program and its server keep
/// to one processor, the one that this thread is on.
ChildRun runChildBesideItsOwnServer(const std::string& program, std::vector<std::string> arguments,
                                    engine::Size screen);

}  // namespace zelvor
