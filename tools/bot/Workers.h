#pragma once

#include <functional>
#include <string>

#include "harness/Harness.h"

namespace zelvor {

using Job = std::function<std::string(Harness& game, int number)>;

/// Runs the jobs `first` to `last` on all cores, and joins their texts in order. A process can hold only one
/// game, so each job gets a process and a fresh game of its own, whose resources it may replace. Throws if
/// any job fails.
std::string runJobs(int first, int last, const Job& job);

/// Replaces a file, or throws.
void writeText(const Path& path, const std::string& text);

}  // namespace zelvor
