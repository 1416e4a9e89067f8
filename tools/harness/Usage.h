#pragma once

#include <iostream>
#include <span>
#include <string_view>

namespace zelvor {

/// If a tool's arguments, after its name, are a lone `--help` or `-h`, prints its usage on standard output
/// and returns true: the tool then starts nothing, and succeeds.
inline bool printUsageIfAsked(std::span<char* const> arguments, std::string_view usage) {
    const bool asked = arguments.size() == 1 &&
                       (std::string_view(arguments[0]) == "--help" || std::string_view(arguments[0]) == "-h");
    if (asked) std::cout << usage << '\n';
    return asked;
}

}  // namespace zelvor
