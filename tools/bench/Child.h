#pragma once

#include <string>
#include <vector>

namespace zelvor {

/// What another program cost, seen from outside.
struct ChildRun {
    double secondsToFirstLine;
    double peakMegabytes;
    std::string output;
};

/// Runs a program that lies beside this one to its end. Throws if it fails.
ChildRun runChild(const std::string& program, std::vector<std::string> arguments);

}  // namespace zelvor
